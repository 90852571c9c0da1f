// Output settings files. Whatever loads must save as a file of the right size, which loads as the same settings.
#include <algorithm>
#include <cstdlib>

#include "tools/settings/settings_file.h"

using namespace lumox::tools;

namespace {

void Check(std::span<const uint8_t> file) {
    const auto loaded = DecodeSettings(file, {});
    if (!loaded) return;
    const auto saved = EncodeSettings(*loaded);
    const auto reloaded = DecodeSettings(saved, {});
    if (saved.size() != kSettingsFileBytes || !reloaded || EncodeSettings(*reloaded) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Check({data, size});
    if (size < 2) return 0;

    // The first two bytes say where the rest is written over a sound file, which is also tried cut off there.
    auto file = EncodeSettings({});
    const size_t at = (data[0] | data[1] << 8) % file.size();
    const size_t count = std::min(size - 2, file.size() - at);
    std::copy_n(data + 2, count, file.data() + at);
    Check(file);
    Check(std::span(file).first(at + count));
    return 0;
}
