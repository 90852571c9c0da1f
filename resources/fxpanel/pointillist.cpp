/*
 * Registers a dialog template with two sliders, both marked min and max at their ends; only the
 * spacing is shown with a percent sign.
 */
#include "resources/fxpanel/pointillist.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_POINTILLIST, [] {
    Item settings = Sliders({
        {"Dot Spacing:", IDC_DOT_SPACING, IDC_DOT_SPACING_READOUT, "%", "min", "max"},
        {"Dot Size:", IDC_DOT_SIZE, IDC_DOT_SIZE_READOUT, "", "min", "max"},
    });
    return EffectDialog("Pointillist", settings);
});

}  // namespace
}  // namespace lumox::fx
