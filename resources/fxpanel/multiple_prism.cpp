/*
 * Registers a dialog template with three sliders above a row that holds a checkbox and a button.
 * The texts -9 and 9 are only the marks at the ends of the middle slider.
 */
#include "resources/fxpanel/multiple_prism.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_MULTIPLE_PRISM, [] {
    Item settings = Column({
        Sliders({{"Surounding Images:", IDC_PRISM_IMAGES, IDC_PRISM_IMAGES_READOUT},
                 {"Rotation Turn:", IDC_PRISM_TURNS, IDC_PRISM_TURNS_READOUT, "", "-9", "9"},
                 {"Image Displacement:", IDC_PRISM_DISPLACEMENT, IDC_PRISM_DISPLACEMENT_READOUT}}),
        Space(4),
        Row({CheckBox(IDC_PRISM_NO_CENTER, "No Center Image"), Stretch(),
             Button(IDC_PRISM_SCREEN_CENTER, "Screen Center")}),
    });
    return EffectDialog("Multiple Prism", settings);
});

}  // namespace
}  // namespace lumox::fx
