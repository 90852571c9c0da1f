/*
 * Paints a progress bar at fixed coordinates and works out the percentage that fills it from a
 * time range.
 */
#include "motionpath/progress_bar.h"

#include "platform/base/text.h"

namespace lumox::anim {
namespace {

constexpr Rect kFrame{45, 108, 276, 133};
constexpr Rect kTrough{49, 112, 272, 129};
constexpr Rect kBar = Rect::At({50, 113}, {220, 14});

}  // namespace

void DrawProgressFrame(CDC& dc) {
    dc.FillRect(kFrame, kLightGrey);
    dc.Draw3dRect(kFrame, kWhite, kGrey);
    dc.Draw3dRect(kTrough, kGrey, kWhite);
}

void DrawProgress(CDC& dc, int percent, COLORREF color) {
    // The whole bar is cleared first, because the previous number was drawn over it.
    dc.FillRect(kBar, kWhite);
    // At 50 percent, 110 of the 220 pixels are filled.
    dc.FillRect(Rect::At(kBar.TopLeft(), {percent * kBar.Width() / 100, kBar.Height()}), color);

    const std::string text = Format("%d%%", percent);
    const Size size = CDC::GetTextExtent(text);
    dc.TextOut(kBar.Center() - Point{size.width / 2, size.height / 2}, text);
}

int ProgressPercent(int32_t current, int32_t start, int32_t end) {
    if (current == start) return 0;
    if (current == end) return 100;
    // Widened to 64 bits because the difference times 100 can exceed 32 bits.
    return end != start ? static_cast<int>((int64_t{current} - start) * 100 / (int64_t{end} - start)) : 0;
}

}  // namespace lumox::anim
