#include "resources/fxpanel/firework.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

Item StyleAndSeed() {
    return Row({Label("Style:"), ComboBox(IDC_FIREWORK_STYLE, {"Ring", "Spherical", "Random"}), Stretch(),
                Label("Seed:"), Edit(IDC_FIREWORK_SEED).Width(56)});
}

const DialogResource kAutomated(kModule, IDD_FIREWORK_AUTOMATED, [] {
    Item settings = Column({
        StyleAndSeed(),
        CompactSliders({{"Density:", IDC_FIREWORK_DENSITY, IDC_FIREWORK_DENSITY_READOUT},
                        {"Decay:", IDC_FIREWORK_DECAY, IDC_FIREWORK_DECAY_READOUT},
                        {"Brightness:", IDC_FIREWORK_BRIGHTNESS, IDC_FIREWORK_BRIGHTNESS_READOUT},
                        {"Length of Trail:", IDC_FIREWORK_TRAIL_LENGTH, IDC_FIREWORK_TRAIL_LENGTH_READOUT},
                        {"Trail Quality:", IDC_FIREWORK_TRAIL_QUALITY, IDC_FIREWORK_TRAIL_QUALITY_READOUT},
                        {"Color Variation:", IDC_FIREWORK_COLOR_VARIATION, IDC_FIREWORK_COLOR_VARIATION_READOUT}}),
        CheckBox(IDC_FIREWORK_RANDOM_COLOR, "Random Color"),
        Row({CheckBox(IDC_FIREWORK_SIMULTANEOUS, "Simultaneous Fire:"), Track(IDC_FIREWORK_SHELLS).Grow(),
             Readout(IDC_FIREWORK_SHELLS_READOUT)}),
    });
    return EffectDialog("Firework-Automated", settings);
});

const DialogResource kSingle(kModule, IDD_FIREWORK_SINGLE, [] {
    Item settings = Column({
        StyleAndSeed(),
        CompactSliders({{"Starting Time:", IDC_FIREWORK_START_TIME, IDC_FIREWORK_START_TIME_READOUT},
                        {"Decay:", IDC_FIREWORK_DECAY, IDC_FIREWORK_DECAY_READOUT},
                        {"Opacity:", IDC_FIREWORK_OPACITY, IDC_FIREWORK_OPACITY_READOUT},
                        {"Length of Trail:", IDC_FIREWORK_TRAIL_LENGTH, IDC_FIREWORK_TRAIL_LENGTH_READOUT},
                        {"Trail Quality:", IDC_FIREWORK_TRAIL_QUALITY, IDC_FIREWORK_TRAIL_QUALITY_READOUT}}),
        Group("3D Rotation (Ring Style)",
              CompactSliders({{"X:", IDC_FIREWORK_ROTATION_X, IDC_FIREWORK_ROTATION_X_READOUT},
                              {"Y:", IDC_FIREWORK_ROTATION_Y, IDC_FIREWORK_ROTATION_Y_READOUT},
                              {"Z:", IDC_FIREWORK_ROTATION_Z, IDC_FIREWORK_ROTATION_Z_READOUT}})),
    });
    Item colors = Row({Label("Starting Color"), Swatch(IDC_FIREWORK_START_COLOR), Stretch(), Label("Ending Color"),
                       Swatch(IDC_FIREWORK_END_COLOR)});
    return EffectDialog("Firework-Single", settings, {.underPreview = colors});
});

}  // namespace
}  // namespace lumox::fx
