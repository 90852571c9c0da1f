/*
 * Registers a dialog template with two sliders, each with its own readout, and a checkbox below
 * them, all handed to EffectDialog as the effect's own settings.
 */
#include "resources/fxpanel/lens_reflection.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_LENS_REFLECTION, [] {
    Item sliders = Sliders({
        {"Intensity:", IDC_REFLECTION_INTENSITY, IDC_REFLECTION_INTENSITY_READOUT},
        {"Size:", IDC_REFLECTION_SIZE, IDC_REFLECTION_SIZE_READOUT},
    });
    return EffectDialog("Lens Reflection",
                        Column({sliders, CheckBox(IDC_REFLECTION_ONLY, "View Lens Reflection Only")}).Gap(16));
});

}  // namespace
}  // namespace lumox::fx
