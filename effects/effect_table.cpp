/*
 * Finds the dialog for an effect code in a constant table and constructs it. Each row pairs a code
 * with a pointer to an instance of one function template, so that dialogs with different
 * constructors can be made through a single signature. A lookup walks the rows for the first of
 * its two codes and hands the second to the function it finds there. The dialog comes back without
 * a parent window and belongs to the caller.
 */
#include "effects/effect_table.h"

#include <type_traits>

#include "effects/dialogs/blur_dialog.h"
#include "effects/dialogs/border_shadow_dialog.h"
#include "effects/dialogs/brightness_contrast_dialog.h"
#include "effects/dialogs/channel_map_dialog.h"
#include "effects/dialogs/chroma_keying_dialog.h"
#include "effects/dialogs/color_balance_dialog.h"
#include "effects/dialogs/color_filter_dialog.h"
#include "effects/dialogs/color_offset_dialog.h"
#include "effects/dialogs/color_replacement_dialog.h"
#include "effects/dialogs/convolution_dialog.h"
#include "effects/dialogs/cut_out_dialog.h"
#include "effects/dialogs/displacement_dialog.h"
#include "effects/dialogs/edge_detection_dialog.h"
#include "effects/dialogs/emboss_dialog.h"
#include "effects/dialogs/flip_dialog.h"
#include "effects/dialogs/gradient_wizard_dialog.h"
#include "effects/dialogs/highlight_dialog.h"
#include "effects/dialogs/kaleidoscope_dialog.h"
#include "effects/dialogs/lens_reflection_dialog.h"
#include "effects/dialogs/mirror_dialog.h"
#include "effects/dialogs/mosaic_dialog.h"
#include "effects/dialogs/noise_color_dialog.h"
#include "effects/dialogs/noise_diffusion_dialog.h"
#include "effects/dialogs/page_effect_dialog.h"
#include "effects/dialogs/pan_zoom_dialog.h"
#include "effects/dialogs/pointillist_dialog.h"
#include "effects/dialogs/posterize_dialog.h"
#include "effects/dialogs/rectangular_polar_dialog.h"
#include "effects/dialogs/repetition_dialog.h"
#include "effects/dialogs/shading_dialog.h"
#include "effects/dialogs/single_value_effect_dialog.h"
#include "effects/dialogs/star_highlight_dialog.h"
#include "effects/dialogs/texturize_dialog.h"
#include "effects/dialogs/title_generator_dialog.h"
#include "effects/dialogs/tone_adjustment_dialog.h"
#include "effects/dialogs/trailing_effect_dialog.h"
#include "effects/dialogs/transparency_dialog.h"
#include "effects/dialogs/twirl_lens_rotate_dialog.h"
#include "effects/dialogs/water_drop_dialog.h"
#include "effects/dialogs/wave_dialog.h"

namespace lumox::fx {
namespace {

// Hides which constructor a dialog has, so that all instances fit `EffectRow::create`. The choice
// is made at compile time, separately for each dialog class. The result converts to a pointer to
// the base class, and it is through that pointer that the dialog is later destroyed.
template <class Dialog>
std::unique_ptr<CEffectDialogBase> Create(EffectCode code) {
    // This has to be `if constexpr`, which drops the branch not taken from the instance. With a
    // plain `if` both calls would have to compile, and a dialog that lacks one of the two
    // constructors would break the build. A dialog that has both is given the code.
    if constexpr (std::is_constructible_v<Dialog, EffectCode, CWnd*>) {
        return std::make_unique<Dialog>(code, nullptr);
    } else {
        // The constructor learns nothing of `code` here. Such a dialog gets its effect code only
        // when `CEffectDialogBase::Edit` is called.
        return std::make_unique<Dialog>(nullptr);
    }
}

struct EffectRow {
    EffectCode code;
    // A plain function pointer can be a compile-time constant, which lets the whole table be
    // `constexpr` and need no set-up at program start.
    std::unique_ptr<CEffectDialogBase> (*create)(EffectCode);
};

// In alphabetical order.
constexpr EffectRow kEffectTable[] = {
    {EffectCode::BinaryColor, Create<CSingleValueEffectDialog>},
    {EffectCode::BlackWhiteBalance, Create<CNoiseDiffusionDialog>},
    {EffectCode::BorderShadow, Create<CBorderShadowDialog>},
    {EffectCode::BrightnessContrast, Create<CBrightnessContrastDialog>},
    {EffectCode::ChannelMap, Create<CChannelMapDialog>},
    {EffectCode::ChromaKeying, Create<CChromaKeyingDialog>},
    {EffectCode::ColorBalance, Create<CColorBalanceDialog>},
    {EffectCode::ColorFilter, Create<CColorFilterDialog>},
    {EffectCode::ColorOffset, Create<CColorOffsetDialog>},
    {EffectCode::ColorPass, Create<CColorReplacementDialog>},
    {EffectCode::ColorReplacement, Create<CColorReplacementDialog>},
    {EffectCode::ColorToGray, Create<CCutOutDialog>},
    {EffectCode::Convolution, Create<CConvolutionDialog>},
    {EffectCode::Crystallize, Create<CSingleValueEffectDialog>},
    {EffectCode::CutOut, Create<CCutOutDialog>},
    {EffectCode::Displacement, Create<CDisplacementDialog>},
    {EffectCode::EdgeDetection, Create<CEdgeDetectionDialog>},
    {EffectCode::Emboss, Create<CEmbossDialog>},
    {EffectCode::Flip, Create<CFlipDialog>},
    {EffectCode::GaussianBlur, Create<CBlurDialog>},
    {EffectCode::GradientWizard, Create<CGradientWizardDialog>},
    {EffectCode::Highlight, Create<CHighlightDialog>},
    {EffectCode::HueAndSaturation, Create<CNoiseDiffusionDialog>},
    {EffectCode::Invert, Create<CCutOutDialog>},
    {EffectCode::Kaleidoscope, Create<CKaleidoscopeDialog>},
    {EffectCode::LensReflection, Create<CLensReflectionDialog>},
    {EffectCode::Mirror, Create<CMirrorDialog>},
    {EffectCode::Mosaic, Create<CMosaicDialog>},
    {EffectCode::MotionBlur, Create<CBlurDialog>},
    {EffectCode::NoiseColor, Create<CNoiseColorDialog>},
    {EffectCode::NoiseDiffusion, Create<CNoiseDiffusionDialog>},
    {EffectCode::OldMovie, Create<CCutOutDialog>},
    {EffectCode::PageEffect, Create<CPageEffectDialog>},
    {EffectCode::PanZoom, Create<CPanZoomDialog>},
    {EffectCode::Pointillist, Create<CPointillistDialog>},
    {EffectCode::PolarToRectangular, Create<CRectangularPolarDialog>},
    {EffectCode::Posterize, Create<CPosterizeDialog>},
    {EffectCode::RadialSpinBlur, Create<CBlurDialog>},
    {EffectCode::RadialZoomBlur, Create<CBlurDialog>},
    {EffectCode::RectangularToPolar, Create<CRectangularPolarDialog>},
    {EffectCode::Repetition, Create<CRepetitionDialog>},
    {EffectCode::Shading, Create<CShadingDialog>},
    {EffectCode::Sharpen, Create<CSingleValueEffectDialog>},
    {EffectCode::Smoothen, Create<CSingleValueEffectDialog>},
    {EffectCode::Solarize, Create<CSingleValueEffectDialog>},
    {EffectCode::StarHighlight, Create<CStarHighlightDialog>},
    {EffectCode::Texturize, Create<CTexturizeDialog>},
    {EffectCode::ThreeDEffect, Create<CCutOutDialog>},
    {EffectCode::Tint, Create<CCutOutDialog>},
    {EffectCode::TitleGenerator, Create<CTitleGeneratorDialog>},
    {EffectCode::ToneAdjustment, Create<CToneAdjustmentDialog>},
    {EffectCode::TrailingEffect, Create<CTrailingEffectDialog>},
    {EffectCode::Transparency, Create<CTransparencyDialog>},
    {EffectCode::TwirlLensRotate, Create<CTwirlLensRotateDialog>},
    {EffectCode::WaterDrop, Create<CWaterDropDialog>},
    {EffectCode::Wave, Create<CWaveDialog>},
};

}  // namespace

// The two codes have separate jobs: `code` only picks the row, and `editedCode` only goes to the
// row's function. GaussianBlur with MotionBlur, for example, stops at the GaussianBlur row and
// calls `Create<CBlurDialog>` with MotionBlur.
std::unique_ptr<CEffectDialogBase> CreateEffectDialog(EffectCode code, EffectCode editedCode) {
    // The search is linear and doesn't rely on the order of the rows. If a code were entered
    // twice, the first row would win.
    for (const EffectRow& row : kEffectTable) {
        if (row.code == code) return row.create(editedCode);
    }
    // Reached for a code that has no row, so a caller has to test the pointer before using it.
    return nullptr;
}

}  // namespace lumox::fx
