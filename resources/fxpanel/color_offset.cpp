#include "resources/fxpanel/color_offset.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

SliderRow Across(const char* label, COLORREF color, int slider, int labelId, int readout) {
    return {.label = label, .slider = slider, .readout = readout, .labelId = labelId, .color = color};
}

Item Upright(const char* label, COLORREF color, int slider, int labelId, int readout) {
    Item texts = Column({Stretch(), Label(labelId, label).Colored(color), Label(readout).Colored(color), Stretch()});
    return Row({VerticalTrack(slider, 111), std::move(texts).Width(46)}).Grow();
}

const DialogResource kDialog(kModule, IDD_COLOR_OFFSET, [] {
    Item horizontal = CompactSliders({
        Across("Red", kRed, IDC_OFFSET_RED_H, IDC_OFFSET_RED_H_LABEL, IDC_OFFSET_RED_H_READOUT),
        Across("Green", kGreen, IDC_OFFSET_GREEN_H, IDC_OFFSET_GREEN_H_LABEL, IDC_OFFSET_GREEN_H_READOUT),
        Across("Blue", kBlue, IDC_OFFSET_BLUE_H, IDC_OFFSET_BLUE_H_LABEL, IDC_OFFSET_BLUE_H_READOUT),
    });
    Item vertical = Row({
        Upright("Red", kRed, IDC_OFFSET_RED_V, IDC_OFFSET_RED_V_LABEL, IDC_OFFSET_RED_V_READOUT),
        Upright("Green", kGreen, IDC_OFFSET_GREEN_V, IDC_OFFSET_GREEN_V_LABEL, IDC_OFFSET_GREEN_V_READOUT),
        Upright("Blue", kBlue, IDC_OFFSET_BLUE_V, IDC_OFFSET_BLUE_V_LABEL, IDC_OFFSET_BLUE_V_READOUT),
    });
    return EffectDialog("Color Offset",
                        Column({Group("Horizontal Offset", horizontal), Group("Vertical Offset", vertical)}));
});

}  // namespace
}  // namespace lumox::fx
