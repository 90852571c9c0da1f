/*
 * Compresses 4-bit and 8-bit DIBs into runs and expands such code again. EncodeRow writes the runs
 * of a row and CompressDib adds the row ends and corrects the header. In the other direction
 * PaintRuns decodes the stream and moves a RunPainter, which holds the current position, over a
 * newly allocated plain DIB. Header and colour table travel separately from the image bytes.
 */
#include "animation/bitmaps/dib_rle.h"

#include <algorithm>
#include <utility>

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"

namespace lumox::anim {
namespace {

// What follows a count of 0. Any greater value is the number of pixels that follow as they are.
enum Escape : uint8_t { kEndOfRow, kEndOfImage, kSkip };

// Draws the runs. A byte holds one pixel, or two that alternate.
class RunPainter {
public:
    explicit RunPainter(DibView plain) : m_plain(plain) {}

    bool IsDone() const { return m_at.y >= m_plain.Height(); }
    int PixelsPerByte() const { return 8 / m_plain.BitCount(); }

    void Run(int count, uint8_t byte) {
        // Pixels beyond the row's end are dropped, not carried into the next row. At 4 bits the
        // high half comes first: byte 0x12 with a count of 3 paints 1, 2, 1.
        for (int i = 0; i < count && m_at.x < m_plain.Width(); ++i, ++m_at.x)
            SetColorIndex(m_plain, m_at, PixelsPerByte() == 1 ? byte : (i % 2 ? byte & 0xF : byte >> 4));
    }
    // x is held at the width, while y may pass the last row; PaintRuns checks IsDone before it
    // paints again.
    void Skip(Point by) { m_at = {std::min(m_at.x + by.x, m_plain.Width()), m_at.y + by.y}; }
    void NextRow() { m_at = {0, m_at.y + 1}; }

private:
    DibView m_plain;
    Point m_at;
};

void PaintLiteral(ByteReader& code, int count, RunPainter& painter) {
    const int perByte = painter.PixelsPerByte();
    for (int left = count; left > 0; left -= perByte) painter.Run(std::min(left, perByte), code.U8());
    // Literal bytes are padded to an even position. Five 4-bit pixels take three bytes, so one
    // more is skipped before the next code pair.
    code.Skip(code.Position() % 2);
}

void PaintRuns(ByteReader code, RunPainter painter) {
    while (!code.AtEnd() && !painter.IsDone()) {
        const uint8_t count = code.U8();
        const uint8_t value = code.U8();
        if (count > 0)
            painter.Run(count, value);
        else if (value == kEndOfRow)
            painter.NextRow();
        else if (value == kEndOfImage)
            return;
        else if (value == kSkip)
            painter.Skip({code.U8(), code.U8()});
        else
            PaintLiteral(code, value, painter);
    }
}

void EncodeRow(const uint8_t* row, int width, int pixelsPerByte, ByteWriter& code) {
    // At 4 bits this is 254, not 255, so that each run starts on a whole byte. An odd start would
    // swap the two halves when the run is painted.
    const int longestRun = UINT8_MAX / pixelsPerByte * pixelsPerByte;
    for (int x = 0; x < width;) {
        const uint8_t byte = row[x / pixelsPerByte];
        int count = 1;
        while (count < longestRun && x + count < width && row[(x + count) / pixelsPerByte] == byte) ++count;
        // At 4 bits and width 5, the bytes 11 11 20 become the pairs 04 11 and 01 20. Literals are
        // not used, so a row without repeats grows.
        code.U8(static_cast<uint8_t>(count));
        code.U8(byte);
        x += count;
    }
}

}  // namespace

GlobalBlock JoinDib(std::span<const uint8_t> headerAndColors, std::span<const uint8_t> image) {
    GlobalBlock dib = GlobalBlock::Allocate(headerAndColors.size() + image.size());
    if (dib) std::ranges::copy(image, std::ranges::copy(headerAndColors, dib.Data()).out);
    return dib;
}

GlobalBlock CompressDib(DibView plain) {
    ByteWriter code;
    for (int y = 0; y < plain.Height(); ++y) {
        EncodeRow(plain.Row(y), plain.Width(), 8 / plain.BitCount(), code);
        code.U8(0);
        code.U8(y + 1 < plain.Height() ? kEndOfRow : kEndOfImage);
    }
    const std::vector<uint8_t> image = std::move(code).Take();
    // Copies everything before the pixels unchanged, so a table of palette indices survives too.
    // The copied header still describes the plain image until the two fields below are set.
    GlobalBlock dib = JoinDib({plain.Data(), plain.Bits()}, image);
    if (!dib) return {};
    BITMAPINFOHEADER& header = DibView(dib).Header();
    header.biCompression = static_cast<uint32_t>(plain.BitCount() == 8 ? Compression::Rle8 : Compression::Rle4);
    header.biSizeImage = static_cast<uint32_t>(image.size());
    return dib;
}

GlobalBlock ExpandDib(DibView dib) {
    if (Compression{dib.Header().biCompression} == Compression::None) return CopyDib(dib);
    GlobalBlock plain = AllocDib(dib.GetSize(), dib.BitCount());
    if (!plain) return {};
    // The table is copied as raw entries, so indices stored in it can still be resolved
    // afterwards.
    std::ranges::copy(dib.Palette(), DibView(plain).Palette().begin());
    PaintRuns(ByteReader({dib.Bits(), dib.Header().biSizeImage}), RunPainter(plain));
    return plain;
}

void SetColorIndex(DibView dib, Point at, unsigned index) {
    const int depth = dib.BitCount();
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 falls in byte 1 with shift 8 -
    // 4 - 4 = 0; at 1 bit, x = 10 falls in byte 1 with shift 5.
    const int shift = 8 - depth - at.x * depth % 8;
    uint8_t& byte = dib.Row(at.y)[at.x * depth / 8];
    // Clears the pixel's old bits and leaves its neighbours alone. The index must fit the depth,
    // since its higher bits are not masked off.
    byte = static_cast<uint8_t>((byte & ~(((1U << depth) - 1) << shift)) | index << shift);
}

}  // namespace lumox::anim
