/*
 * Describes the Blur dialog and the strings that go with it. The dialog starts with the captions
 * for a spin, and the string table holds these again beside the ones for a zoom. Ids on the
 * captions and groups let them be addressed one by one.
 */
#include "resources/fxpanel/blur.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// These three are used in both the dialog and the string table, so that the starting captions and
// the strings cannot drift apart.
constexpr const char* kClockwise = "Clockwise";
constexpr const char* kCounterClockwise = "CounterClockwise";
constexpr const char* kSpinDirection = "Direction of Spin";

// The first button has a fixed width, so the second ones line up when two such rows are stacked.
Item TwoRadios(int firstId, const char* first, int secondId, const char* second) {
    return Row({Radio(firstId, first).Width(104), Radio(secondId, second).Grow()});
}

Item Settings() {
    Item type = Column({TwoRadios(IDC_BLUR_RADIAL_SPIN, "Radial Spin", IDC_BLUR_RADIAL_ZOOM, "Radial Zoom"),
                        TwoRadios(IDC_BLUR_MOTION, "Motion", IDC_BLUR_GAUSSIAN, "Gaussian ")});
    // One pair of buttons for two meanings, as the ids tell: clockwise or in, and counterclockwise
    // or out.
    Item direction =
        TwoRadios(IDC_BLUR_CLOCKWISE_OR_IN, kClockwise, IDC_BLUR_COUNTERCLOCKWISE_OR_OUT, kCounterClockwise);
    Item angle = Sliders({{.label = "0 deg. = right hand direction",
                           .slider = IDC_BLUR_ANGLE,
                           .readout = IDC_BLUR_ANGLE_READOUT,
                           .unit = "°",
                           .labelId = IDC_BLUR_ANGLE_HINT,
                           .unitId = IDC_BLUR_ANGLE_UNIT}});
    Item edge = OutsideEdgeChoices(Radio(IDC_BLUR_TRANSPARENT, "Transparent Background"), IDC_BLUR_SOLID_COLOR,
                                   IDC_BLUR_SWATCH);
    return Column({
        Group(IDC_BLUR_TYPE_GROUP, "Blur Type", type),
        Group(IDC_BLUR_DIRECTION_GROUP, kSpinDirection, direction),
        Group(IDC_BLUR_ANGLE_GROUP, "Direction of Motion", angle),
        Group("Outside Edge", edge),
    });
}

const DialogResource kDialog(kModule, IDD_BLUR, [] {
    Item strength = Row({Label("min"), Track(IDC_BLUR_STRENGTH).Grow(), Label("max"),
                         Row({Readout(IDC_BLUR_STRENGTH_READOUT), Label("%")}).Gap(3)});
    return EffectDialog("Blur", Settings(), {.underPreview = Group("Blur Effect", strength)});
});

// Holds both sets of captions for the direction group: two buttons and a title for the spin, and
// the same for the zoom.
const StringResource kStrings(kModule, "blur", [] {
    return StringTable{
        {IDS_BLUR_CLOCKWISE, kClockwise},
        {IDS_BLUR_COUNTERCLOCKWISE, kCounterClockwise},
        {IDS_BLUR_SPIN_DIRECTION, kSpinDirection},
        {IDS_BLUR_IN, "In"},
        {IDS_BLUR_OUT, "Out"},
        {IDS_BLUR_ZOOM_DIRECTION, "Direction of Zoom"},
    };
});

}  // namespace
}  // namespace lumox::fx
