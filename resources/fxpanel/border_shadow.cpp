/*
 * Describes the Border/Shadow dialog. Two border groups and the shadow group stand in a column,
 * and the shadow's offset goes under the preview. Both borders come from one function and differ
 * only in title and ids, so a change of layout there reaches both.
 */
#include "resources/fxpanel/border_shadow.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// The softness is not offered, so its slider takes no room of its own.
Item Border(std::string title, const SliderRow& thickness, const SliderRow& softness, int pickId, int swatchId) {
    // The stack puts both sliders in the same place. The hidden one is still part of the dialog,
    // so its ids remain in use.
    Item sliders = Stack({CompactSliders({thickness}), CompactSliders({softness}).Hidden()});
    return Group(std::move(title), Column({sliders, PickedColor(pickId, "Pick Color", swatchId)}));
}

Item Shadow() {
    // The ends of this slider are marked in words, "min" and "max", next to the readout.
    Item transparency = CompactSliders({{.label = "Transparency",
                                         .slider = IDC_BORDER_SHADOW_TRANSPARENCY,
                                         .readout = IDC_BORDER_SHADOW_TRANSPARENCY_READOUT,
                                         .low = "min",
                                         .high = "max"}});
    return Group("Shadow",
                 Column({transparency, PickedColor(IDC_BORDER_SHADOW_PICK, "Pick Color", IDC_BORDER_SHADOW_SWATCH)}));
}

Item ShadowOffset() {
    // The X row names its fields because it also sets the marks at both ends. The Y row gives just
    // the first three, in the order label, slider, readout, and leaves the rest at their defaults.
    return Group("Shadow Offset", CompactSliders({
                                      {.label = "X :",
                                       .slider = IDC_BORDER_SHADOW_X,
                                       .readout = IDC_BORDER_SHADOW_X_READOUT,
                                       .low = "-",
                                       .high = "+"},
                                      {"Y :", IDC_BORDER_SHADOW_Y, IDC_BORDER_SHADOW_Y_READOUT},
                                  }));
}

// Each border passes its thickness row before its softness row. Swapped, the softness would show
// and the thickness would be hidden.
const DialogResource kDialog(kModule, IDD_BORDER_SHADOW, [] {
    Item outer = Border("Outer Border", {"Thickness", IDC_BORDER_OUTER_THICKNESS, IDC_BORDER_OUTER_THICKNESS_READOUT},
                        {"Softness", IDC_BORDER_OUTER_SOFTNESS, IDC_BORDER_OUTER_SOFTNESS_READOUT},
                        IDC_BORDER_OUTER_PICK, IDC_BORDER_OUTER_SWATCH);
    Item inner = Border("Inner Border", {"Thickness", IDC_BORDER_INNER_THICKNESS, IDC_BORDER_INNER_THICKNESS_READOUT},
                        {"Softness", IDC_BORDER_INNER_SOFTNESS, IDC_BORDER_INNER_SOFTNESS_READOUT},
                        IDC_BORDER_INNER_PICK, IDC_BORDER_INNER_SWATCH);
    return EffectDialog("Border/Shadow", Column({outer, inner, Shadow()}), {.underPreview = ShadowOffset()});
});

}  // namespace
}  // namespace lumox::fx
