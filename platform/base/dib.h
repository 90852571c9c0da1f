// The packed device-independent bitmap, in which every picture travels: a header, a palette for 8 bits a pixel or
// fewer, then the rows from the bottom of the picture up, each padded to four bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/global_memory.h"

namespace lumox {

struct BITMAPINFOHEADER {
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    uint8_t rgbBlue = 0;
    uint8_t rgbGreen = 0;
    uint8_t rgbRed = 0;
    uint8_t rgbReserved = 0;
};
static_assert(sizeof(RGBQUAD) == 4);

// Widths and heights must fit the 16-bit fields of the records.
inline constexpr int kMaxDibExtent = INT16_MAX;

constexpr size_t DibStride(int width, int bitCount) {
    return (static_cast<size_t>(width) * static_cast<size_t>(bitCount) + 31) / 32 * 4;
}

// Reads and writes a packed DIB that someone else owns. It trusts the header: check one from a file first.
class DibView {
public:
    explicit DibView(void* packedDib) : m_data(static_cast<uint8_t*>(packedDib)) {}
    DibView(const GlobalBlock& block) : m_data(block.Data()) {}

    uint8_t* Data() const { return m_data; }
    BITMAPINFOHEADER& Header() const { return *reinterpret_cast<BITMAPINFOHEADER*>(m_data); }
    int Width() const { return Header().biWidth; }
    int Height() const { return Header().biHeight; }
    Size GetSize() const { return {Width(), Height()}; }
    int BitCount() const { return Header().biBitCount; }
    size_t Stride() const { return DibStride(Width(), BitCount()); }

    // `biClrUsed` entries; when that is 0, all that 8 bits or fewer can index.
    std::span<RGBQUAD> Palette() const {
        const size_t full = BitCount() <= 8 ? size_t{1} << BitCount() : 0;
        return {reinterpret_cast<RGBQUAD*>(m_data + Header().biSize), Header().biClrUsed ? Header().biClrUsed : full};
    }
    uint8_t* Bits() const { return m_data + Header().biSize + Palette().size_bytes(); }
    // Row 0 is the bottom line of the picture.
    uint8_t* Row(int y) const { return Bits() + static_cast<size_t>(y) * Stride(); }
    // Header, palette and pixels together.
    size_t ByteCount() const { return static_cast<size_t>(Row(Height()) - m_data); }

    // The colour at column `x` of row `y`, at 1, 4, 8, 16 (RGB555), 24 or 32 bits a pixel. Not for inner loops.
    COLORREF Pixel(int x, int y) const;

private:
    uint8_t* m_data;
};

// The header of an uncompressed picture, with a full palette counted for 8 bits or fewer.
BITMAPINFOHEADER MakeDibHeader(Size size, int bitCount);

// A black picture. Empty when memory is short or a side is outside 1..kMaxDibExtent.
GlobalBlock AllocDib(Size size, int bitCount = 24, BlockFill fill = BlockFill::Zeros);
// Empty when memory is short.
GlobalBlock CopyDib(DibView source);

// The picture as the bytes of a .bmp file, with the header and compression that it has.
std::vector<uint8_t> EncodeBmpFile(DibView dib);

}  // namespace lumox
