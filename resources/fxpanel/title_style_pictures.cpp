// The buttons of the title's motion styles. Rolling and crawling show Edge Detection's arrows "N" and "W".

#include "resources/fxpanel/picture_button.h"

namespace lumox::fx {
namespace {

// A bar that stands for a line of text.
void DrawTextLine(CDC& dc, Point middle, int top, int halfWidth, int height) {
    dc.PatBlt(Rect{-halfWidth, top, halfWidth + 1, top + height}.Offset(middle));
}

void DrawStill(CDC& dc, Point middle) {
    DrawTextLine(dc, middle, -8, 11, 3);
    DrawTextLine(dc, middle, -1, 7, 3);
    DrawTextLine(dc, middle, 6, 11, 3);
}

void DrawVanish(CDC& dc, Point middle) {
    DrawTextLine(dc, middle, -11, 1, 1);
    DrawTextLine(dc, middle, -8, 3, 1);
    DrawTextLine(dc, middle, -4, 6, 2);
    DrawTextLine(dc, middle, 1, 9, 3);
    DrawTextLine(dc, middle, 7, 13, 4);
}

void DrawCircle(CDC& dc, Point middle) {
    dc.Polygon({middle + Point{5, -10}, middle + Point{0, -14}, middle + Point{0, -6}});
    dc.SetBrush(kHollowBrush);
    dc.Ellipse(Rect{-10, -10, 11, 11}.Offset(middle));
}

void DrawPanel(CDC& dc, Point middle) {
    DrawStill(dc, middle);
    dc.SetBrush(kHollowBrush);
    dc.Rectangle(Rect{-14, -12, 15, 13}.Offset(middle));
}

const ButtonPictures kButtons[] = {{"STA", DrawStill}, {"VANH", DrawVanish}, {"CIRC", DrawCircle}, {"PANL", DrawPanel}};

}  // namespace
}  // namespace lumox::fx
