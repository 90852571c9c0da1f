/*
 * Builds a dialog template with eight numbered radio buttons standing round a picture of a disc
 * cut into eight slices. The picture is painted pixel by pixel, and the buttons are placed by
 * offsets from the disc's middle, so both rest on the same radius and gap.
 */
#include "resources/fxpanel/kaleidoscope.h"

#include <cmath>

#include "platform/ui/dc.h"
#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

constexpr int kRadius = 66;
// The extra pixel gives the disc a true middle: 2 * 66 + 1 = 133, so offsets from -66 to 66 land
// on pixels 0 to 132.
constexpr Size kDisc{2 * kRadius + 1, 2 * kRadius + 1};
constexpr Size kRadio{32, 18};
constexpr int kGap = 4;

// A disc cut into eight, with every other slice shaded.
const BitmapResource kRegions(kModule, IDB_KALEIDOSCOPE_REGIONS, [] {
    CBitmap picture(kDisc, kTransparent);
    CDC dc(picture);
    dc.Ellipse(picture.Bounds());
    for (int y = -kRadius; y <= kRadius; ++y) {
        for (int x = -kRadius; x <= kRadius; ++x) {
            COLORREF& pixel = picture.Row(kRadius + y)[kRadius + x];
            // Pixels of any other colour, such as the outline, stay as they are.
            if (pixel != kWhite) continue;
            // With y growing downwards, (30, -10) gives true == true and is shaded, while its
            // neighbour (10, -30) gives false == true and stays white.
            if ((std::abs(x) > std::abs(y)) == (x * y < 0)) pixel = RGB(160, 176, 208);
            // Drawn after the shading, so that the dividing lines win where slices meet.
            if (x == 0 || y == 0 || std::abs(x) == std::abs(y)) pixel = kBlack;
        }
    }
    return picture;
});

// `where` is the radio button's middle, from the middle of the disc.
Item Region(int id, const char* number, Point where) {
    constexpr Point kCentre{kRadius + kGap + kRadio.width, kRadius + kGap + kRadio.height};
    // Half the button's size turns its middle into its corner: region 1 at (86, -30) goes to (102
    // + 86 - 16, 88 - 30 - 9) = (172, 49).
    return Radio(id, number).Manual().Sized(kRadio).At(kCentre + where - Point{kRadio.width / 2, kRadio.height / 2});
}

const DialogResource kDialog(kModule, IDD_KALEIDOSCOPE, [] {
    constexpr int kNear = 30;
    constexpr int kFarX = kRadius + kGap + kRadio.width / 2;
    constexpr int kFarY = kRadius + kGap + kRadio.height / 2;
    Item regions = Stack({
        Icon(IDC_STATIC, IDB_KALEIDOSCOPE_REGIONS, kDisc).At({kRadio.width + kGap, kRadio.height + kGap}),
        Region(IDC_KALEIDOSCOPE_REGION_1, "1", {kFarX, -kNear}),
        Region(IDC_KALEIDOSCOPE_REGION_2, "2", {kNear, -kFarY}),
        Region(IDC_KALEIDOSCOPE_REGION_3, "3", {-kNear, -kFarY}),
        Region(IDC_KALEIDOSCOPE_REGION_4, "4", {-kFarX, -kNear}),
        Region(IDC_KALEIDOSCOPE_REGION_5, "5", {-kFarX, kNear}),
        Region(IDC_KALEIDOSCOPE_REGION_6, "6", {-kNear, kFarY}),
        Region(IDC_KALEIDOSCOPE_REGION_7, "7", {kNear, kFarY}),
        Region(IDC_KALEIDOSCOPE_REGION_8, "8", {kFarX, kNear}),
    });
    return EffectDialog("Kaleidoscope",
                        Group("Select Reflected Region", Column({std::move(regions).Aligned(Align::Center)})));
});

}  // namespace
}  // namespace lumox::fx
