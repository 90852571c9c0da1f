/*
 * Serves three effects with one dialog template of two sliders. A constant Variant for each effect
 * gives the caption, ranges, labels and storage factor. The constructor uses it to bind the
 * numbers, and OnInitDialog uses it again to fill in the texts. The two steps find the variant
 * separately, from the code passed in and from m_effectCode, so both must name the same effect.
 */
#include "effects/dialogs/noise_diffusion_dialog.h"

#include <optional>

#include "platform/ui/resources.h"
#include "resources/fxpanel/noise_diffusion.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {
namespace {

struct Value {
    NumberOptions number;
    int labelId = 0;
    // The strings under the ends of the slider.
    std::optional<int> lowId;
    // An empty id leaves the text that the control already has.
    std::optional<int> highId;
};

struct Variant {
    int captionId = 0;
    // How many stored units make one slider unit; 1 stores the number as shown.
    int storedTimes = 1;
    Value first;
    Value second;
};

// The initial values are in stored units and the limits in slider units, so 1000 with a factor of
// 100 starts the slider at 10.
constexpr Variant kNoiseDiffusion{
    .captionId = IDS_NOISE_DIFFUSION,
    .storedTimes = 100,
    .first = {{.initial = 1000, .min = 0, .max = 100}, IDS_NOISE_DENSITY, IDS_MIN, IDS_MAX},
    .second = {{.initial = 1000, .min = 0, .max = 100}, IDS_DIFFUSION_DISTANCE, IDS_MIN, IDS_MAX},
};
constexpr Variant kHueAndSaturation{
    .captionId = IDS_HUE_AND_SATURATION,
    .first = {{.min = -100, .max = 100}, IDS_HUE_SATURATION_LABEL, IDS_MIN, IDS_MAX},
    .second = {{.min = -180, .max = 180, .step = 5}, IDS_HUE_ROTATION, {}, {}},
};
constexpr Variant kBlackWhiteBalance{
    .captionId = IDS_BLACK_WHITE_BALANCE,
    .first = {{.initial = 75, .min = 0, .max = 100}, IDS_WHITE_BALANCE, IDS_WHITER, {}},
    .second = {{.initial = 25, .min = 0, .max = 100}, IDS_BLACK_BALANCE, {}, IDS_BLACKER},
};

// A code that is neither of the two named here gets the Noise Diffusion variant.
const Variant& VariantOf(EffectCode code) {
    if (code == EffectCode::HueAndSaturation) return kHueAndSaturation;
    return code == EffectCode::BlackWhiteBalance ? kBlackWhiteBalance : kNoiseDiffusion;
}

void ShowTexts(const CDialog& dialog, const Value& value, int labelId, int lowId, int highId) {
    dialog.SetDlgItemText(labelId, LoadString(value.labelId));
    if (value.lowId) dialog.SetDlgItemText(lowId, LoadString(*value.lowId));
    if (value.highId) dialog.SetDlgItemText(highId, LoadString(*value.highId));
}

}  // namespace

CNoiseDiffusionDialog::CNoiseDiffusionDialog(EffectCode code, CWnd* parent)
    : CBoundEffectDialog(IDD_NOISE_DIFFUSION, parent) {
    const Variant& variant = VariantOf(code);
    Bind(m_value1, &KeyframeRecord::param0, Animated, variant.first.number)
        .Stored(Storage::Times(variant.storedTimes))
        .Slider(IDC_DIFFUSION_VALUE1, IDC_DIFFUSION_VALUE1_READOUT);
    Bind(m_value2, &KeyframeRecord::param1, Animated, variant.second.number)
        .Stored(Storage::Times(variant.storedTimes))
        .Slider(IDC_DIFFUSION_VALUE2, IDC_DIFFUSION_VALUE2_READOUT);
    // This is bound for all three effects, although the box is shown for one.
    Bind(m_shiftColors, &KeyframeRecord::param2, WholeClip).Check(IDC_DIFFUSION_SHIFT_COLORS);
}

void CNoiseDiffusionDialog::OnInitDialog() {
    // The texts wait until here because the controls do not exist before the window does.
    CBoundEffectDialog::OnInitDialog();
    const Variant& variant = VariantOf(m_effectCode);
    SetWindowText(LoadString(variant.captionId));
    ShowTexts(*this, variant.first, IDC_DIFFUSION_VALUE1_LABEL, IDC_DIFFUSION_VALUE1_LOW, IDC_DIFFUSION_VALUE1_HIGH);
    ShowTexts(*this, variant.second, IDC_DIFFUSION_VALUE2_LABEL, IDC_DIFFUSION_VALUE2_LOW, IDC_DIFFUSION_VALUE2_HIGH);
    if (m_effectCode == EffectCode::HueAndSaturation) SetDlgItemText(IDC_DIFFUSION_VALUE2_UNIT, "°");
    ShowDlgItems({IDC_DIFFUSION_SHIFT_COLORS}, m_effectCode == EffectCode::NoiseDiffusion);
}

}  // namespace lumox::fx
