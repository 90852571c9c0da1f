/*
 * Adds the settings of one shell to those that CFireworkDialog binds: its start, opacity,
 * rotation, place, size and two colours. Centre and size have no sliders and are changed through
 * m_burst on the picture. The rotation sliders depend on the style that the base class holds.
 */
#include "effects/dialogs/firework_single_dialog.h"

#include "resources/fxpanel/firework.h"

namespace lumox::fx {

CFireworkSingleDialog::CFireworkSingleDialog(CWnd* parent)
    : CFireworkDialog(IDD_FIREWORK_SINGLE, parent),
      m_startSwatch(*this, IDC_FIREWORK_START_COLOR, m_startColor),
      m_endSwatch(*this, IDC_FIREWORK_END_COLOR, m_endColor) {
    constexpr NumberOptions kDegrees{.min = -180, .max = 180};
    // The automated dialog keeps its density in param2 and its brightness in param4, so the effect
    // code must be known before these fields are read.
    BindPercent(m_startingTime, &KeyframeRecord::param2, kHalf)
        .Slider(IDC_FIREWORK_START_TIME, IDC_FIREWORK_START_TIME_READOUT);
    BindPercent(m_opacity, &KeyframeRecord::param4, kHalf).Slider(IDC_FIREWORK_OPACITY, IDC_FIREWORK_OPACITY_READOUT);
    Bind(m_rotationX, &ColorTables::word1, Animated, kDegrees)
        .Slider(IDC_FIREWORK_ROTATION_X, IDC_FIREWORK_ROTATION_X_READOUT);
    Bind(m_rotationY, &ColorTables::word2, Animated, kDegrees)
        .Slider(IDC_FIREWORK_ROTATION_Y, IDC_FIREWORK_ROTATION_Y_READOUT);
    Bind(m_rotationZ, &ColorTables::word3, Animated, kDegrees)
        .Slider(IDC_FIREWORK_ROTATION_Z, IDC_FIREWORK_ROTATION_Z_READOUT);
    BindPercent(m_centre.x, &ColorTables::word4, kSixtyPercent);
    BindPercent(m_centre.y, &ColorTables::word5, kSixtyPercent);
    BindPercent(m_size, &ColorTables::word6, kHalf);
    Bind(m_startColor, &KeyframeRecord::color1, Animated, kMagenta);
    Bind(m_endColor, &KeyframeRecord::color2, Animated, kYellow);
}

void CFireworkSingleDialog::UpdateControlStates() {
    // Only a ring has a visible tilt, so the three angles are disabled for the other styles.
    EnableDlgItems({IDC_FIREWORK_ROTATION_X, IDC_FIREWORK_ROTATION_X_READOUT, IDC_FIREWORK_ROTATION_Y,
                    IDC_FIREWORK_ROTATION_Y_READOUT, IDC_FIREWORK_ROTATION_Z, IDC_FIREWORK_ROTATION_Z_READOUT},
                   IsRing());
}

}  // namespace lumox::fx
