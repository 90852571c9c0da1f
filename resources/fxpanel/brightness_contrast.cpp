/*
 * Describes the Brightness and Contrast dialog: a choice of channel above two sliders, each with
 * its readout.
 */
#include "resources/fxpanel/brightness_contrast.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_BRIGHTNESS_CONTRAST, [] {
    // One channel box stands above both sliders, with a little extra room to set it apart.
    Item settings = Column({
        Row({Label("Channel:"), ComboBox(IDC_BRIGHTNESS_CHANNEL, {"All", "Red", "Green", "Blue"}).Grow()}),
        Space(4),
        Sliders({
            {"Brightness:", IDC_BRIGHTNESS, IDC_BRIGHTNESS_READOUT},
            {"Contrast:", IDC_CONTRAST, IDC_CONTRAST_READOUT},
        }),
    });
    return EffectDialog("Brightness and Contrast", settings);
});

}  // namespace
}  // namespace lumox::fx
