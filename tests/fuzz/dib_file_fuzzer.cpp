// Reads DIB files. What is accepted must expand, and be accepted again once it is written.
#include <algorithm>
#include <cstdlib>

#include "animation/bitmaps/dib_file.h"
#include "animation/bitmaps/dib_rle.h"

namespace lumox::anim {
namespace {

void Exercise(std::span<const uint8_t> bytes) {
    ByteReader file(bytes);
    const GlobalBlock dib = ReadDibFile(file);
    if (!dib) return;

    const Size size = DibView(dib).GetSize();
    // A few bytes of runs may stand for a huge picture, which only takes time.
    if (size.width * size.height <= 1 << 20) DibView(ExpandDib(dib)).Pixel(size.width - 1, size.height - 1);

    const std::vector<uint8_t> written = EncodeBmpFile(dib);
    ByteReader again(written);
    if (!std::ranges::equal(ReadDibFile(again).Bytes(), dib.Bytes())) std::abort();
}

}  // namespace
}  // namespace lumox::anim

// The input is read as it is, and also as the runs of a small picture.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumox;
    anim::Exercise({data, size});
    for (const auto compression : {anim::Compression::Rle4, anim::Compression::Rle8}) {
        const GlobalBlock empty = AllocDib({7, 5}, compression == anim::Compression::Rle4 ? 4 : 8);
        DibView(empty).Header().biCompression = static_cast<uint32_t>(compression);
        DibView(empty).Header().biSizeImage = static_cast<uint32_t>(size);
        anim::Exercise(anim::JoinDib({empty.Data(), DibView(empty).Bits()}, {data, size}).Bytes());
    }
    return 0;
}
