/*
 * Reads single pixels of packed bitmaps, and creates, copies and saves whole ones. `AllocDib`
 * sizes its block from the header that `MakeDibHeader` fills in, and `DibView` later finds the
 * palette and rows from that same header. `EncodeBmpFile` puts a file header in front and writes
 * the rest in the order it has in memory.
 */
#include "platform/base/dib.h"

#include <cstring>

#include "platform/base/byte_writer.h"

namespace lumox {
namespace {

COLORREF PaletteColor(std::span<const RGBQUAD> palette, unsigned index) {
    // A pixel value may exceed a shortened palette; it then reads as black.
    if (index >= palette.size()) return kBlack;
    return RGB(palette[index].rgbRed, palette[index].rgbGreen, palette[index].rgbBlue);
}

}  // namespace

COLORREF DibView::Pixel(int x, int y) const {
    const int bitCount = BitCount();
    const size_t firstBit = static_cast<size_t>(x) * bitCount;
    const uint8_t* pixel = Row(y) + firstBit / 8;
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12: byte 1,
    // shifted by 8 - 4 - 4 = 0, which is the low half.
    if (bitCount <= 8)
        return PaletteColor(Palette(), (*pixel >> (8 - bitCount - firstBit % 8)) & ((1U << bitCount) - 1));
    if (bitCount == 16) {
        const int word = pixel[0] | pixel[1] << 8;
        // Each 5-bit channel moves to the top of its byte, so the brightest value, 31, becomes 248
        // and not 255.
        return RGB((word & 0x7C00) >> 7, (word & 0x3E0) >> 2, (word & 0x1F) << 3);
    }
    return RGB(pixel[2], pixel[1], pixel[0]);
}

BITMAPINFOHEADER MakeDibHeader(Size size, int bitCount) {
    return {.biSize = sizeof(BITMAPINFOHEADER),
            .biWidth = size.width,
            .biHeight = size.height,
            .biPlanes = 1,
            .biBitCount = static_cast<uint16_t>(bitCount),
            .biSizeImage = static_cast<uint32_t>(DibStride(size.width, bitCount) * size.height),
            .biClrUsed = bitCount <= 8 ? 1U << bitCount : 0};
}

GlobalBlock AllocDib(Size size, int bitCount, BlockFill fill) {
    // The limit also keeps the image size within 32 bits: 32767 by 32767 at 32 bits a pixel takes
    // 4,294,705,156 bytes.
    if (size.width < 1 || size.height < 1 || size.width > kMaxDibExtent || size.height > kMaxDibExtent) return {};
    const BITMAPINFOHEADER header = MakeDibHeader(size, bitCount);
    GlobalBlock block(GlobalAlloc(sizeof header + header.biClrUsed * sizeof(RGBQUAD) + header.biSizeImage, fill));
    if (block) DibView(block).Header() = header;
    return block;
}

GlobalBlock CopyDib(DibView source) {
    GlobalBlock copy = GlobalBlock::Allocate(source.ByteCount());
    if (copy) std::memcpy(copy.Data(), source.Data(), source.ByteCount());
    return copy;
}

std::vector<uint8_t> EncodeBmpFile(DibView dib) {
    constexpr uint32_t kFileHeaderSize = 14;
    const BITMAPINFOHEADER& header = dib.Header();
    // With a 40-byte header and 256 palette entries this is 14 + 40 + 1024 = 1078.
    const auto bitsOffset = static_cast<uint32_t>(kFileHeaderSize + (dib.Bits() - dib.Data()));
    // Compressed rows have no fixed stride, so their size can come only from the header.
    const auto bitsSize =
        header.biCompression ? header.biSizeImage : static_cast<uint32_t>(dib.Stride() * dib.Height());

    ByteWriter file;
    file.Text("BM");
    file.U32(bitsOffset + bitsSize);
    file.U32(0);
    file.U32(bitsOffset);

    file.U32(header.biSize);
    file.I32(header.biWidth);
    file.I32(header.biHeight);
    file.U16(header.biPlanes);
    file.U16(header.biBitCount);
    file.U32(header.biCompression);
    file.U32(bitsSize);
    file.I32(header.biXPelsPerMeter);
    file.I32(header.biYPelsPerMeter);
    file.U32(header.biClrUsed);
    file.U32(header.biClrImportant);

    // Starts after the 40 bytes written above, so the rest of a longer header is kept along with
    // the palette and pixels.
    file.Bytes({dib.Data() + sizeof header, dib.Bits() + bitsSize});
    return std::move(file).Take();
}

}  // namespace lumox
