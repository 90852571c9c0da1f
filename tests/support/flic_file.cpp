/*
 * Encodes palettes and pictures as FLIC chunks and joins them into a whole file in memory. The
 * chunk makers return a type and its data; `FlicFile::Bytes` then wraps chunks in frames and
 * frames in the file, adding sizes and padding. Both delta coders and the run-length coder split
 * lines with `NextPacket`, but they differ in unit and in the sign of the count. `SampleFlic` ties
 * it together: one full frame, then deltas that each build on the picture before.
 */
#include "tests/support/flic_file.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/base/byte_writer.h"

namespace lumox::test {
namespace {

using Line = std::span<const uint8_t>;

// A packet's count is one signed byte, and 127 is the most that fits with either sign.
constexpr size_t kLongestPacket = 127;

// The next packet of a line, in units of `unit` pixels: one unit repeated, or units as they stand.
struct Packet {
    int units;
    bool repeats;
    Line data;
};

// Takes the longest run if the line starts with one, or else the units up to the next run. In
// units of one pixel, 5 5 5 7 8 8 gives three times 5, then 7 as it stands, then twice 8. `rest`
// must hold at least one unit.
Packet NextPacket(Line rest, size_t unit) {
    const size_t limit = std::min(rest.size() / unit, kLongestPacket);
    const auto likeNext = [&](size_t i) {
        return i + 1 < limit && std::ranges::equal(rest.subspan(i * unit, unit), rest.subspan((i + 1) * unit, unit));
    };
    const bool repeats = likeNext(0);
    size_t units = 1;
    while (repeats ? likeNext(units - 1) : units < limit && !likeNext(units)) ++units;
    return {static_cast<int>(units), repeats, rest.first(repeats ? unit : units * unit)};
}

// The number of packets that turn one line into another, and their bytes.
std::pair<int, std::vector<uint8_t>> DeltaPackets(Line before, Line after, size_t unit) {
    ByteWriter out;
    int packets = 0;
    size_t skip = 0;
    // With units of two pixels, the last pixel of an odd line is left to the caller.
    for (size_t x = 0; x + unit <= after.size();) {
        // The skip count is one byte. After 255 equal pixels, or 254 in units of two, a packet is
        // written even where nothing changed, just to carry the skip. Equal pixels at the end of a
        // line need no packet.
        if (skip + unit <= UINT8_MAX && std::ranges::equal(before.subspan(x, unit), after.subspan(x, unit))) {
            skip += unit;
            x += unit;
            continue;
        }
        const Packet packet = NextPacket(after.subspan(x), unit);
        out.U8(static_cast<uint8_t>(std::exchange(skip, 0)));
        // In deltas a negative count means a repeat; `FlicByteRun` uses the opposite sign. Three
        // equal units are written as 0xFD here and as 3 there.
        out.U8(static_cast<uint8_t>(packet.repeats ? -packet.units : packet.units));
        out.Bytes(packet.data);
        x += packet.units * unit;
        ++packets;
    }
    return {packets, std::move(out).Take()};
}

std::vector<uint8_t> PaletteData(const std::vector<COLORREF>& colors, int first, int shift) {
    ByteWriter out;
    out.U16(1);
    out.U8(static_cast<uint8_t>(first));
    // A full palette of 256 colours wraps to 0, which is how the format writes 256.
    out.U8(static_cast<uint8_t>(colors.size()));
    for (const COLORREF color : colors)
        for (const uint8_t level : {GetRValue(color), GetGValue(color), GetBValue(color)}) out.U8(level >> shift);
    return std::move(out).Take();
}

std::vector<uint8_t> FrameBytes(const FlicFileFrame& chunks) {
    ByteWriter body;
    for (const auto& [type, data] : chunks) {
        const size_t padding = data.size() % 2;
        // The size covers the chunk's own 6-byte header and the padding: 5 bytes of data give 6 +
        // 5 + 1 = 12.
        body.U32(static_cast<uint32_t>(6 + data.size() + padding));
        body.U16(type);
        body.Bytes(data);
        body.Fill(padding);
    }
    const std::vector<uint8_t> bytes = std::move(body).Take();
    ByteWriter frame;
    frame.U32(static_cast<uint32_t>(16 + bytes.size()));
    frame.U16(0xF1FA);
    frame.U16(static_cast<uint16_t>(chunks.size()));
    frame.Fill(8);
    frame.Bytes(bytes);
    return std::move(frame).Take();
}

}  // namespace

std::vector<uint8_t> FlicFile::Bytes() const {
    constexpr uint32_t kHeaderSize = 128;
    ByteWriter body;
    for (const FlicFileFrame& frame : frames) body.Bytes(FrameBytes(frame));
    const std::vector<uint8_t> bytes = std::move(body).Take();

    ByteWriter file;
    file.U32(static_cast<uint32_t>(kHeaderSize + bytes.size()));
    file.U16(static_cast<uint16_t>(format));
    for (const int field : {static_cast<int>(frames.size()), size.width, size.height, depth, 0})
        file.U16(static_cast<uint16_t>(field));
    file.I32(speed);
    file.Fill(60);
    // The offset of the first frame, at byte 80 of the header. Only FLC has this field, and the
    // two fills around it bring the header to 128 bytes.
    file.U32(format == FlicFormat::Flc ? kHeaderSize : 0);
    file.Fill(44);
    file.Bytes(bytes);
    return std::move(file).Take();
}

FlicFileChunk FlicColor256(const std::vector<COLORREF>& colors, int first) {
    return {4, PaletteData(colors, first, 0)};
}

FlicFileChunk FlicColor64(const std::vector<COLORREF>& colors, int first) {
    return {11, PaletteData(colors, first, 2)};
}

FlicFileChunk FlicBlack() {
    return {13, {}};
}

FlicFileChunk FlicCopy(const FlicPicture& picture) {
    ByteWriter out;
    for (const Line line : picture) out.Bytes(line);
    return {16, std::move(out).Take()};
}

FlicFileChunk FlicByteRun(const FlicPicture& picture) {
    ByteWriter out;
    for (Line rest : picture) {
        // The packet count stays 0, since a line's packets end where its width is full.
        out.U8(0);
        while (!rest.empty()) {
            const Packet packet = NextPacket(rest, 1);
            out.U8(static_cast<uint8_t>(packet.repeats ? packet.units : -packet.units));
            out.Bytes(packet.data);
            rest = rest.subspan(packet.units);
        }
    }
    return {15, std::move(out).Take()};
}

FlicFileChunk FlicDeltaFli(const FlicPicture& before, const FlicPicture& after) {
    // Equal lines at the top are left out. Equal lines further down still get an entry, with 0
    // packets. If nothing changed, `first` is the height and the chunk holds no lines.
    const auto first = static_cast<size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
    ByteWriter out;
    out.U16(static_cast<uint16_t>(first));
    out.U16(static_cast<uint16_t>(after.size() - first));
    for (size_t y = first; y < after.size(); ++y) {
        const auto [packets, bytes] = DeltaPackets(before[y], after[y], 1);
        out.U8(static_cast<uint8_t>(packets));
        out.Bytes(bytes);
    }
    return {12, std::move(out).Take()};
}

FlicFileChunk FlicDeltaFlc(const FlicPicture& before, const FlicPicture& after) {
    ByteWriter body;
    uint16_t lines = 0;
    int skipped = 0;
    for (size_t y = 0; y < after.size(); ++y) {
        if (before[y] == after[y]) {
            ++skipped;
            continue;
        }
        // Skipped lines are written as a negative word, and only once a changed line follows, so
        // equal lines at the bottom leave no trace.
        if (skipped > 0) body.I16(static_cast<int16_t>(-std::exchange(skipped, 0)));
        // Packets here cover pairs of pixels, so the last pixel of an odd line travels in a word
        // of its own, marked by the top bit. It must come before the packet count, which ends the
        // line's leading words.
        if (after[y].size() % 2 != 0) body.U16(0x8000 | after[y].back());
        const auto [packets, bytes] = DeltaPackets(before[y], after[y], 2);
        body.U16(static_cast<uint16_t>(packets));
        body.Bytes(bytes);
        ++lines;
    }
    ByteWriter out;
    out.U16(lines);
    out.Bytes(std::move(body).Take());
    return {7, std::move(out).Take()};
}

FlicFile SampleFlic(Size size, int frameCount, FlicFormat format) {
    const bool fli = format == FlicFormat::Fli;
    // Both speeds make a frame last 100 ms: 7 seventieths of a second, or 100 milliseconds.
    FlicFile file{.format = format, .size = size, .speed = fli ? 7 : 100};
    FlicPicture before = SampleFlicPicture(size, 0);
    file.frames.push_back({(fli ? FlicColor64 : FlicColor256)(SampleFlicPalette(), 0), FlicByteRun(before)});
    for (int frame = 1; frame < frameCount; ++frame) {
        FlicPicture after = SampleFlicPicture(size, frame);
        file.frames.push_back({(fli ? FlicDeltaFli : FlicDeltaFlc)(before, after)});
        before = std::move(after);
    }
    return file;
}

FlicPicture SampleFlicPicture(Size size, int frame) {
    FlicPicture picture(size.height, std::vector<uint8_t>(size.width));
    for (int y = 0; y < size.height; ++y) {
        // Some lines never change. The others alternate between moving runs, moving detail and still stretches.
        const int time = y % 5 == 3 ? 0 : frame;
        for (int x = 0; x < size.width; ++x) {
            // Diagonal bands 24 pixels wide choose the kind. The first has runs of up to 9 equal
            // pixels, the second changes at every pixel, and the third depends on the line alone
            // and so stands still.
            const int kinds[] = {(x + time) / 9 + y + time, x * 7 + y * 3 + time * 5, y};
            picture[y][x] = static_cast<uint8_t>(kinds[(x + y) / 24 % 3]);
        }
    }
    return picture;
}

std::vector<COLORREF> SampleFlicPalette() {
    std::vector<COLORREF> colors(256);
    // The term `i / 64` gives entries 64 apart different colours: entry 0 is black, but entry 64
    // has a blue of (4 + 1) % 4 * 85 = 85.
    for (int i = 0; i < 256; ++i) colors[i] = RGB(i % 4 * 85, i / 4 % 4 * 85, (i / 16 + i / 64) % 4 * 85);
    return colors;
}

}  // namespace lumox::test
