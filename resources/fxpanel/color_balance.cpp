#include "resources/fxpanel/color_balance.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

SliderRow Channel(const char* label, COLORREF color, int slider, int labelId, int readout, int unitId) {
    return {.label = label,
            .slider = slider,
            .readout = readout,
            .unit = "%",
            .low = "less",
            .high = "more",
            .labelId = labelId,
            .unitId = unitId,
            .color = color};
}

const DialogResource kDialog(kModule, IDD_COLOR_BALANCE, [] {
    Item channels = Sliders({
        Channel("Red:", kRed, IDC_BALANCE_RED, IDC_BALANCE_RED_LABEL, IDC_BALANCE_RED_READOUT, IDC_BALANCE_RED_UNIT),
        Channel("Green:", kGreen, IDC_BALANCE_GREEN, IDC_BALANCE_GREEN_LABEL, IDC_BALANCE_GREEN_READOUT,
                IDC_BALANCE_GREEN_UNIT),
        Channel("Blue:", kBlue, IDC_BALANCE_BLUE, IDC_BALANCE_BLUE_LABEL, IDC_BALANCE_BLUE_READOUT,
                IDC_BALANCE_BLUE_UNIT),
    });
    return EffectDialog("Color Balance", channels);
});

}  // namespace
}  // namespace lumox::fx
