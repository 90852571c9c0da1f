#include "resources/fxpanel/flip.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_FLIP, [] {
    Item orientations = Column({
        Radio(IDC_FLIP_HORIZONTAL, "Horizontal"),
        Radio(IDC_FLIP_VERTICAL, "Vertical"),
        Radio(IDC_FLIP_BOTH, "Horizontal and Vertical"),
    });
    return EffectDialog("Flip", Group("Flip Orientation", orientations));
});

}  // namespace
}  // namespace lumox::fx
