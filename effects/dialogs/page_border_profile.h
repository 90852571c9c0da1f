// The cross-section of the page's border: a curve that gains a point by a double-click with Ctrl, and loses one with
// Shift.
#pragma once

#include "effects/pieces/curve_box.h"

namespace lumox::fx {

class CPageBorderProfile : public CCurveBox {
public:
    // `smooth` is the dialog's member, and `clipboard` the keyframe that Copy Settings fills.
    CPageBorderProfile(CEffectDialogBase& dialog, const int& smooth, KeyframeRecord& clipboard);

    void OnLButtonDblClk(Point point) override;

private:
    KeyframeRecord& m_clipboard;
};

}  // namespace lumox::fx
