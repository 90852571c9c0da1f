#include "effects/dialogs/rectangular_polar_dialog.h"

#include "resources/fxpanel/rectangular_polar.h"

namespace lumox::fx {

CRectangularPolarDialog::CRectangularPolarDialog(EffectCode code, CWnd* parent)
    : CBoundEffectDialog(IDD_RECTANGULAR_POLAR, parent),
      m_unwraps(code == EffectCode::RectangularToPolar ? 0 : 1),
      m_circle(*this, m_pole, {.shape = kSmallCrosshair, .radius = &m_radius, .minRadius = 10}),
      m_angleOffset(*this, kPolarAngleOffset, m_angle) {
    BindUnstored(m_unwraps).Radios({IDC_POLAR_TO_POLAR, IDC_POLAR_TO_RECTANGULAR}).OnChange([this] {
        m_effectCode = m_unwraps != 0 ? EffectCode::PolarToRectangular : EffectCode::RectangularToPolar;
    });
    BindPoint(m_pole, &KeyframeRecord::param0, &KeyframeRecord::param1, {16383, 16383},
              {.onSave = Rounding::Nearest, .lowest = 0});
    BindRadius(m_radius, &KeyframeRecord::param2, 8191, {.onSave = Rounding::Nearest});
    Bind(m_angle, &KeyframeRecord::param3, Animated);
}

}  // namespace lumox::fx
