/*
 * Moves packed DIBs between files and global memory blocks. Reading parses an optional file
 * header, then the bitmap header and colour table, and checks them before a block is allocated;
 * the pixel bytes are then appended unchanged. The reader's position is the shared state:
 * ReadDibHeader leaves it at the pixels, where ReadDibFile goes on. Writing encodes the whole file
 * in memory before the named file is replaced.
 */
#include "animation/bitmaps/dib_file.h"

#include <algorithm>
#include <utility>

#include "animation/bitmaps/dib_rle.h"
#include "platform/base/file.h"

namespace lumox::anim {
namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr size_t kCoreColorSize = 3;

// Where the pixels start, counted from the file header; 0 when the file does not say.
uint32_t ReadFileHeader(ByteReader& file) {
    // Peeks through a copy of the reader, so a DIB without a file header is still read from its
    // first byte.
    if (ByteReader(file).Text(2) != "BM") return 0;
    file.Skip(10);
    return file.U32();
}

// Braced lists are evaluated from left to right, so the fields are read in file order. The fields
// that a core header lacks become 0, which means no compression and counts still to be filled in.
BITMAPINFOHEADER ReadHeaderFields(ByteReader& file) {
    const uint32_t size = file.U32();
    if (size == kCoreHeaderSize) return {size, file.U16(), file.U16(), file.U16(), file.U16()};
    return {size,       file.I32(), file.I32(), file.U16(), file.U16(), file.U32(),
            file.U32(), file.I32(), file.I32(), file.U32(), file.U32()};
}

// The lower bound on the extent also refuses negative heights. Up to 8 bits the table may not
// exceed the depth: at 4 bits, 16 colours pass and 17 do not.
bool IsKnownFormat(const BITMAPINFOHEADER& header) {
    constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
    const int depth = header.biBitCount;
    return (header.biSize == kCoreHeaderSize || header.biSize >= sizeof header) &&
           std::min(header.biWidth, header.biHeight) >= 1 &&
           std::max(header.biWidth, header.biHeight) <= kMaxDibExtent && std::ranges::count(kDepths, depth) == 1 &&
           (depth > 8 || header.biClrUsed <= 1U << depth) && SuitsDepth(Compression{header.biCompression}, depth);
}

void FillInCounts(BITMAPINFOHEADER& header) {
    const BITMAPINFOHEADER plain = MakeDibHeader({header.biWidth, header.biHeight}, header.biBitCount);
    if (header.biClrUsed == 0) header.biClrUsed = plain.biClrUsed;
    // The stored size is kept only for compressed images, whose length cannot be worked out from
    // the extent.
    if (header.biSizeImage == 0 || Compression{header.biCompression} == Compression::None)
        header.biSizeImage = plain.biSizeImage;
}

}  // namespace

GlobalBlock ReadDibHeader(ByteReader& file) {
    const ByteReader start = file;
    const uint32_t pixelOffset = ReadFileHeader(file);
    BITMAPINFOHEADER header = ReadHeaderFields(file);
    if (!file.Ok() || !IsKnownFormat(header)) return {};
    FillInCounts(header);

    // Must be decided before biSize is raised below, which hides that the file had a core header.
    const size_t colorSize = header.biSize == kCoreHeaderSize ? kCoreColorSize : sizeof(RGBQUAD);
    header.biSize = std::max<uint32_t>(header.biSize, sizeof header);
    const auto extraFields = file.Bytes(header.biSize - sizeof header);
    ByteReader colors(file.Bytes(header.biClrUsed * colorSize));
    if (!file.Ok()) return {};
    if (pixelOffset != 0) {
        // The offset counts from the file header, so the reader goes back to the start before
        // skipping.
        file = start;
        file.Skip(pixelOffset);
    }
    if (file.Remaining() < header.biSizeImage) return {};

    // A core header with 16 colours takes 12 + 48 = 60 bytes in the file, but 40 + 64 = 104 here.
    GlobalBlock block = GlobalBlock::Allocate(header.biSize + header.biClrUsed * sizeof(RGBQUAD));
    if (!block) return {};
    // The header goes in first, because the view finds the palette through it.
    DibView(block).Header() = header;
    std::ranges::copy(extraFields, block.Data() + sizeof header);
    for (RGBQUAD& color : DibView(block).Palette()) {
        color = {colors.U8(), colors.U8(), colors.U8()};
        // Steps over the fourth byte of a four-byte entry; for a core table this skips nothing.
        colors.Skip(colorSize - kCoreColorSize);
    }
    return block;
}

GlobalBlock ReadDibFile(ByteReader& file) {
    const GlobalBlock header = ReadDibHeader(file);
    if (!header) return {};
    return JoinDib(header.Bytes(), file.Bytes(DibView(header).Header().biSizeImage));
}

GlobalBlock ReadDibFile(std::string_view fileName) {
    const auto bytes = ReadFile(fileName, GetFreeSpace());
    if (!bytes) return {};
    ByteReader file(*bytes);
    return ReadDibFile(file);
}

bool WriteDibFile(ByteWriter& file, HGLOBAL dib) {
    if (dib) file.Bytes(EncodeBmpFile(DibView(GlobalLock(dib))));
    return dib != nullptr;
}

bool WriteDibFile(std::string_view fileName, HGLOBAL dib) {
    ByteWriter file;
    // A null DIB ends the expression early, so the existing file is not touched.
    return WriteDibFile(file, dib) && ReplaceFile(fileName, std::move(file).Take());
}

}  // namespace lumox::anim
