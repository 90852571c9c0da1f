// Gradient Wizard: lays a gradient over the picture, along a line on the preview and in the colours of four curves.
#pragma once

#include "effects/dialogs/gradient_curves.h"
#include "effects/dialogs/gradient_line.h"
#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CGradientWizardDialog : public CBoundEffectDialog {
public:
    explicit CGradientWizardDialog(CWnd* parent);

private:
    void BindColors();
    void BindGeometry();
    void UpdateControlStates() override;

    Point m_gradFrom;
    Point m_gradTo;
    int m_repeat = 0;
    int m_alternate = 0;
    int m_fillStyle = 0;
    int m_cycles = 0;
    int m_gradOffset = 0;
    GradientMode m_mode;

    CGradientCurves m_curves{*this, m_mode};
    CGradientLine m_line{*this, m_gradFrom, m_gradTo};
};

}  // namespace lumox::fx
