/*
 * Holds a scope picture while it is drawn. Marks go into the picture at once, while exposures add
 * up in a separate array until ShowTrace blends them over the marks. The graticule therefore has
 * to be marked before ShowTrace, which should run once, last.
 */
#include "standins/filter2/scope_screen.h"

#include <algorithm>
#include <cmath>

#include "imaging/dib_buffer.h"

namespace lumox::filter2 {
namespace {

constexpr Rgb3 kPhosphor = Rgb3FromColorref(RGB(96, 255, 128));

}  // namespace

ScopeScreen::ScopeScreen(DibView picture)
    : m_picture(picture),
      m_bounds(Rect::At({}, picture.GetSize())),
      m_exposure(static_cast<size_t>(picture.Width()) * picture.Height()) {
    std::fill(picture.Row(0), picture.Row(picture.Height()), 0);
}

void ScopeScreen::Mark(Point point, COLORREF color) {
    if (m_bounds.Contains(point)) PixelRow(m_picture, point.y)[point.x] = Rgb3FromColorref(color);
}

void ScopeScreen::MarkOutline(const Rect& rect, COLORREF color) {
    for (int x = rect.left; x < rect.right; ++x) {
        Mark({x, rect.top}, color);
        Mark({x, rect.bottom - 1}, color);
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
        Mark({rect.left, y}, color);
        Mark({rect.right - 1, y}, color);
    }
}

void ScopeScreen::Expose(Point point, float time) {
    // One value per pixel, row after row without padding, which is the order in which ShowTrace
    // reads them back.
    if (m_bounds.Contains(point)) m_exposure[static_cast<size_t>(point.y) * m_bounds.Width() + point.x] += time;
}

void ScopeScreen::ShowTrace(int intensity) {
    const float beam = static_cast<float>(std::clamp(intensity, 0, 100)) / 100;
    const float sensitivity = 0.5F + 6 * beam;
    const float peak = 0.4F + 0.6F * beam;
    auto exposure = m_exposure.begin();
    for (int y = 0; y < m_bounds.Height(); ++y) {
        for (Rgb3& pixel : PixelRow(m_picture, y)) {
            // The exponential approaches 1 however long the exposure, so busy spots level off
            // instead of overflowing. At intensity 50 the sensitivity is 3.5, and a time of 1
            // gives a glow of 0.97; an unexposed pixel gets 0.
            const float glow = 1 - std::exp(-sensitivity * *exposure++);
            pixel = BlendRgb3(ScaleClampRgb3(kPhosphor, peak), pixel, glow);
        }
    }
}

}  // namespace lumox::filter2
