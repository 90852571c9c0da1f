// Tone Adjustment: maps the levels of each channel, and of all three together, through curves that the user drags.
#pragma once

#include "effects/dialogs/tone_curve_box.h"
#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CToneAdjustmentDialog : public CBoundEffectDialog {
public:
    explicit CToneAdjustmentDialog(CWnd* parent);

private:
    void BindToneTable(ToneChannel channel, Table256* ColorTables::*slot);
    void OnClipRendered() override { m_curveBox.Refresh(); }

    int m_channel = AllChannels;
    int m_histScale = 0;

    CToneCurveBox m_curveBox;
};

}  // namespace lumox::fx
