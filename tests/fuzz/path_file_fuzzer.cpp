// Feeds the readers of path files. Whatever they accept must be a path that can be followed from end to end.
#include <array>
#include <cstdlib>
#include <string>

#include "motionpath/model/bezier.h"
#include "motionpath/model/path_file.h"

namespace lumox {
namespace {

void Follow(const CPathNode* path) {
    if (!path) return;
    if (!path->header || !path->next) std::abort();
    for (const float time : {0.0F, 0.4F, 1.0F}) SamplePath(*path, time);
}

void ParseEveryWay(std::span<const uint8_t> bytes) {
    Follow(Parse2DPath(bytes).get());
    for (const MotionPathPtr& path : ParsePathCollection(bytes)) Follow(path.get());
    if (const auto cels = ParseCelPath(bytes)) {
        Follow(cels->path.get());
        if (std::ssize(cels->cels) != cels->path->header->celCount) std::abort();
    }
}

// The shortest sound files: markers, with zeros between them.
std::array<std::string, 3> Skeletons() {
    const auto zeros = [](size_t count) { return std::string(count, '\0'); };
    const std::string celHeader = zeros(8) + std::string("\1\0\1\0\1\0\0\0\0\0\1\0", 12);
    const std::string single = "M" + zeros(116) + "MN" + zeros(98) + "E";
    return {"M" + zeros(164) + "MN" + zeros(146) + "E",
            "M" + celHeader + "M" + zeros(62) + "M" + zeros(62) + "Em" + zeros(80) + "e",
            "\1" + zeros(3) + "\xE2" + zeros(3) + single + "\x08" + zeros(3) + "\xE2" + zeros(3) + "D"};
}

}  // namespace
}  // namespace lumox

// The input is read as it is, and also as changes to each kind of file: an offset in two bytes, then a value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lumox::ParseEveryWay({data, size});
    for (const std::string& skeleton : lumox::Skeletons()) {
        std::vector<uint8_t> file(skeleton.begin(), skeleton.end());
        for (size_t i = 0; i + 2 < size; i += 3) file[(data[i] | data[i + 1] << 8) % file.size()] = data[i + 2];
        lumox::ParseEveryWay(file);
    }
    return 0;
}
