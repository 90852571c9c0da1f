// The Gradient Wizard's curves for three colour channels and for transparency, with the ramp that they make and the
// buttons that set the colours at its ends.
#pragma once

#include "effects/dialogs/gradient_colors.h"
#include "effects/pieces/curve_box.h"

namespace lumox::fx {

// The dialog's members that the curves follow. The dialog refreshes the curves when it changes one.
struct GradientMode {
    int colourModel = 0;
    int smooth = 0;
    int transparencyOnly = 0;
};

class CGradientCurves : public CCurveBox {
public:
    CGradientCurves(CEffectDialogBase& dialog, const GradientMode& mode);

    void Refresh() override;
    void Paint(CDC& dc) override;
    bool OnCommand(Command command) override;

private:
    std::vector<size_t> DrawingOrder() const override;
    std::vector<size_t> GrabbingOrder() const override;

    ColorModel Model() const { return ToColorModel(m_mode.colourModel); }
    // Of each column, left to right.
    std::vector<int> Levels(size_t curve);
    void PaintRamp(CDC& dc);
    ChannelLevels EndLevels(CurveEnd end);
    void SetEndLevels(CurveEnd end, const ChannelLevels& levels);
    void ChooseEndColor(CurveEnd end);

    const GradientMode& m_mode;
};

}  // namespace lumox::fx
