#include "resources/fxpanel/color_replacement.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_COLOR_REPLACEMENT, [] {
    Item settings = Column({
        Row({Button(IDC_REPLACE_PICK_OLD, "Old Color").Width(84), Swatch(IDC_REPLACE_OLD_SWATCH), Space(4),
             Button(IDC_REPLACE_PICK_NEW, "New Color").Width(84), Swatch(IDC_REPLACE_NEW_SWATCH)}),
        Space(4),
        Sliders({
            {"Color Tolerance:", IDC_REPLACE_COLOR_TOLERANCE, IDC_REPLACE_COLOR_READOUT, "", "tight", "loose"},
            {"Saturation Tolerance:", IDC_REPLACE_SATURATION_TOLERANCE, IDC_REPLACE_SATURATION_READOUT, "", "tight",
             "loose"},
        }),
        Space(4),
        CheckBox(IDC_REPLACE_OPTION, "Maintain Relative Shade"),
    });
    return EffectDialog("Color Replacement", settings);
});

const StringResource kStrings(kModule, "color replacement", [] {
    return StringTable{
        {IDS_COLOR_PASS, "Color Pass"},
        {IDS_COLOR_REPLACEMENT, "Color Replacement"},
        {IDS_KEEP_SHADE, "Maintain Relative Shade"},
        {IDS_PASS_REVERSE, "Reverse"},
        {IDS_OLD_COLOR, "Old Color"},
        {IDS_PICK_PASSED_COLOR, "Pick Color"},
    };
});

}  // namespace
}  // namespace lumox::fx
