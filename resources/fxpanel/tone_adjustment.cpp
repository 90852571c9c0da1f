#include "resources/fxpanel/tone_adjustment.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// A pixel for each level both ways, so that a point can be dragged to every one of them.
constexpr Size kCurveArea{256, 256};

const DialogResource kDialog(kModule, IDD_TONE_ADJUSTMENT, [] {
    Item choices = Row({
        Label("Channel:"),
        ComboBox(IDC_TONE_CHANNEL, {"All", "Red", "Green", "Blue"}),
        Stretch(),
        Label("Scale:"),
        ComboBox(IDC_TONE_HISTOGRAM_SCALE, {"1 x", "2 x", "4 x", "8 x", "16 x"}),
    });
    return EffectDialog("Tone Adjustment", Column({Placeholder(IDC_TONE_CURVE, kCurveArea).Sized(kCurveArea),
                                                   std::move(choices).Gap(4).Width(kCurveArea.width)}));
});

}  // namespace
}  // namespace lumox::fx
