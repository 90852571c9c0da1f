/*
 * Walks the chunks of a frame and gives each one a reader over its own bytes, so that a chunk that
 * runs short cannot shift the start of the next. The pixel decoders turn packets into calls on a
 * LineWriter, which does the clipping, while the colour chunks write the image's palette. The
 * image is the only state carried from chunk to chunk and frame to frame: delta chunks change some
 * pixels and rely on the rest being there already.
 */
#include "imaging/flic_chunks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/base/byte_reader.h"

namespace lumox {
namespace {

// The 32-bit size and the 16-bit type. A chunk's size includes them.
constexpr size_t kChunkHeaderSize = 6;

// Writes along one line of the image, and drops what falls beyond its end.
class LineWriter {
public:
    // A line below the image leaves m_line empty: its packets are still consumed and counted, but
    // nothing is written. Callers never pass a negative `y`.
    LineWriter(DibView image, int64_t y) {
        // Below 8 bits a pixel a row has fewer bytes than pixels, so the stride must limit the
        // line too: 320 pixels of 1 bit have only 40 bytes.
        if (y < image.Height())
            m_line = {image.Row(static_cast<int>(y)), std::min<size_t>(image.Width(), image.Stride())};
    }

    size_t X() const { return m_x; }
    void Skip(size_t count) { m_x += count; }
    void Copy(std::span<const uint8_t> pixels) {
        const std::span<uint8_t> target = Take(pixels.size());
        std::copy_n(pixels.begin(), target.size(), target.begin());
    }
    // `pattern` is one pixel or two; it is empty when the data has run out.
    void Repeat(std::span<const uint8_t> pattern, size_t times) {
        const std::span<uint8_t> target = Take(pattern.size() * times);
        // This also catches an empty pattern, on which front() and back() would be undefined.
        if (target.empty()) return;
        // Most runs are too short for memset to pay.
        const std::array pair{pattern.front(), pattern.back()};
        // The product repeats the two bytes four times: 0x3412 becomes 0x3412341234123412. The
        // loop for the rest starts at a multiple of 8, so `i % 2` stays in step with the pattern.
        const uint64_t eightPixels = std::bit_cast<uint16_t>(pair) * uint64_t{0x0001'0001'0001'0001};
        size_t i = 0;
        for (; i + 8 <= target.size(); i += 8) std::memcpy(&target[i], &eightPixels, 8);
        for (; i < target.size(); ++i) target[i] = pair[i % 2];
    }

private:
    // The position advances by the full count even when the result is cut. With 10 bytes in the
    // line and m_x at 8, a count of 5 yields 2 bytes and moves m_x to 13, which is how
    // DecodeByteRun sees that the line is full.
    std::span<uint8_t> Take(size_t count) {
        const size_t start = std::min(m_x, m_line.size());
        m_x += count;
        return m_line.subspan(start, std::min(count, m_line.size() - start));
    }

    std::span<uint8_t> m_line;
    size_t m_x = 0;
};

// `fullScale` is the stored value of full intensity.
void DecodePalette(ByteReader& in, std::span<RGBQUAD> palette, int fullScale) {
    // On a scale of 63, 32 becomes 32 * 255 / 63 = 129, and anything above 63 is held at 255.
    const auto level = [&] { return static_cast<uint8_t>(std::min(in.U8() * 255 / fullScale, 255)); };
    size_t index = 0;
    for (int packets = in.U16(); packets > 0 && in.Ok(); --packets) {
        // The skip counts from the end of the previous packet, so `index` is not reset.
        index += in.U8();
        const int count = in.U8();
        for (const size_t end = index + (count == 0 ? 256 : count); index < end; ++index) {
            const uint8_t red = level();
            const uint8_t green = level();
            const uint8_t blue = level();
            // All three bytes are read before this test, so that colours beyond the palette are
            // dropped without putting the reader out of step.
            if (in.Ok() && index < palette.size()) palette[index] = {blue, green, red};
        }
    }
}

void DecodeByteRun(ByteReader& in, DibView image) {
    const auto width = static_cast<size_t>(image.Width());
    for (int y = 0; y < image.Height() && in.Ok(); ++y) {
        in.Skip(1);  // a packet count, too small for wide lines
        // The line ends when its width is covered. Positive counts repeat a pixel and negative
        // ones copy, the reverse of delta packets.
        for (LineWriter line(image, y); line.X() < width && in.Ok();) {
            const int8_t count = in.I8();
            if (count >= 0) {
                line.Repeat(in.Bytes(1), count);
            } else {
                line.Copy(in.Bytes(-count));
            }
        }
    }
}

// The counts of delta packets are in units of `unit` pixels.
void DecodeDeltaPackets(ByteReader& in, LineWriter line, int packets, size_t unit) {
    // The skip is in single pixels whatever the unit. With a unit of 2, a count of 3 copies 6
    // pixels, and -3 writes one pair three times.
    for (; packets > 0 && in.Ok(); --packets) {
        line.Skip(in.U8());
        const int8_t count = in.I8();
        if (count >= 0) {
            line.Copy(in.Bytes(unit * count));
        } else {
            line.Repeat(in.Bytes(unit), -count);
        }
    }
}

void DecodeDeltaFli(ByteReader& in, DibView image) {
    const int first = in.U16();
    const int end = first + in.U16();
    for (int y = first; y < end && in.Ok(); ++y) DecodeDeltaPackets(in, LineWriter(image, y), in.U8(), 1);
}

void DecodeDeltaFlc(ByteReader& in, DibView image) {
    constexpr uint16_t kSkipLines = 0xC000;
    constexpr uint16_t kLastPixel = 0x8000;
    int64_t y = 0;
    for (int lines = in.U16(); lines > 0 && in.Ok(); --lines, ++y) {
        uint16_t opcode = in.U16();
        // Read as a signed number the opcode is negative, so subtracting it moves down: 0xFFFE
        // skips 2 lines. Skipped lines do not count towards `lines`.
        for (; opcode >= kSkipLines; opcode = in.U16()) y -= static_cast<int16_t>(opcode);
        // Skips are dealt with above, so this means 0x8000 to 0xBFFF. The low byte is the line's
        // last pixel, and the packet count follows in another word.
        if (opcode >= kLastPixel) {
            const auto pixel = static_cast<uint8_t>(opcode);
            LineWriter line(image, y);
            line.Skip(image.Width() - 1);
            line.Copy({&pixel, 1});
            opcode = in.U16();
        }
        DecodeDeltaPackets(in, LineWriter(image, y), opcode, 2);
    }
}

void DecodeCopy(ByteReader& in, DibView image) {
    for (int y = 0; y < image.Height() && in.Ok(); ++y) LineWriter(image, y).Copy(in.Bytes(image.Width()));
}

// Returns whether the data sufficed.
bool DecodeChunk(FlicChunk type, std::span<const uint8_t> data, DibView image) {
    ByteReader in(data);
    switch (type) {
        case FlicChunk::Color256: DecodePalette(in, image.Palette(), 255); break;
        case FlicChunk::Color64: DecodePalette(in, image.Palette(), 63); break;
        case FlicChunk::DeltaFlc: DecodeDeltaFlc(in, image); break;
        case FlicChunk::DeltaFli: DecodeDeltaFli(in, image); break;
        case FlicChunk::Black: std::memset(image.Bits(), 0, image.Stride() * image.Height()); break;
        case FlicChunk::ByteRun: DecodeByteRun(in, image); break;
        case FlicChunk::Copy: DecodeCopy(in, image); break;
    }
    return in.Ok();
}

}  // namespace

bool DecodeChunks(std::span<const uint8_t> frameData, int chunkCount, DibView image) {
    ByteReader in(frameData);
    bool whole = true;
    for (; chunkCount > 0; --chunkCount) {
        const size_t size = in.U32();
        const auto type = static_cast<FlicChunk>(in.U16());
        // A size below that of the header would wrap around in the subtraction below.
        if (!in.Ok() || size < kChunkHeaderSize) return false;
        whole = DecodeChunk(type, in.Bytes(std::min(size - kChunkHeaderSize, in.Remaining())), image);
    }
    return whole;
}

}  // namespace lumox
