/*
 * Registers a dialog template with two radio buttons for the direction of the mapping, above a
 * group of angle rows that TurnsAndAngleRows builds from a set of ids.
 */
#include "resources/fxpanel/rectangular_polar.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_RECTANGULAR_POLAR, [] {
    Item mapping = Column(
        {Radio(IDC_POLAR_TO_POLAR, "Rectangular To Polar"), Radio(IDC_POLAR_TO_RECTANGULAR, "Polar To Rectangular")});
    return EffectDialog("Rectangular-Polar", Column({Group("Mapping", mapping),
                                                     Group("Angle Offset", TurnsAndAngleRows(kPolarAngleOffset))}));
});

}  // namespace
}  // namespace lumox::fx
