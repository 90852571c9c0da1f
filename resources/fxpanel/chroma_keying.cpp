/*
 * Describes the Chroma Keying dialog and two captions for its second slider. The colour and the
 * "Reverse" box come first, then three sliders, then a hidden choice of mode.
 */
#include "resources/fxpanel/chroma_keying.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_CHROMA_KEYING, [] {
    Item color = Row({PickedColor(IDC_KEYING_PICK, "Pick Key Color", IDC_KEYING_SWATCH), Stretch(),
                      CheckBox(IDC_KEYING_REVERSE, "Reverse")});
    // The first two rows give their labels ids, so that the captions can be addressed; the third
    // keeps a fixed one.
    Item sliders = Sliders({
        {.label = "Hue Tolerance:",
         .slider = IDC_KEYING_HUE,
         .readout = IDC_KEYING_HUE_READOUT,
         .unit = "°",
         .labelId = IDC_KEYING_HUE_LABEL,
         .unitId = IDC_KEYING_HUE_UNIT},
        {.label = "Saturation Tolerance:",
         .slider = IDC_KEYING_SATURATION,
         .readout = IDC_KEYING_SATURATION_READOUT,
         .unit = "%",
         .labelId = IDC_KEYING_SATURATION_LABEL},
        {"Foreground Transparency:", IDC_KEYING_TRANSPARENCY, IDC_KEYING_TRANSPARENCY_READOUT, "%"},
    });
    Item mode = Row({Radio(IDC_KEYING_CHROMA, "Chroma Key"), Radio(IDC_KEYING_LUMA, "Luma Key")}).Hidden();
    return EffectDialog("Chroma Keying", Column({color, sliders, mode}).Gap(16));
});

// The first string repeats the saturation label above, so the two have to be changed together.
const StringResource kStrings(kModule, "chroma keying", [] {
    return StringTable{{IDS_SATURATION_TOLERANCE, "Saturation Tolerance:"},
                       {IDS_LUMINANCE_THRESHOLD, "Luminance Threshold:"}};
});

}  // namespace
}  // namespace lumox::fx
