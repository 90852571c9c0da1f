#include "resources/fxpanel/explosion.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

Item AxisButton(int id) {
    return Button(id, "").Width(36);
}

const DialogResource kDialog(kModule, IDD_EXPLOSION, [] {
    Item settings = Column({
        CompactSliders({{"Average Rotation:", IDC_EXPLOSION_ROTATION, IDC_EXPLOSION_ROTATION_READOUT},
                        {"Speed Variation:", IDC_EXPLOSION_SPEED, IDC_EXPLOSION_SPEED_READOUT},
                        {"Phase:", IDC_EXPLOSION_PHASE, IDC_EXPLOSION_PHASE_READOUT, "", "start", "end"}}),
        Grid({
            {Label("Rotation"), AxisButton(IDC_EXPLOSION_ROTATION_X), AxisButton(IDC_EXPLOSION_ROTATION_Y),
             AxisButton(IDC_EXPLOSION_ROTATION_Z), Button(IDC_EXPLOSION_2D_ONLY, "2D Only").Grow()},
            {Label("Motion"), AxisButton(IDC_EXPLOSION_MOTION_X), AxisButton(IDC_EXPLOSION_MOTION_Y),
             AxisButton(IDC_EXPLOSION_MOTION_Z), Button(IDC_EXPLOSION_3D_ONLY, "3D Only").Grow()},
        }),
        Group("Blast Z Direction",
              Column({Radio(IDC_EXPLOSION_TOWARD, "Toward Screen"), Radio(IDC_EXPLOSION_AWAY, "Away from Screen"),
                      Radio(IDC_EXPLOSION_EITHER_WAY, "Random")})),
        Row({CheckBox(IDC_EXPLOSION_ANTIALIASING, "Antialiasing"), CheckBox(IDC_EXPLOSION_RANDOM, "Random").Hidden(),
             Stretch(), Label("Seed"), Edit(IDC_EXPLOSION_SEED).Width(56)}),
    });
    return EffectDialog("Explosion", settings,
                        {.underPreview = Group("Fragmentation Map",
                                               FileChoice(IDC_EXPLOSION_FILE, "File...", IDC_EXPLOSION_FILE_NAME))});
});

}  // namespace
}  // namespace lumox::fx
