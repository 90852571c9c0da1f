/*
 * Binds the transparency settings to keyframe fields and enables just the controls that the chosen
 * style has a use for. UseOf is the one place that knows what a style needs: UpdateControlStates
 * reads the enabled groups from it, and OnFile the title of the file dialog. A new style therefore
 * needs its own case there, or it is treated like Uniform.
 */
#include "effects/dialogs/transparency_dialog.h"

#include <optional>

#include "platform/ui/resources.h"
#include "resources/fxpanel/transparency.h"

namespace lumox::fx {
namespace {

// The list offers the first three; the others come only from stored keyframes.
enum Style : int { Uniform, ColorKey, AlphaChannel, Difference, ColorKeyOnFile };

// Which of the settings a style has a use for.
struct StyleUse {
    bool reverse = true;
    bool transparency = true;
    bool tolerance = false;
    bool keyColor = false;
    // Does two jobs: it is the title for choosing the file, and its absence means that the style
    // takes no file.
    std::optional<int> fileTitleId;
};

// Each case names only what differs from the defaults in StyleUse. ColorKey, for example, ends up
// with reverse, transparency, tolerance and key colour, but no file. Uniform and unknown numbers
// share the last case, which leaves the transparency level alone in use.
StyleUse UseOf(int style) {
    switch (style) {
        case ColorKey: return {.tolerance = true, .keyColor = true};
        case AlphaChannel: return {.transparency = false, .fileTitleId = IDS_PICK_ALPHA_CHANNEL};
        case Difference: return {.tolerance = true, .fileTitleId = IDS_PICK_DIFFERENCE};
        case ColorKeyOnFile: return {.tolerance = true, .keyColor = true, .fileTitleId = IDS_PICK_COLOR_KEYING};
        default: return {.reverse = false};
    }
}

}  // namespace

// Members are built in the order of their declaration, whatever the order here. The eyedropper is
// given the swatch, so m_swatch has to stay declared ahead of m_pick.
CTransparencyDialog::CTransparencyDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_TRANSPARENCY, parent),
      m_swatch(*this, IDC_TRANSPARENCY_SWATCH, m_keyColor),
      m_pick(*this, IDC_TRANSPARENCY_PICK, m_swatch),
      m_file(*this, IDC_TRANSPARENCY_FILE_NAME, m_path) {
    // Style and reverse are bound for the whole clip, while the level, tolerance, key colour and
    // file are bound as animated.
    Bind(m_style, &KeyframeRecord::param5, WholeClip, {.initial = Uniform}).Combo(IDC_TRANSPARENCY_STYLE);
    Bind(m_reverse, &KeyframeRecord::param2, WholeClip).Check(IDC_TRANSPARENCY_REVERSE);
    // Stored as the complement to 100, so a level of 30 on the slider is 70 in the field.
    Bind(m_transparency, &KeyframeRecord::param1, Animated, {.initial = 100, .min = 0, .max = 100})
        .Stored(Storage::Complement(100))
        .Slider(IDC_TRANSPARENCY_LEVEL, IDC_TRANSPARENCY_LEVEL_READOUT);
    Bind(m_tolerance, &KeyframeRecord::param0, Animated, {.min = 0, .max = 255, .onLoad = OnLoad::Keep})
        .Slider(IDC_TRANSPARENCY_TOLERANCE, IDC_TRANSPARENCY_TOLERANCE_READOUT);
    Bind(m_keyColor, &KeyframeRecord::color0, Animated, kBlue);
    Bind(m_path, &KeyframeRecord::text1, Animated).FillsBlanks("", CTextSetting::Fill::WithWholeList);
    MapMessages(this, {{Clicked(IDC_TRANSPARENCY_FILE), &CTransparencyDialog::OnFile}});
}

void CTransparencyDialog::UpdateControlStates() {
    const StyleUse use = UseOf(m_style);
    EnableDlgItems({IDC_TRANSPARENCY_REVERSE}, use.reverse);
    EnableDlgItems({IDC_TRANSPARENCY_LEVEL_GROUP, IDC_TRANSPARENCY_LEVEL, IDC_TRANSPARENCY_LEVEL_READOUT,
                    IDC_TRANSPARENCY_LEVEL_LOW, IDC_TRANSPARENCY_LEVEL_HIGH},
                   use.transparency);
    EnableDlgItems(
        {IDC_TRANSPARENCY_KEY_GROUP, IDC_TRANSPARENCY_TOLERANCE, IDC_TRANSPARENCY_TOLERANCE_LABEL,
         IDC_TRANSPARENCY_TOLERANCE_READOUT, IDC_TRANSPARENCY_TOLERANCE_LOW, IDC_TRANSPARENCY_TOLERANCE_HIGH},
        use.tolerance);
    EnableDlgItems({IDC_TRANSPARENCY_PICK, IDC_TRANSPARENCY_SWATCH}, use.keyColor);
    EnableDlgItems(
        {IDC_TRANSPARENCY_FILE_GROUP, IDC_TRANSPARENCY_FILE_LABEL, IDC_TRANSPARENCY_FILE, IDC_TRANSPARENCY_FILE_NAME},
        use.fileTitleId.has_value());
}

void CTransparencyDialog::OnFile() {
    // A style without a file has no title, and then the click does nothing.
    if (const auto titleId = UseOf(m_style).fileTitleId) m_file.Choose(LoadString(*titleId));
}

}  // namespace lumox::fx
