/*
 * Tests one dialog that serves three effects: noise diffusion, hue and saturation, and black and
 * white balance. A test passes an effect or its code to Edit together with a script that works the
 * controls, and then reads the words stored in the keyframes of the effect that comes back. Much
 * of it turns on the gap between stored and shown values: density is kept in hundredths of a
 * percent but shown in whole percents, so merely opening, showing or copying settings must not
 * round what is stored.
 */
#include "resources/fxpanel/noise_diffusion.h"

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using NoiseDiffusionTest = EffectDialogTest;

TEST_F(NoiseDiffusionTest, EachEffectHasItsOwnTexts) {
    // The texts are joined in the order of the ids below, each followed by a bar, so an empty
    // field means a label that must be blank. Hue rotation, for one, has a unit but no texts at
    // its ends.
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
    // Only the first row names its type, which the bare braces of the others could not supply for
    // the list. Readout and slider are compared separately because they can differ: a hue of -3
    // reads -3 with the slider at 35.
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
            // Moving the first slider gives OK a change to store. Were the shown settings all
            // written along with it, 1099 would come back as 1000.
            dialog.DragSliderToEnd(IDC_DIFFUSION_VALUE1);
            PressOk(dialog);
        });
        EXPECT_THAT(Words(effect, &KeyframeRecord::param1), ElementsAre(row.stored, row.stored));
        EXPECT_THAT(Words(effect, &KeyframeRecord::param2), ElementsAre(1, 1));
    }
}

// The density runs from 10 % to 45 %. A quarter of the way, 1875 lies between the keyframes and 18 is shown, which
// is stored as 1800 wherever those settings go.
TEST_F(NoiseDiffusionTest, TheSettingsShownBetweenKeyframesAreStoredAsShown) {
    const struct {
        const char* action;
        Script script;
        std::vector<int> densities;
    } cases[] = {
        {"Add KF", [](DialogDriver& dialog) { dialog.Click(IDC_ADD_KEYFRAME); }, {1000, 1800, 4500}},
        {"Copy and Paste",
         [](DialogDriver& dialog) {
             dialog.Click(IDC_COPY_SETTINGS);
             dialog.DragSliderToEnd(IDC_TIMELINE);
             // The paste lands on the last keyframe and replaces its 4500, while the first keeps
             // 1000.
             dialog.Click(IDC_PASTE_SETTINGS);
         },
         {1000, 1800}},
        {"keyframes off",
         [](DialogDriver& dialog) {
             // Turning keyframes off asks first. IDOK lets it go ahead, and both ends then take
             // the settings on display.
             ExpectMessage(testing::_, IDOK);
             dialog.Click(IDC_KEYFRAMES);
         },
         {1800, 1800}},
    };
    for (const auto& row : cases) {
        FilterChainPtr effect = KeyframedEffect(EffectCode::NoiseDiffusion, [](KeyframeRecord& key) {
            key.param0 = static_cast<int16_t>(key.position == 0 ? 1000 : 4500);
        });
        effect = Edit(std::move(effect), ThenOk([&](DialogDriver& dialog) {
                          dialog.DragSliderTo(IDC_TIMELINE, 25);
                          EXPECT_EQ(dialog.Text(IDC_DIFFUSION_VALUE1_READOUT), "18");
                          row.script(dialog);
                      }));
        EXPECT_EQ(Words(effect, &KeyframeRecord::param0), row.densities) << row.action;
        EXPECT_THAT(Words(effect, &KeyframeRecord::param1), Each(1000)) << row.action;
    }
}

// Copying or showing the settings puts nothing back into the keyframes: OK, or a change of the distance and OK, leave
// their finer density, keyframes on or off. Copy Settings is there only with keyframes on.
TEST_F(NoiseDiffusionTest, CopyingOrShowingTheSettingsKeepsTheFinerWordsOfTheKeyframes) {
    const auto finer = [](KeyframeRecord& key) { key.param0 = 1099; };
    for (const auto& [keyframesOn, button] :
         {std::pair{true, IDC_COPY_SETTINGS}, {true, IDC_SHOW_EFFECT}, {false, IDC_SHOW_EFFECT}}) {
        for (const bool changeDistance : {false, true}) {
            SCOPED_TRACE(testing::Message() << "keyframes " << (keyframesOn ? "on" : "off") << ", button " << button
                                            << (changeDistance ? ", then the distance" : ""));
            FilterChainPtr effect = keyframesOn ? KeyframedEffect(EffectCode::NoiseDiffusion, finer)
                                                : NewEffect(EffectCode::NoiseDiffusion, finer);
            effect = Edit(std::move(effect), ThenOk([&](DialogDriver& dialog) {
                              dialog.Click(button);
                              if (changeDistance) dialog.DragSliderToEnd(IDC_DIFFUSION_VALUE2);
                          }));
            EXPECT_THAT(Words(effect, &KeyframeRecord::param0), ElementsAre(1099, 1099));
            // With keyframes on, the drag changes only the first keyframe and the last keeps its
            // 1000; with them off, both ends take 10000.
            const int distanceAtEnd = keyframesOn ? 1000 : 10000;
            EXPECT_THAT(Words(effect, &KeyframeRecord::param1),
                        changeDistance ? ElementsAre(10000, distanceAtEnd) : ElementsAre(1000, 1000));
        }
    }
}

}  // namespace
}  // namespace lumox::test
