#include "resources/fxpanel/emboss.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_EMBOSS, [] {
    Item vertical = Row({Label("Vertical:").Grow(), Readout(IDC_EMBOSS_VERTICAL_READOUT), Label("Pixels")}).Gap(3);
    Item horizontal = Sliders({{"Horizontal:", IDC_EMBOSS_HORIZONTAL, IDC_EMBOSS_HORIZONTAL_READOUT, "Pixels"}});
    Item offset = Row({
        VerticalTrack(IDC_EMBOSS_VERTICAL, 150),
        Column({std::move(vertical), Stretch(), std::move(horizontal)}).Grow(),
    });
    Item settings = Column({
        Group("Offset", std::move(offset).Gap(10)),
        Space(4),
        PickedColor(IDC_EMBOSS_PICK_COLOR, "Pick Base Color", IDC_EMBOSS_SWATCH),
    });
    return EffectDialog("Emboss", settings);
});

}  // namespace
}  // namespace lumox::fx
