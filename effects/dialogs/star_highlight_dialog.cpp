#include "effects/dialogs/star_highlight_dialog.h"

#include <cmath>

#include "platform/base/numeric.h"
#include "resources/fxpanel/star_highlight.h"

namespace lumox::fx {
namespace {

// The effect holds every measure in 1/16383: of the picture, of the full level, or of a turn.
constexpr Fraction kOnPicture{.unit = 16383, .lowest = 0, .highest = 16383};
constexpr float kWordsPerPercent = 163.83F;
constexpr float kWordsPerDegree = 45.508335F;

// Saving adds a half and truncates, which is not the nearest word for a negative angle. Loading does round to the
// nearest, or such an angle would come back a degree short.
Storage Scaled(double wordsPerUnit) {
    return {.toValue = [=](int word) { return Saturate<int>(std::round(word / wordsPerUnit)); },
            .toWord = [=](int value) { return Saturate<int>(value * wordsPerUnit + 0.5); }};
}

}  // namespace

CStarHighlightDialog::CStarHighlightDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_STAR_HIGHLIGHT, parent),
      m_marker(*this, m_centre, {.shape = kSmallCrosshair, .radius = &m_radius}) {
    constexpr NumberOptions kLevel{.initial = 4095, .min = 0, .max = 100};
    BindPoint(m_centre, &KeyframeRecord::param0, &KeyframeRecord::param1, {8191, 8191}, kOnPicture);
    BindRadius(m_radius, &KeyframeRecord::param2, 1023, kOnPicture);
    Bind(m_arms, &KeyframeRecord::param3, Animated, {.initial = 4, .min = 1, .max = 10})
        .Slider(IDC_STAR_HIGHLIGHT_ARMS, IDC_STAR_HIGHLIGHT_ARMS_READOUT, SliderScale::Linear(2, 10));
    Bind(m_intensity, &KeyframeRecord::param4, Animated, kLevel)
        .Stored(Scaled(kWordsPerPercent))
        .Slider(IDC_STAR_HIGHLIGHT_INTENSITY, IDC_STAR_HIGHLIGHT_INTENSITY_READOUT);
    Bind(m_thickness, &KeyframeRecord::param5, Animated, kLevel)
        .Stored(Scaled(kWordsPerPercent))
        .Slider(IDC_STAR_HIGHLIGHT_THICKNESS, IDC_STAR_HIGHLIGHT_THICKNESS_READOUT);
    Bind(m_angle, &ColorTables::word0, Animated, {.min = -180, .max = 180, .step = 5})
        .Stored(Scaled(kWordsPerDegree))
        .Slider(IDC_STAR_HIGHLIGHT_ANGLE, IDC_STAR_HIGHLIGHT_ANGLE_READOUT);
}

}  // namespace lumox::fx
