/*
 * Lays out the Start Field dialog: two sliders with readouts, and under them a seed to type, all
 * in the frame from EffectDialog.
 */
#include "resources/fxpanel/start_field.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_START_FIELD, [] {
    // Both sliders go to one Sliders call, which takes them as rows of one block.
    Item settings = Column({
        Sliders({{"Density:", IDC_START_FIELD_DENSITY, IDC_START_FIELD_DENSITY_READOUT},
                 {"Speed:", IDC_START_FIELD_SPEED, IDC_START_FIELD_SPEED_READOUT}}),
        Space(4),
        Row({Label("Seed:"), Edit(IDC_START_FIELD_SEED).Width(56)}),
    });
    return EffectDialog("Start Field", settings);
});

}  // namespace
}  // namespace lumox::fx
