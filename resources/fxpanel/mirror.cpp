/*
 * Registers a dialog template whose four radio buttons form a cross, with a label beside each to
 * show the direction.
 */
#include "resources/fxpanel/mirror.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// The text is empty because separate labels in the cross say what each button means.
Item Dot(int id) {
    return Radio(id, "").Width(16).Aligned(Align::Center);
}

const DialogResource kDialog(kModule, IDD_MIRROR, [] {
    Item cross = Column({
        Label("T -> B").Centered(),
        Dot(IDC_MIRROR_TOP),
        Row({
            Label("L -> R").RightAligned().Grow(),
            Dot(IDC_MIRROR_LEFT),
            Space(36),
            Dot(IDC_MIRROR_RIGHT),
            Label("L <- R").Grow(),
        }),
        Dot(IDC_MIRROR_BOTTOM),
        Label("B -> T").Centered(),
    });
    return EffectDialog("Mirror", Group("Flip Orientation", cross));
});

}  // namespace
}  // namespace lumox::fx
