/*
 * Paints a slider from its geometry in one of two looks. DrawSlider fills the background, stops
 * there if the range is empty, and otherwise draws a scale with an inverted band or a groove with
 * a pointer.
 */
#include "controls/slider_drawing.h"

namespace lumox::ctl {
namespace {

void DrawGroove(CDC& dc, const SliderGeometry& slider) {
    struct GrooveLine {
        int offset;
        int grey;
        int inset;
    };
    constexpr GrooveLine kLines[] = {{0, 0, 0}, {-1, 160, 1}, {-2, 218, 2}, {1, 242, 0}, {2, 227, 1}, {3, 214, 2}};
    for (const auto& [offset, grey, inset] : kLines) {
        const int across = slider.Breadth() / 2 + offset;
        dc.SetPen({RGB(grey, grey, grey)});
        // The inset shortens a line at both ends: with base 5 and length 188, an inset of 2 runs
        // from 7 to 191.
        dc.Line(slider.At(slider.Base() + inset, across), slider.At(slider.Base() + slider.Length() - inset, across));
    }
}

// It reaches into the groove from below a horizontal track, and from the left of a vertical one.
void DrawPointer(CDC& dc, const SliderGeometry& slider, bool focused) {
    // Positive `back` leads away from the tip. With a breadth of 20, a `back` of 8 lies at 18
    // across a horizontal slider and at 2 across a vertical one.
    const auto at = [&](int along, int back) {
        return slider.At(slider.Thumb() + along, slider.Breadth() / 2 + (slider.IsVertical() ? -back : back));
    };
    dc.SetPen({kBlack});
    dc.SetBrush({focused ? kGreen : kLightGrey});
    dc.Polygon({at(0, -3), at(-5, 2), at(-5, 7), at(-4, 8), at(4, 8), at(5, 7), at(5, 2)});
    dc.SetPen({kWhite});
    dc.Polyline({at(0, -2), at(-4, 2), at(-4, 7)});
    dc.SetPen({kGrey});
    dc.Polyline({at(-4, 7), at(4, 7), at(4, 2), at(0, -2)});
}

// The ticks grow up from the bottom of a horizontal slider, and from the left of a vertical one.
void DrawScale(CDC& dc, const SliderGeometry& slider) {
    const int breadth = slider.Breadth();
    for (int tick = 0; tick <= 100; ++tick) {
        const int along = slider.Base() + tick * slider.Hundredth();
        // With a breadth of 40, every tenth tick spans all 40, the other fifths get 20 and the
        // rest 10.
        const int length = tick % 5 == 0 ? breadth / 2 : breadth / 4;
        if (tick % 10 == 0) {
            dc.Line(slider.At(along, 0), slider.At(along, breadth));
        } else if (slider.IsVertical()) {
            dc.Line({0, along}, {length, along});
        } else {
            dc.Line({along, breadth}, {along, breadth - length});
        }
    }
}

}  // namespace

void DrawSlider(CDC& dc, const SliderGeometry& slider, bool focused) {
    const int hundredth = slider.Hundredth();
    dc.FillRect(slider.Band(0, slider.Extent()), kLightGrey);
    if (slider.IsLarge()) {
        // The white reaches a hundredth past both ends: an extent of 450 has base 25 and length
        // 400, so it runs from 21 to 429.
        dc.FillRect(slider.Band(slider.Base() - hundredth, slider.Base() + slider.Length() + hundredth), kWhite);
    }
    // Thumb scales by the range, which is zero here, so nothing that calls it may run.
    if (!slider.ShowsThumb()) return;

    if (slider.IsLarge()) {
        DrawScale(dc, slider);
        // Inverted last, so the ticks beneath stay visible in reverse.
        dc.PatBlt(slider.Band(slider.Thumb() - hundredth - 1, slider.Thumb() + hundredth + 2), RasterOp::Invert);
    } else {
        DrawGroove(dc, slider);
        DrawPointer(dc, slider, focused);
    }
}

}  // namespace lumox::ctl
