#include "resources/fxpanel/highlight.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

Item KindSettings() {
    Item sliders = CompactSliders({
        {.label = "Intensity:",
         .slider = IDC_HIGHLIGHT_INTENSITY,
         .readout = IDC_HIGHLIGHT_INTENSITY_READOUT,
         .labelId = IDC_HIGHLIGHT_INTENSITY_LABEL},
        {.label = "Number of arms:",
         .slider = IDC_HIGHLIGHT_ARMS,
         .readout = IDC_HIGHLIGHT_ARMS_READOUT,
         .labelId = IDC_HIGHLIGHT_ARMS_LABEL},
        {.label = "Angle of rotation:",
         .slider = IDC_HIGHLIGHT_ANGLE,
         .readout = IDC_HIGHLIGHT_ANGLE_READOUT,
         .unit = "°",
         .labelId = IDC_HIGHLIGHT_ANGLE_LABEL,
         .unitId = IDC_HIGHLIGHT_ANGLE_UNIT},
    });
    Item choices = Grid({
        {CheckBox(IDC_HIGHLIGHT_VARIATION, "Add lower intensity arms"),
         CheckBox(IDC_HIGHLIGHT_OUTER_RING, "Outer ring")},
        {PickedColor(IDC_HIGHLIGHT_PICK_OUTER, "Outer color...", IDC_HIGHLIGHT_OUTER_SWATCH),
         PickedColor(IDC_HIGHLIGHT_PICK_INNER, "Inner color...", IDC_HIGHLIGHT_INNER_SWATCH)},
    });
    return Group(IDC_HIGHLIGHT_KIND_GROUP, "Sparkle", Column({sliders, choices}));
}

Item Placement() {
    Item detection = CompactSliders({
        {"Threshold:", IDC_HIGHLIGHT_THRESHOLD, IDC_HIGHLIGHT_THRESHOLD_READOUT},
        {"Min. distance:", IDC_HIGHLIGHT_DISTANCE, IDC_HIGHLIGHT_DISTANCE_READOUT},
        {"Max number:", IDC_HIGHLIGHT_COUNT, IDC_HIGHLIGHT_COUNT_READOUT},
    });
    return Group("Highlight Detection",
                 Column({CheckBox(IDC_HIGHLIGHT_AUTO, "Enable auto highlight detection"), detection}));
}

const DialogResource kDialog(kModule, IDD_HIGHLIGHT, [] {
    Item kind = Row({Label("Parameter Adjustment For:"), ComboBox(IDC_HIGHLIGHT_KIND, {"Sparkle", "Flare"}).Grow(),
                     CheckBox(IDC_HIGHLIGHT_ENABLE, "Enable")});
    return EffectDialog("Highlight", Column({kind, KindSettings(), Placement()}),
                        {.underPreview = CheckBox(IDC_HIGHLIGHT_MANUAL, "Manually insert highlight")});
});

const StringResource kStrings(kModule, "highlight", [] {
    return StringTable{
        {IDS_SPARKLE, "Sparkle"},
        {IDS_LOWER_INTENSITY_ARMS, "Add lower intensity arms"},
        {IDS_FLARE, "Flare"},
        {IDS_NO_DECAY, "No Decay"},
    };
});

}  // namespace
}  // namespace lumox::fx
