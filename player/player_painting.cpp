/*
 * Draws the edges around the picture and the strip of marks, where each mark stands at its share
 * of the clip's length.
 */
#include "player/player_painting.h"

#include <algorithm>

#include "player/mul_div.h"
#include "resources/clipdeck/ids.h"

namespace lumox::player {
namespace {

constexpr Size kMarkSize{2, 6};
constexpr int kMarkOutInset = 4;

// The right and bottom lines lie just outside `rect`.
void DrawBevel(CDC& dc, const Rect& rect, COLORREF topLeft, COLORREF bottomRight) {
    dc.Draw3dRect({rect.left, rect.top, rect.right + 1, rect.bottom + 1}, topLeft, bottomRight);
}

}  // namespace

void DrawPictureEdge(CDC& dc, const Rect& area, bool sunken) {
    DrawBevel(dc, area.Inflated(kPictureEdge, kPictureEdge), kWhite, kGrey);
    if (sunken) DrawBevel(dc, area, kGrey, kWhite);
}

void DrawMarkStrip(CDC& dc, const Rect& bar, Marks marks, int32_t length) {
    const int top = bar.bottom + 2;
    // Wider than the bar, because an out mark at the left end starts 4 pixels before it and an in
    // mark at the right end runs 2 past it.
    dc.FillRect({bar.left - kMarkOutInset, top, bar.right + kMarkSize.width, top + 8}, kLightGrey);
    // The strip is cleared by now, so old marks are gone; going on would divide by zero.
    if (length == 0) return;

    const auto xOf = [&](int32_t mark) {
        return bar.left + MulDiv32(std::clamp(mark, 0, length), bar.Width(), length);
    };
    const int inX = xOf(marks.in);
    const int outX = xOf(marks.out);
    // With the marks close together the line would end left of its start, so its end is held at
    // inX.
    dc.FillRect({inX, top + 2, std::max(inX, outX - kMarkSize.width), top + 4}, kYellow);
    dc.FillRect(Rect::At({inX, top}, kMarkSize), kRed);
    dc.FillRect(Rect::At({outX - kMarkOutInset, top}, kMarkSize), kRed);
}

}  // namespace lumox::player
