/*
 * Registers one dialog template with two sliders and a checkbox, and a string table with the
 * titles and captions of three effects. The sliders carry ids in place of fixed captions, which
 * lets one template serve them all.
 */
#include "resources/fxpanel/noise_diffusion.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// The dialog fills in the texts of the effect that it serves.
const DialogResource kDialog(kModule, IDD_NOISE_DIFFUSION, [] {
    // No caption or end marks are given here, only the ids by which they can be reached at run
    // time.
    const SliderRow first{
        .slider = IDC_DIFFUSION_VALUE1,
        .readout = IDC_DIFFUSION_VALUE1_READOUT,
        .unit = "%",
        .labelId = IDC_DIFFUSION_VALUE1_LABEL,
        .lowId = IDC_DIFFUSION_VALUE1_LOW,
        .highId = IDC_DIFFUSION_VALUE1_HIGH,
    };
    // Here the unit has an id too, so that its percent sign can be reached; the first slider's
    // unit has none.
    const SliderRow second{
        .slider = IDC_DIFFUSION_VALUE2,
        .readout = IDC_DIFFUSION_VALUE2_READOUT,
        .unit = "%",
        .labelId = IDC_DIFFUSION_VALUE2_LABEL,
        .unitId = IDC_DIFFUSION_VALUE2_UNIT,
        .lowId = IDC_DIFFUSION_VALUE2_LOW,
        .highId = IDC_DIFFUSION_VALUE2_HIGH,
    };
    return EffectDialog("Noise Diffusion", Column({Sliders({first, second}), Space(4),
                                                   CheckBox(IDC_DIFFUSION_SHIFT_COLORS, "Shift Color Components")}));
});

// Three titles come first, then the slider captions two by two, in the same order as the titles.
const StringResource kStrings(kModule, "noise diffusion", [] {
    return StringTable{
        {IDS_NOISE_DIFFUSION, "Noise Diffusion"},
        {IDS_HUE_AND_SATURATION, "Hue and Saturation"},
        {IDS_BLACK_WHITE_BALANCE, "Black/White Balance"},
        {IDS_NOISE_DENSITY, "Noise Density:"},
        {IDS_DIFFUSION_DISTANCE, "Diffusion Distance:"},
        {IDS_HUE_SATURATION_LABEL, "Saturation:"},
        {IDS_HUE_ROTATION, "Hue Rotation:"},
        {IDS_WHITE_BALANCE, "White Balance:"},
        {IDS_BLACK_BALANCE, "Black Balance:"},
        {IDS_BLACKER, "Blacker"},
        {IDS_WHITER, "Whiter"},
    };
});

}  // namespace
}  // namespace lumox::fx
