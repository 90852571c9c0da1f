#include "resources/fxpanel/noise_diffusion.h"

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using NoiseDiffusionTest = EffectDialogTest;

TEST_F(NoiseDiffusionTest, EachEffectHasItsOwnTexts) {
    const std::pair<EffectCode, std::string> effects[] = {
        {EffectCode::NoiseDiffusion, "Noise Density:|min|max|Diffusion Distance:|min|max|%|"},
        {EffectCode::HueAndSaturation, "Saturation:|min|max|Hue Rotation:|||°|"},
        {EffectCode::BlackWhiteBalance, "White Balance:|Whiter||Black Balance:||Blacker|%|"},
    };
    for (const auto& effect : effects) {
        Edit(effect.first, [&](DialogDriver& dialog) {
            std::string texts;
            for (const int id : {IDC_DIFFUSION_VALUE1_LABEL, IDC_DIFFUSION_VALUE1_LOW, IDC_DIFFUSION_VALUE1_HIGH,
                                 IDC_DIFFUSION_VALUE2_LABEL, IDC_DIFFUSION_VALUE2_LOW, IDC_DIFFUSION_VALUE2_HIGH,
                                 IDC_DIFFUSION_VALUE2_UNIT}) {
                texts += dialog.Text(id) + "|";
            }
            EXPECT_EQ(texts, effect.second);
            EXPECT_EQ(dialog.IsVisible(IDC_DIFFUSION_SHIFT_COLORS), effect.first == EffectCode::NoiseDiffusion);
            PressCancel(dialog);
        });
    }
}

TEST_F(NoiseDiffusionTest, OpeningKeepsFinerValuesAndTheFlagThatIsNotOffered) {
    struct Case {
        EffectCode code;
        int16_t stored;
        const char* shown;
        int position;
    };
    for (const Case& row : {Case{EffectCode::NoiseDiffusion, 1099, "10", 10},
                            {EffectCode::HueAndSaturation, -3, "-3", 35},
                            {EffectCode::BlackWhiteBalance, 7, "7", 7}}) {
        FilterChainPtr effect = NewEffect(row.code, [&](KeyframeRecord& key) {
            key.param1 = row.stored;
            key.param2 = 1;
        });
        effect = Edit(std::move(effect), [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Text(IDC_DIFFUSION_VALUE2_READOUT), row.shown);
            EXPECT_EQ(dialog.SliderPosition(IDC_DIFFUSION_VALUE2), row.position);
            dialog.DragSliderToEnd(IDC_DIFFUSION_VALUE1);
            PressOk(dialog);
        });
        EXPECT_THAT(Words(effect, &KeyframeRecord::param1), ElementsAre(row.stored, row.stored));
        EXPECT_THAT(Words(effect, &KeyframeRecord::param2), ElementsAre(1, 1));
    }
}

}  // namespace
}  // namespace lumox::test
