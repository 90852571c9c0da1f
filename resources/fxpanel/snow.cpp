/*
 * Lays out the settings of the Snow dialog, which EffectDialog puts in its frame under the title.
 */
#include "resources/fxpanel/snow.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_SNOW, [] {
    // The wind direction is only a readout between two labels: no slider or edit in this column
    // sets IDC_SNOW_DIRECTION.
    Item settings = Column({
        Sliders({{"Heaviness:", IDC_SNOW_HEAVINESS, IDC_SNOW_HEAVINESS_READOUT},
                 {"Distance:", IDC_SNOW_DISTANCE, IDC_SNOW_DISTANCE_READOUT}}),
        Space(4),
        Row({Label("Wind Direction:"), Readout(IDC_SNOW_DIRECTION), Label("degrees")}),
        Space(4),
        Row({Label("Seed"), Edit(IDC_SNOW_SEED).Width(56)}),
    });
    return EffectDialog("SNOW", settings);
});

}  // namespace
}  // namespace lumox::fx
