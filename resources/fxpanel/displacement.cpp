#include "resources/fxpanel/displacement.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

Item Axis(const char* title, Item file, int sliderId, int readoutId) {
    return Group(title, Column({std::move(file), Sliders({{"Strength:", sliderId, readoutId, "", "min", "max"}})}));
}

const DialogResource kDialog(kModule, IDD_DISPLACEMENT, [] {
    Item settings = Column({
        Axis("X Displacement", FileChoice(IDC_DISPLACEMENT_X_FILE, "&File...", IDC_DISPLACEMENT_X_FILE_NAME),
             IDC_DISPLACEMENT_X_STRENGTH, IDC_DISPLACEMENT_X_READOUT),
        Axis("Y Displacement", FileChoice(IDC_DISPLACEMENT_Y_FILE, "Fi&le...", IDC_DISPLACEMENT_Y_FILE_NAME),
             IDC_DISPLACEMENT_Y_STRENGTH, IDC_DISPLACEMENT_Y_READOUT),
    });
    return EffectDialog("Displacement", settings);
});

const StringResource kStrings(kModule, "displacement", [] {
    return StringTable{
        {IDS_PICK_HORIZONTAL_MASK, "Pick Horizontal Displacement Effect Mask"},
        {IDS_PICK_VERTICAL_MASK, "Pick Vertical Displacement Effect Mask"},
    };
});

}  // namespace
}  // namespace lumox::fx
