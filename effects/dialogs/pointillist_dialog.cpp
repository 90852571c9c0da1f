#include "effects/dialogs/pointillist_dialog.h"

#include "resources/fxpanel/pointillist.h"

namespace lumox::fx {

CPointillistDialog::CPointillistDialog(CWnd* parent) : CBoundEffectDialog(IDD_POINTILLIST, parent) {
    constexpr NumberOptions kSpacing{.initial = 50, .min = 0, .max = 100};
    Bind(m_spacingX, &KeyframeRecord::param0, Animated, kSpacing)
        .Slider(IDC_DOT_SPACING, IDC_DOT_SPACING_READOUT)
        .OnChange([this] { m_spacingY = m_spacingX; });
    Bind(m_spacingY, &KeyframeRecord::param1, Animated, kSpacing);
    Bind(m_dotSize, &KeyframeRecord::param2, Animated, {.initial = 4, .min = 1, .max = 10})
        .Slider(IDC_DOT_SIZE, IDC_DOT_SIZE_READOUT);
}

}  // namespace lumox::fx
