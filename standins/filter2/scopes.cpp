/*
 * Draws the vectorscope and the waveform of a picture. Both follow the same path: a ScopeScreen
 * clears the target, the graticule is marked, each sample exposes the point that its colour maps
 * to, and ShowTrace turns the sums into light. ChromaPlane maps chroma to points for dial, targets
 * and trace alike, so these stay aligned.
 */
#include "standins/filter2/scopes.h"

#include <algorithm>
#include <complex>
#include <numbers>

#include "imaging/dib_buffer.h"
#include "standins/filter2/scope_screen.h"
#include "standins/filter2/video_color.h"

namespace lumox::filter2 {
namespace {

constexpr COLORREF kGraticule = RGB(72, 72, 72);
// No 8-bit colour reaches the rim: the strongest, pure green and magenta, have a chroma of about
// 0.53.
constexpr float kRimChroma = 0.6F;

// The time that one pixel of a row or column gets. It falls more slowly than the sample grows, so that a small sample
// shows as separate dots and a large one as a haze.
float DwellTime(int pixels) {
    // 100 pixels get 0.2 each and 20 together, 400 get 0.1 each and 40 together.
    return 2 / std::sqrt(static_cast<float>(pixels));
}

class ChromaPlane {
public:
    // The shorter side sets the radius, less a margin of 2 pixels. A picture of 200x100 has its
    // centre at 100, 50 and a radius of 48.
    explicit ChromaPlane(Size size)
        : m_center{size.width / 2, size.height / 2}, m_radius(std::min(size.width, size.height) / 2 - 2) {}

    int Radius() const { return m_radius; }
    Point PointOf(std::complex<float> chroma) const {
        // At a radius of 48, a chroma of 0.3 lies 24 pixels from the centre.
        const auto offset = chroma * (static_cast<float>(m_radius) / kRimChroma);
        return m_center + Point{RoundToInt(offset.real()), RoundToInt(offset.imag())};
    }

private:
    Point m_center;
    int m_radius;
};

void DrawDial(ScopeScreen& screen, const ChromaPlane& plane) {
    // The circumference is about 6.3 radii, so 8 steps per radius leave no gaps in the circle. The
    // two axes are shorter and share the same loop.
    const int steps = 8 * plane.Radius();
    for (int step = 0; step < steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float along = (2 * share - 1) * kRimChroma;
        screen.Mark(plane.PointOf(std::polar(kRimChroma, 2 * std::numbers::pi_v<float> * share)), kGraticule);
        screen.Mark(plane.PointOf({along, 0}), kGraticule);
        screen.Mark(plane.PointOf({0, along}), kGraticule);
    }
}

void DrawTargets(ScopeScreen& screen, const ChromaPlane& plane) {
    for (const COLORREF color : {kRed, kMagenta, kBlue, kCyan, kGreen, kYellow}) {
        const auto chroma = VideoColor::Of(Rgb3FromColorref(color)).chroma;
        // Chroma is proportional to the signal levels, so the bars at 75% lie at three quarters of
        // the distance.
        screen.MarkOutline(Rect::At(plane.PointOf(chroma * 0.75F), {1, 1}).Inflated(5, 5), color);
        screen.MarkOutline(Rect::At(plane.PointOf(chroma), {1, 1}).Inflated(3, 3), color);
    }
}

// A soft spot, since an area of one colour would otherwise be a single pixel.
void ExposeSpot(ScopeScreen& screen, Point center, float time) {
    for (int dy = -1; dy <= 1; ++dy) {
        // The eight neighbours together add half as much light as the centre.
        for (int dx = -1; dx <= 1; ++dx) screen.Expose(center + Point{dx, dy}, dx == 0 && dy == 0 ? time : time / 16);
    }
}

int RowOfLuma(float luma, int height) {
    const int margin = height / 20;
    // For a height of 200 the margin is 10: black falls on row 10 and white on row 189, which
    // leaves 10 rows free at either end.
    return margin + RoundToInt(luma * static_cast<float>(height - 1 - 2 * margin));
}

}  // namespace

void DrawVectorscope(DibView picture, DibView source, int intensity) {
    ScopeScreen screen(picture);
    const ChromaPlane plane(picture.GetSize());
    DrawDial(screen, plane);
    DrawTargets(screen, plane);

    const float time = DwellTime(source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        for (const Rgb3 pixel : PixelRow(source, y))
            ExposeSpot(screen, plane.PointOf(VideoColor::Of(pixel).chroma), time);
    }
    screen.ShowTrace(intensity);
}

void DrawWaveform(DibView picture, DibView source, int intensity) {
    ScopeScreen screen(picture);
    const auto [width, height] = picture.GetSize();
    for (const float luma : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F})
        screen.MarkOutline(Rect::At({0, RowOfLuma(luma, height)}, {width, 1}), kGraticule);

    const float time = DwellTime(source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        const auto row = PixelRow(source, y);
        // Every column of the scope takes one source pixel per row, whatever the two widths. With
        // 400 source pixels on 100 columns, column 25 shows pixel 100; a scope wider than the
        // source repeats pixels.
        for (int x = 0; x < width; ++x)
            screen.Expose({x, RowOfLuma(VideoColor::Of(row[x * row.size() / width]).luma, height)}, time);
    }
    screen.ShowTrace(intensity);
}

}  // namespace lumox::filter2
