/*
 * Registers a dialog template with one slider above a list of colour channels. The slider's own
 * caption is empty because the group around it is titled.
 */
#include "resources/fxpanel/posterize.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_POSTERIZE, [] {
    Item settings = Column({
        Group("Level", CompactSliders({{"", IDC_POSTERIZE_LEVELS, IDC_POSTERIZE_LEVELS_READOUT, "", "min", "max"}})),
        Space(4),
        Row({Label("Color:"), ComboBox(IDC_POSTERIZE_CHANNEL, {"All", "Red", "Green", "Blue"}).Grow()}),
    });
    return EffectDialog("Posterize", settings);
});

}  // namespace
}  // namespace lumox::fx
