/*
 * Lets the user shape three channel curves and a transparency curve, and paints the ramp of
 * colours that they make. For each pixel column of the ramp, the curves are sampled and their
 * three levels become one colour under the current model. The end buttons go the other way: a
 * chosen colour is split into levels, which become the heights of the curves' end points. The
 * model and the transparency flag are read through a reference to the dialog's own members, so a
 * change there shows only after Refresh.
 */
#include "effects/dialogs/gradient_curves.h"

#include <algorithm>

#include "effects/framework/effect_dialog_base.h"
#include "platform/ui/desktop.h"
#include "resources/fxpanel/gradient_wizard.h"

namespace lumox::fx {
namespace {

// The three channels come first.
constexpr size_t kChannels = 3;
constexpr size_t kTransparency = 3;

// Each list starts with the number of points and goes on with a position and a height for each, so
// the second curve is level at 50. All four curves share table3.
constexpr CurveDefinition kCurves[] = {
    {&ColorTables::table3, 0, {5, 0, 0, 25, 25, 50, 50, 75, 75, 100, 100}, kRed, CurveMarker::Diamond},
    {&ColorTables::table3, 50, {5, 0, 50, 25, 50, 50, 50, 75, 50, 100, 50}, kGreen, CurveMarker::Circle},
    {&ColorTables::table3, 100, {5, 0, 100, 25, 75, 50, 50, 75, 25, 100, 0}, kBlue, CurveMarker::Triangle},
    {&ColorTables::table3, 150, {5, 0, 75, 25, 100, 50, 100, 75, 100, 100, 75}, kBlack, CurveMarker::Square},
};
constexpr std::array<COLORREF, kChannels> kCmyPens = {kCyan, kMagenta, kYellow};

}  // namespace

CGradientCurves::CGradientCurves(CEffectDialogBase& dialog, const GradientMode& mode)
    : CCurveBox(dialog, IDC_GRADIENT_CURVES, mode.smooth, kCurves), m_mode(mode) {}

// The colour channels come in the reverse of GrabbingOrder: where they overlap, channel 0 is
// painted over the other two and is also the first to be grabbed.
std::vector<size_t> CGradientCurves::DrawingOrder() const {
    if (m_mode.transparencyOnly) return {kTransparency};
    return {2, 1, 0, kTransparency};
}

std::vector<size_t> CGradientCurves::GrabbingOrder() const {
    if (m_mode.transparencyOnly) return {kTransparency};
    return {0, 1, 2, kTransparency};
}

void CGradientCurves::Refresh() {
    for (size_t i = 0; i < kChannels; ++i) {
        Curve(i).SetPenColour(Model() == ColorModel::Cmy ? kCmyPens[i] : kCurves[i].color);
    }
    CCurveBox::Refresh();
    m_dialog.InvalidateRect(m_dialog.GetDlgItemRect(IDC_GRADIENT_RAMP), false);
}

void CGradientCurves::Paint(CDC& dc) {
    CCurveBox::Paint(dc);
    PaintRamp(dc);
}

std::vector<int> CGradientCurves::Levels(size_t curve) {
    std::vector<int> levels = Curve(curve).SampleToPercent();
    // A sample beyond either limit would break the range that ChannelLevels has to keep.
    for (int& level : levels) level = std::clamp(level, 0, 100);
    return levels;
}

// The ramp is as wide as the box. The transparency alone shows as grey.
void CGradientCurves::PaintRamp(CDC& dc) {
    const bool grey = m_mode.transparencyOnly != 0;
    std::array<std::vector<int>, kChannels> channels;
    // With transparency alone, all three channels take the same curve, so a height of 40 becomes
    // the RGB grey {40, 40, 40}, whatever model is set.
    for (size_t i = 0; i < kChannels; ++i) channels[i] = Levels(grey ? kTransparency : i);

    const Rect ramp = m_dialog.GetDlgItemRect(IDC_GRADIENT_RAMP);
    for (int x = ramp.left; x < ramp.right; ++x) {
        const auto column = static_cast<size_t>(x - ramp.left);
        const ChannelLevels levels = {channels[0].at(column), channels[1].at(column), channels[2].at(column)};
        dc.FillRect({x, ramp.top, x + 1, ramp.bottom}, LevelsToRampColor(grey ? ColorModel::Rgb : Model(), levels));
    }
}

bool CGradientCurves::OnCommand(Command command) {
    if (command == Clicked(IDC_GRADIENT_FROM_COLOR)) {
        ChooseEndColor(CurveEnd::First);
    } else if (command == Clicked(IDC_GRADIENT_TO_COLOR)) {
        ChooseEndColor(CurveEnd::Last);
    } else if (command == Clicked(IDC_GRADIENT_SAME_COLOR)) {
        SetEndLevels(CurveEnd::Last, EndLevels(CurveEnd::First));
    } else {
        return false;
    }
    return true;
}

ChannelLevels CGradientCurves::EndLevels(CurveEnd end) {
    return {Curve(0).EndHeight(end), Curve(1).EndHeight(end), Curve(2).EndHeight(end)};
}

void CGradientCurves::SetEndLevels(CurveEnd end, const ChannelLevels& levels) {
    for (size_t i = 0; i < kChannels; ++i) Curve(i).SetEndHeight(end, levels[i]);
    m_dialog.StoreChange();
    Refresh();
}

void CGradientCurves::ChooseEndColor(CurveEnd end) {
    const COLORREF initial = LevelsToColor(Model(), EndLevels(end));
    // Both conversions truncate, so taking the same colour back would lower the curves on every visit.
    const COLORREF chosen = ChooseColor(initial).value_or(initial);
    // When ChooseColor returns nothing, the initial colour stands in for it, so that case stores
    // nothing either.
    if (chosen != initial) SetEndLevels(end, ColorToLevels(Model(), chosen));
}

}  // namespace lumox::fx
