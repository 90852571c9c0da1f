/*
 * Reads a wave file's values in chunks, keeps the loudest level for each pixel column and draws it
 * as a vertical line around the centre. Both depths are first brought to levels of 0 to 127, so
 * the drawing need not know the depth. Channels are not told apart: the values of a stereo file
 * share one row of peaks.
 */
#include "player/peak_envelope.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "platform/base/byte_reader.h"

namespace lumox::player {
namespace {

constexpr uint64_t kHeaderSize = 44;
constexpr size_t kChunkSize = 16'384;
constexpr int kMostColumns = 32'760;
constexpr int kLoudest = 127;
// Twice the loudest value and a little more, which keeps the lines clear of the frame.
constexpr int kHeightInValues = 270;

std::vector<int> ReadPeaks(const InputFile& file, int bytesPerValue, int columnCount) {
    std::vector<int> peaks(columnCount);
    // A file shorter than the header counts as having no values; a plain unsigned subtraction
    // would wrap.
    const uint64_t valueCount = (std::max(file.Length(), kHeaderSize) - kHeaderSize) / bytesPerValue;
    std::array<uint8_t, kChunkSize> chunk{};
    for (uint64_t value = 0; value < valueCount;) {
        const size_t length = file.ReadAt(kHeaderSize + value * bytesPerValue, chunk);
        if (length < static_cast<size_t>(bytesPerValue)) break;
        ByteReader in({chunk.data(), length});
        for (; !in.AtEnd() && value < valueCount; ++value) {
            const int level = bytesPerValue == 1 ? in.U8() - 128 : in.I16() >> 8;
            int& peak = peaks[value * columnCount / valueCount];
            // The running peak is the lower bound, so it never falls; the upper bound turns the
            // 128 of the lowest value into 127.
            peak = std::clamp(std::abs(level), peak, kLoudest);
        }
    }
    return peaks;
}

}  // namespace

void DrawPeakEnvelope(CDC& dc, const Rect& area, const InputFile& file, int bitsPerSample) {
    dc.Rectangle(area);
    const Rect inside = area.Inflated(-1, -1);
    if (inside.IsEmpty()) return;
    const int centre = area.Center().y;
    int x = inside.left;
    for (const int peak : ReadPeaks(file, bitsPerSample == 8 ? 1 : 2, std::min(inside.Width(), kMostColumns))) {
        // Silence still gets a reach of 1, which is a line two pixels high.
        const int reach = std::max(1, peak * area.Height() / kHeightInValues);
        dc.FillRect({x, centre - reach, x + 1, centre + reach}, kRed);
        ++x;
    }
}

}  // namespace lumox::player
