/*
 * Registers a dialog template with one slider above a labelled list of colours.
 */
#include "resources/fxpanel/noise_color.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_NOISE_COLOR, [] {
    // Kept apart from the row so that it can be moved in and grow over the width that the label
    // leaves.
    Item colors = ComboBox(IDC_NOISE_COLOR, {"All", "Red", "Green", "Blue", "Magenta", "Yellow", "Cyan"});
    Item settings = Column({
        Sliders({{"Color Variation:", IDC_NOISE_VARIATION, IDC_NOISE_VARIATION_READOUT, "", "min", "max"}}),
        Space(4),
        Row({Label("Color:"), std::move(colors).Grow()}),
    });
    return EffectDialog("Noise Color", settings);
});

}  // namespace
}  // namespace lumox::fx
