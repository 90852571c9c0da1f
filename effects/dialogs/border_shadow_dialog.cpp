/*
 * Ties the levels and colours of two borders and a shadow to keyframe fields. The constructor
 * gives each swatch a colour member and each picker its swatch, then BindBorders and BindShadow
 * bind those same members, all as Animated.
 */
#include "effects/dialogs/border_shadow_dialog.h"

#include "resources/fxpanel/border_shadow.h"

namespace lumox::fx {
namespace {

// Shared by four sliders. Inner softness starts at 100 and the shadow offsets go below zero, so
// those spell out their own options.
constexpr NumberOptions kLevel{.initial = 50, .min = 0, .max = 100};

}  // namespace

CBorderShadowDialog::CBorderShadowDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_BORDER_SHADOW, parent),
      m_outerSwatch(*this, IDC_BORDER_OUTER_SWATCH, m_outer.color),
      m_innerSwatch(*this, IDC_BORDER_INNER_SWATCH, m_inner.color),
      m_shadowSwatch(*this, IDC_BORDER_SHADOW_SWATCH, m_shadowColor),
      m_outerPick(*this, IDC_BORDER_OUTER_PICK, m_outerSwatch),
      m_innerPick(*this, IDC_BORDER_INNER_PICK, m_innerSwatch),
      m_shadowPick(*this, IDC_BORDER_SHADOW_PICK, m_shadowSwatch) {
    BindBorders();
    BindShadow();
}

// Each value needs a field to itself: the inner border has param3 and param4, the outer param7 and
// param8, and the shadow param0 to param2.
void CBorderShadowDialog::BindBorders() {
    Bind(m_outer.thickness, &KeyframeRecord::param7, Animated, kLevel)
        .Slider(IDC_BORDER_OUTER_THICKNESS, IDC_BORDER_OUTER_THICKNESS_READOUT);
    Bind(m_outer.softness, &KeyframeRecord::param8, Animated, kLevel)
        .Slider(IDC_BORDER_OUTER_SOFTNESS, IDC_BORDER_OUTER_SOFTNESS_READOUT);
    Bind(m_outer.color, &KeyframeRecord::color1, Animated, kYellow);

    Bind(m_inner.thickness, &KeyframeRecord::param3, Animated, kLevel)
        .Slider(IDC_BORDER_INNER_THICKNESS, IDC_BORDER_INNER_THICKNESS_READOUT);
    Bind(m_inner.softness, &KeyframeRecord::param4, Animated, {.initial = 100, .min = 0, .max = 100})
        .Slider(IDC_BORDER_INNER_SOFTNESS, IDC_BORDER_INNER_SOFTNESS_READOUT);
    Bind(m_inner.color, &KeyframeRecord::color2, Animated, kBlue);
}

void CBorderShadowDialog::BindShadow() {
    Bind(m_shadowTransparency, &KeyframeRecord::param0, Animated, kLevel)
        .Stored(Storage::Complement(100))
        .Slider(IDC_BORDER_SHADOW_TRANSPARENCY, IDC_BORDER_SHADOW_TRANSPARENCY_READOUT);
    Bind(m_shadowOffset.x, &KeyframeRecord::param1, Animated, {.initial = 50, .min = -100, .max = 100})
        .Slider(IDC_BORDER_SHADOW_X, IDC_BORDER_SHADOW_X_READOUT);
    Bind(m_shadowOffset.y, &KeyframeRecord::param2, Animated, {.initial = -50, .min = -100, .max = 100})
        .Slider(IDC_BORDER_SHADOW_Y, IDC_BORDER_SHADOW_Y_READOUT);
    Bind(m_shadowColor, &KeyframeRecord::color3, Animated, kBlack);
}

}  // namespace lumox::fx
