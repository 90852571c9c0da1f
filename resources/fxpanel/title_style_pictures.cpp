#include "resources/fxpanel/title_style_pictures.h"

#include <string>

#include "platform/ui/dc.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {
namespace {

// Every picture is a little screen, on which white bars stand for lines of text and a yellow arrow for their motion.
constexpr Size kScreenSize{38, 32};

void DrawTextLine(CDC& dc, Point centre, int halfWidth, int height = 2) {
    dc.FillRect({centre.x - halfWidth, centre.y, centre.x + halfWidth, centre.y + height}, kWhite);
}

void DrawRoll(CDC& dc) {
    dc.Polygon({{19, 3}, {13, 9}, {25, 9}});
    dc.FillRect({17, 9, 22, 14}, kYellow);
    DrawTextLine(dc, {19, 18}, 12);
    DrawTextLine(dc, {19, 23}, 8);
    DrawTextLine(dc, {19, 28}, 12);
}

void DrawCrawl(CDC& dc) {
    dc.Polygon({{3, 16}, {9, 10}, {9, 22}});
    dc.FillRect({9, 14, 14, 19}, kYellow);
    DrawTextLine(dc, {21, 15}, 4, 3);
    DrawTextLine(dc, {33, 15}, 5, 3);
}

void DrawStill(CDC& dc) {
    DrawTextLine(dc, {19, 9}, 12);
    DrawTextLine(dc, {19, 15}, 8);
    DrawTextLine(dc, {19, 21}, 12);
}

void DrawVanish(CDC& dc) {
    dc.Polygon({{19, 3}, {15, 7}, {23, 7}});
    DrawTextLine(dc, {19, 11}, 4, 1);
    DrawTextLine(dc, {19, 15}, 7, 1);
    DrawTextLine(dc, {19, 19}, 11, 2);
    DrawTextLine(dc, {19, 25}, 16, 3);
}

void DrawCircle(CDC& dc) {
    dc.Polygon({{24, 6}, {19, 2}, {19, 10}});
    dc.SetPen({kWhite});
    dc.SetBrush(kHollowBrush);
    dc.Ellipse({8, 6, 30, 28});
}

void DrawPanel(CDC& dc) {
    dc.FillRect({4, 5, 34, 27}, kGrey);
    DrawStill(dc);
}

using DrawMotif = void (*)(CDC&);

CBitmap MakeScreen(DrawMotif drawMotif, bool lit) {
    CBitmap screen(kScreenSize, lit ? RGB(0, 0, 192) : RGB(64, 64, 80));
    CDC dc(screen);
    dc.SetPen({kYellow});
    dc.SetBrush({kYellow});
    drawMotif(dc);
    return screen;
}

CBitmap MakeButton(DrawMotif drawMotif, bool pressed) {
    CBitmap button(kTitleStylePictureSize, kLightGrey);
    CDC dc(button);
    dc.Draw3dRect(button.Bounds(), pressed ? kBlack : kWhite, pressed ? kWhite : kBlack);
    dc.Draw3dRect(button.Bounds().Inflated(-1, -1), pressed ? kGrey : kLightGrey, pressed ? kLightGrey : kGrey);
    dc.BitBlt(pressed ? Point{6, 6} : Point{5, 5}, MakeScreen(drawMotif, pressed));
    return button;
}

struct ButtonPictures {
    ButtonPictures(const std::string& name, DrawMotif drawMotif)
        : raised(kModule, name + "U", [=] { return MakeButton(drawMotif, false); }),
          pressed(kModule, name + "D", [=] { return MakeButton(drawMotif, true); }) {}

    BitmapResource raised;
    BitmapResource pressed;
};

const ButtonPictures kPictures[] = {{"N", DrawRoll},      {"W", DrawCrawl},     {"STA", DrawStill},
                                    {"VANH", DrawVanish}, {"CIRC", DrawCircle}, {"PANL", DrawPanel}};

}  // namespace
}  // namespace lumox::fx
