/*
 * Builds the Transparency Assignment dialog from a style row and three groups, one below the
 * other: a uniform level, color keying and a mask file. Each group comes from its own helper and
 * is created whatever style is chosen. The string table holds prompts for picking a file.
 */
#include "resources/fxpanel/transparency.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// The row has no label, since the group's title already names the value and its unit. The captions
// at both ends have ids of their own.
Item ForegroundTransparency() {
    const SliderRow level{.slider = IDC_TRANSPARENCY_LEVEL,
                          .readout = IDC_TRANSPARENCY_LEVEL_READOUT,
                          .low = "min",
                          .high = "max",
                          .lowId = IDC_TRANSPARENCY_LEVEL_LOW,
                          .highId = IDC_TRANSPARENCY_LEVEL_HIGH};
    return Group(IDC_TRANSPARENCY_LEVEL_GROUP, "Foreground Transparency (%)", CompactSliders({level}));
}

// The tolerance slider stands above the button that picks the color and the swatch of that color.
// Its label and end captions have ids, as the group has, so that code can address the texts along
// with the controls.
Item Keying() {
    const SliderRow tolerance{.label = "Tolerance:",
                              .slider = IDC_TRANSPARENCY_TOLERANCE,
                              .readout = IDC_TRANSPARENCY_TOLERANCE_READOUT,
                              .low = "tight",
                              .high = "loose",
                              .labelId = IDC_TRANSPARENCY_TOLERANCE_LABEL,
                              .lowId = IDC_TRANSPARENCY_TOLERANCE_LOW,
                              .highId = IDC_TRANSPARENCY_TOLERANCE_HIGH};
    return Group(IDC_TRANSPARENCY_KEY_GROUP, "Color Keying",
                 Column({CompactSliders({tolerance}),
                         PickedColor(IDC_TRANSPARENCY_PICK, "Pick Co&lor", IDC_TRANSPARENCY_SWATCH)}));
}

// The file's name has its own id beside the button, so it can change without touching the
// "Image/Video:" label.
Item Mask() {
    return Group(IDC_TRANSPARENCY_FILE_GROUP, "Mask",
                 Row({Label(IDC_TRANSPARENCY_FILE_LABEL, "Image/Video:"), FileLabel(IDC_TRANSPARENCY_FILE_NAME),
                      Button(IDC_TRANSPARENCY_FILE, "&File...")}));
}

const DialogResource kDialog(kModule, IDD_TRANSPARENCY, [] {
    Item style = Row({ComboBox(IDC_TRANSPARENCY_STYLE,
                               {"Apply Uniform Transparency", "Use Color Keying ", "Use Color Keying On Mask"})
                          .Grow(),
                      CheckBox(IDC_TRANSPARENCY_REVERSE, "Reverse Effect")});
    return EffectDialog("Transparency Assignment", Column({style, ForegroundTransparency(), Keying(), Mask()}));
});

// These are three prompts, while the template has one file button, so the prompt cannot be read
// from the button's text.
const StringResource kStrings(kModule, "transparency", [] {
    return StringTable{
        {IDS_PICK_ALPHA_CHANNEL, "Pick Alpha Channel Image/Video"},
        {IDS_PICK_DIFFERENCE, "Pick Difference Image/Video"},
        {IDS_PICK_COLOR_KEYING, "Pick Color Keying Image/Video"},
    };
});

}  // namespace
}  // namespace lumox::fx
