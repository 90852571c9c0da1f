/*
 * Registers a dialog template with one percentage slider, marked at its ends with the words min
 * and max, above two radio buttons for the mode.
 */
#include "resources/fxpanel/mosaic.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_MOSAIC, [] {
    Item settings = Column({
        Sliders({{"Block Size:", IDC_MOSAIC_SIZE, IDC_MOSAIC_SIZE_READOUT, "%", "min", "max"}}),
        Space(4),
        Radio(IDC_MOSAIC_NORMAL, "Normal"),
        Radio(IDC_MOSAIC_SPECIAL, "Mosaic Special"),
    });
    return EffectDialog("Mosaic", settings);
});

}  // namespace
}  // namespace lumox::fx
