/*
 * Drives the dialog for a five by five kernel with a scale and an offset, and checks the words
 * stored in the keyframes. A change to a coefficient or to the offset works the scale out again
 * from the sum of the coefficients, while a scale typed by hand stays until then. The kernel
 * belongs to the whole clip, so both keyframes of an effect must come out with the same words.
 */
#include "resources/fxpanel/convolution.h"

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using ConvolutionTest = EffectDialogTest;

// The 25 coefficients take words 0 to 24, row by row; the scale and the offset follow them.
constexpr QuadWord kScale{25};
constexpr QuadWord kOffset{26};

// The control ids run row by row like the stored words: row 1, column 3 is 5 * 1 + 3 = 8, the word
// checked in the first test.
int Coefficient(int row, int column) {
    return IDC_CONVOLUTION_FIRST_COEFFICIENT + 5 * row + column;
}

TEST_F(ConvolutionTest, ScaleFollowsTheSumAndEveryKeyframeGetsTheKernel) {
    const auto effect = Edit(KeyframedEffect(EffectCode::Convolution), [](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(IDC_INTERPOLATION));
        EXPECT_EQ(dialog.RectOf(Coefficient(1, 3)).top, dialog.RectOf(Coefficient(1, 0)).top);
        // The identity kernel adds up to 1. With 8 the sum is 9; with -1 it is 0, which gives a
        // scale of 1; with -999 it is -998, and the scale takes its absolute value.
        for (const auto& [typed, scale] : {std::pair{"8", "9"}, {"-1", "1"}, {"-999", "998"}}) {
            dialog.Enter(Coefficient(1, 3), typed);
            EXPECT_EQ(dialog.Text(IDC_CONVOLUTION_SCALE), scale);
        }
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, QuadWord{8}), Each(-999));
    EXPECT_THAT(Words(effect, kScale), Each(998));
}

TEST_F(ConvolutionTest, TypedScaleSurvivesReopeningButNotAChangeOfTheOffset) {
    FilterChainPtr effect = Edit(EffectCode::Convolution, [](DialogDriver& dialog) {
        dialog.Enter(IDC_CONVOLUTION_SCALE, "32767");
        PressOk(dialog);
    });
    effect = Edit(std::move(effect), PressOk);
    EXPECT_THAT(Words(effect, kScale), Each(32767));

    // The newline ends the dialog here in place of PressOk, and the offset just typed must still
    // be stored. The changed offset discards 32767 for the sum of the identity kernel, 1.
    effect = Edit(std::move(effect), [](DialogDriver& dialog) { dialog.Type(IDC_CONVOLUTION_OFFSET, "-255\n"); });
    EXPECT_THAT(Words(effect, kOffset), Each(-255));
    EXPECT_THAT(Words(effect, kScale), Each(1));
}

TEST_F(ConvolutionTest, EachEditHasItsRange) {
    const std::tuple<int, const char*, const char*> refusals[] = {
        {Coefficient(4, 4), "1000", "between -999 and 999."},
        {IDC_CONVOLUTION_SCALE, "0", "between 1 and 32767."},
        {IDC_CONVOLUTION_OFFSET, "256", "between -255 and 255."},
    };
    for (const auto& refusal : refusals) {
        Edit(EffectCode::Convolution, [&](DialogDriver& dialog) {
            const auto [id, typed, message] = refusal;
            // The message must be expected before the text is entered. After the refusal the focus
            // has to be back in the same edit, and the script leaves with Cancel.
            ExpectMessage(testing::EndsWith(message));
            dialog.Enter(id, typed);
            EXPECT_TRUE(dialog.HasFocus(id));
            PressCancel(dialog);
        });
    }
}

TEST_F(ConvolutionTest, ResetStoresTheIdentity) {
    // The fill also spoils the scale and the offset, so Reset has to restore more than the
    // coefficients to match a new effect.
    FilterChainPtr effect =
        NewEffect(EffectCode::Convolution, [](KeyframeRecord& key) { key.quadParams->words.fill(-7); });
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        dialog.Click(IDC_CONVOLUTION_RESET);
        EXPECT_EQ(dialog.Text(Coefficient(2, 2)), "1");
        PressOk(dialog);
    });
    EXPECT_EQ(Describe(effect), Describe(NewEffect(EffectCode::Convolution)));
}

TEST_F(ConvolutionTest, ScaleOfZeroIsNeverWritten) {
    FilterChainPtr effect =
        KeyframedEffect(EffectCode::Convolution, [](KeyframeRecord& key) { key.quadParams->words[kScale.index] = 0; });
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        // Adding a keyframe between two that hold 0 would blend to 0 again. The new keyframe and
        // both old ones must come out with 1.
        dialog.DragSliderTo(IDC_TIMELINE, 50);
        dialog.Click(IDC_ADD_KEYFRAME);
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, kScale), Each(1));
}

}  // namespace
}  // namespace lumox::test
