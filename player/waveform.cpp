/*
 * Draws a sound in three stages: CoveredStretch works out which part of the area the stream fills
 * and with which samples, ReadColumns reads one sample for each pixel column there, and
 * DrawChannel turns the levels into vertical lines. The backgrounds are painted before the format
 * is checked, so they remain when the sound cannot be drawn. ReadColumns relies on DrawWaveform to
 * let through just PCM of 8 or 16 bits with at most two channels.
 */
#include "player/waveform.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/base/byte_reader.h"
#include "platform/ui/desktop.h"
#include "player/mul_div.h"

namespace lumox::player {
namespace {

constexpr std::array kChannelColors{kRed, kGreen};
constexpr int kFullScale = 32768;

// The part of the requested time that the stream covers.
struct Stretch {
    Rect rect;
    int64_t firstSample = 0;  // from the stream's start
    int64_t sampleCount = 0;
};

// How far each channel is from silence, 0 to `kFullScale`.
using Levels = std::array<int, kChannelColors.size()>;

// Example: 0 to 1000 ms are asked for in an area 100 wide, and the stream runs from 200 to 800 ms.
// The left edge moves to 100 - 100 * 800 / 1000 = 20, and the right edge to 20 + 80 * 600 / 800 =
// 80.
Stretch CoveredStretch(const Rect& area, const AVISTREAMINFO& stream, int32_t start, int32_t length) {
    const int64_t end = int64_t{start} + length;
    const int64_t from = std::clamp<int64_t>(SampleToTime(stream, stream.dwStart), start, end);
    const int64_t to = std::clamp(SampleToTime(stream, int64_t{stream.dwStart} + stream.dwLength), from, end);

    Rect rect = area;
    const auto rest = static_cast<int32_t>(end - from);
    // Neither divisor can be 0: from > start needs a positive length, and to < end leaves a
    // positive rest.
    if (from > start) rect.left = rect.right - MulDiv32(rect.Width(), rest, length);
    if (to < end) rect.right = rect.left + MulDiv32(rect.Width(), static_cast<int32_t>(to - from), rest);
    // Rounding might give a sample before the stream's first one, which would make firstSample
    // negative.
    const int64_t first = std::max<int64_t>(TimeToSample(stream, from), stream.dwStart);
    return {rect, first - stream.dwStart, std::max<int64_t>(TimeToSample(stream, to) - first, 0)};
}

// Only the samples that are drawn are read, so a long file takes no more time or memory than a short one.
std::optional<std::vector<Levels>> ReadColumns(MovieFile& file, const Stretch& stretch) {
    const PCMWAVEFORMAT& format = file.Audio()->format;
    std::vector<uint8_t> sample(format.nBlockAlign);
    std::vector<Levels> columns(stretch.rect.Width());
    for (int x = 0; x < stretch.rect.Width(); ++x) {
        const int64_t number = stretch.firstSample + x * stretch.sampleCount / stretch.rect.Width();
        if (!file.ReadSamples(number, 1, sample)) return std::nullopt;
        ByteReader in(sample);
        // Eight-bit values are centred on 128 and scaled to the 16-bit range: 0 becomes -128 *
        // 256, a level of 32768.
        for (int& level : std::span(columns[x]).first(format.nChannels))
            level = std::abs(format.wBitsPerSample == 8 ? (in.U8() - 128) * 256 : in.I16());
    }
    return columns;
}

void DrawChannel(CDC& dc, const Rect& rect, int channel, int channelCount, const std::vector<Levels>& columns) {
    // Two channels in a height of 100 have their centres at 25 and 75 and reach 25 each way.
    const int centre = rect.top + rect.Height() * (2 * channel + 1) / (2 * channelCount);
    const int reach = rect.Height() / (2 * channelCount);
    const COLORREF color = kChannelColors.at(channel);
    dc.FillRect({rect.left, centre, rect.right, centre + 1}, color);
    int x = rect.left;
    for (const Levels& levels : columns) {
        const int amplitude = levels.at(channel) * reach / kFullScale;
        dc.FillRect({x, centre - amplitude, x + 1, centre + amplitude}, color);
        ++x;
    }
}

}  // namespace

void DrawWaveform(CDC& dc, const Rect& area, MovieFile& file, int32_t start, int32_t length) {
    const auto& [number, stream, format] = *file.Audio();
    // A negative length would make the bounds of std::clamp cross.
    const Stretch stretch = CoveredStretch(area, stream, start, std::max(length, 0));
    dc.FillRect(area, kGrey);
    dc.FillRect(stretch.rect, kBlack);
    if (format.wFormatTag != kWaveFormatPcm) {
        MessageBox("Not a PCM wave file!", {.caption = "Error"});
        return;
    }

    const int channelCount = format.nChannels;
    const bool hasKnownDepth = format.wBitsPerSample == 8 || format.wBitsPerSample == 16;
    // With no levels to draw, a single channel of another depth gets just its centre line.
    if (channelCount == 1 && !hasKnownDepth) DrawChannel(dc, stretch.rect, 0, 1, {});
    if (!hasKnownDepth || channelCount > std::ssize(kChannelColors)) return;
    // One failed read gives no columns at all, and the stretch stays black.
    if (const auto columns = ReadColumns(file, stretch))
        for (int channel = 0; channel < channelCount; ++channel)
            DrawChannel(dc, stretch.rect, channel, channelCount, *columns);
}

}  // namespace lumox::player
