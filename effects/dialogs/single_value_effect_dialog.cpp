#include "effects/dialogs/single_value_effect_dialog.h"

#include "platform/ui/resources.h"
#include "resources/fxpanel/shared.h"
#include "resources/fxpanel/single_value_effect.h"

namespace lumox::fx {
namespace {

struct Variant {
    int captionId;
    int labelId;
    int max;
    int initial;
    int lowId = IDS_MIN;
    int highId = IDS_MAX;
};

Variant VariantOf(EffectCode code) {
    switch (code) {
        case EffectCode::BinaryColor: return {IDS_BINARY_COLOR, IDS_THRESHOLD, 255, 128, IDS_ALL_WHITE, IDS_ALL_BLACK};
        case EffectCode::Sharpen: return {IDS_SHARPEN, IDS_LEVEL, 100, 50};
        case EffectCode::Smoothen: return {IDS_SMOOTHEN, IDS_LEVEL, 100, 50};
        case EffectCode::Crystallize: return {IDS_CRYSTALLIZE, IDS_CELL_SIZE, 100, 25};
        default: return {IDS_SOLARIZE, IDS_SOLARIZE_LEVEL, 255, 50};
    }
}

}  // namespace

CSingleValueEffectDialog::CSingleValueEffectDialog(EffectCode code, CWnd* parent)
    : CBoundEffectDialog(IDD_SINGLE_VALUE, parent) {
    const Variant variant = VariantOf(code);
    Bind(m_value, &KeyframeRecord::param0, Animated, {.initial = variant.initial, .min = 0, .max = variant.max})
        .Slider(IDC_SINGLE_VALUE, IDC_SINGLE_VALUE_READOUT);
}

void CSingleValueEffectDialog::OnInitDialog() {
    CBoundEffectDialog::OnInitDialog();
    const Variant variant = VariantOf(m_effectCode);
    SetWindowText(LoadString(variant.captionId));
    SetDlgItemText(IDC_SINGLE_VALUE_LABEL, LoadString(variant.labelId));
    SetDlgItemText(IDC_SINGLE_VALUE_LOW, LoadString(variant.lowId));
    SetDlgItemText(IDC_SINGLE_VALUE_HIGH, LoadString(variant.highId));
}

}  // namespace lumox::fx
