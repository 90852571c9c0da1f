#include "effects/dialogs/posterize_dialog.h"

#include <cmath>

#include "platform/base/numeric.h"
#include "resources/fxpanel/posterize.h"

namespace lumox::fx {
namespace {

// From 2 to 256, in small steps at the low end, where one level more shows most.
SliderScale SquareLaw() {
    static constexpr int kOffset = 14;
    return {.lastPosition = 146,
            .toValue = [](int position) { return MulDiv(position + kOffset, position + kOffset, 100); },
            .toPosition = [](int levels) { return Saturate<int>(std::sqrt(levels * 100.0) + 0.5) - kOffset; }};
}

}  // namespace

CPosterizeDialog::CPosterizeDialog(CWnd* parent) : CBoundEffectDialog(IDD_POSTERIZE, parent) {
    Bind(m_levels, &KeyframeRecord::param0, Animated, {.initial = 2, .min = 2, .max = 256})
        .Slider(IDC_POSTERIZE_LEVELS, IDC_POSTERIZE_LEVELS_READOUT, SquareLaw());
    Bind(m_channel, &KeyframeRecord::param9, WholeClip).Combo(IDC_POSTERIZE_CHANNEL);
}

}  // namespace lumox::fx
