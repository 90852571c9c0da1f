#include "resources/fxpanel/gradient_wizard.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// Whole pixels to a percent, so that a point can be put on every value that a keyframe can hold.
constexpr Size kCurveBox{300, 200};

Item Colors() {
    Item model = Row({Label("Color Model:"), ComboBox(IDC_GRADIENT_MODEL, {"RGB", "HSV", "CMY"}).Width(80), Stretch(),
                      CheckBox(IDC_GRADIENT_SMOOTH, "Curve")});
    Item ends =
        Row({Button(IDC_GRADIENT_FROM_COLOR, "Fm Color"), Stretch(), Button(IDC_GRADIENT_SAME_COLOR, "=").Width(40),
             Stretch(), Button(IDC_GRADIENT_TO_COLOR, "To Color")});
    return Column({std::move(model), Frame(IDC_GRADIENT_CURVES, kCurveBox),
                   Frame(IDC_GRADIENT_RAMP, {kCurveBox.width, 32}), std::move(ends)})
        .Gap(8);
}

Item Fill() {
    return Row({Label("Fill Style:"), ComboBox(IDC_GRADIENT_FILL_STYLE, {"Linear"}).Width(80), Stretch(),
                CheckBox(IDC_GRADIENT_TRANSPARENCY_ONLY, "Transparency Only")});
}

Item Cycle() {
    Item sliders = CompactSliders({
        {.label = "Number of Cycles:",
         .slider = IDC_GRADIENT_CYCLES,
         .readout = IDC_GRADIENT_CYCLES_READOUT,
         .labelId = IDC_GRADIENT_CYCLES_LABEL},
        {.label = "Offset", .slider = IDC_GRADIENT_OFFSET, .readout = IDC_GRADIENT_OFFSET_READOUT, .unit = "%"},
    });
    return Group("Gradient Cycle:",
                 Column({CheckBox(IDC_GRADIENT_REPEAT, "Repeat Gradient Forever"),
                         CheckBox(IDC_GRADIENT_ALTERNATE, "Alternate Direction Every Cycle"), std::move(sliders)}));
}

const DialogResource kDialog(kModule, IDD_GRADIENT, [] {
    return EffectDialog("Gradient Wizard", Column({Colors(), Fill()}).Gap(16).Width(kCurveBox.width),
                        {.underPreview = Cycle()});
});

}  // namespace
}  // namespace lumox::fx
