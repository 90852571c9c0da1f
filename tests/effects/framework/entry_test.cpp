// The module's entry, the preview, and the host's `effect` command.

#include "platform/base/global_memory.h"
#include "resources/fxpanel/flip.h"
#include "resources/fxpanel/single_value_effect.h"
#include "tests/effects/support/effect_dialog_test.h"
#include "tests/support/host_program.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Pair;

constexpr Point kProbe{30, 50};
// The mirror column in a picture 320 wide: 319 - 30 = 289. Row 50 mirrors to 239 - 50 = 189 in the
// same way.
constexpr Point kProbeFlippedAcross{289, 50};

COLORREF AtProbe(const DialogDriver& dialog) {
    return dialog.Pixel(OnPicture(dialog, kProbe));
}

// The entry returns 0 and leaves the record as it was, which is checked by comparing its
// description before and after.
TEST_F(EffectDialogTest, ACodeWithoutADialogOpensNothing) {
    const auto effect = MakeEffect(EffectCode::External);
    const std::string before = Describe(effect);
    DriveWithoutDialog([&] { CallEntry(EffectCode::External, *effect); });
    EXPECT_EQ(m_result, 0);
    EXPECT_EQ(Describe(effect), before);
}

TEST_F(EffectDialogTest, ARecordWithKeyframesIsEditedAsItsOwnCodeAndLosesItsItemsOnOk) {
    const auto effect = NewEffect(EffectCode::Crystallize);
    effect->textItems = new CTextItem;
    effect->imageItems = new ImageItem;
    // The code passed in differs from the record's on purpose. The label below belongs to the
    // record's own effect, so the argument is ignored once the record has keyframes.
    Drive([&] { CallEntry(EffectCode::Solarize, *effect); },
          [](DialogDriver& dialog) {
              EXPECT_EQ(dialog.Text(IDC_SINGLE_VALUE_LABEL), "Cell Size:");
              dialog.DragSliderToEnd(IDC_SINGLE_VALUE);
              PressOk(dialog);
          });
    EXPECT_EQ(effect->code, EffectCode::Crystallize);
    EXPECT_THAT(Words(effect, &KeyframeRecord::param0), Each(100));
    EXPECT_EQ(effect->textItems, nullptr);
    EXPECT_EQ(effect->imageItems, nullptr);
}

// With no keyframes the record counts as blank, so its Flip code is overwritten by the requested
// one and the dialog opens with that effect's labels.
TEST_F(EffectDialogTest, ARecordWithoutKeyframesTakesTheCodeThatWasAskedFor) {
    const FilterChainPtr effect(new QRV_FILTERS{.code = EffectCode::Flip});
    Drive([&] { CallEntry(EffectCode::BinaryColor, *effect); },
          [](DialogDriver& dialog) {
              EXPECT_EQ(dialog.Text(IDC_SINGLE_VALUE_LOW), "all white");
              EXPECT_EQ(dialog.Text(IDC_SINGLE_VALUE_HIGH), "all black");
              PressOk(dialog);
          });
    EXPECT_EQ(effect->code, EffectCode::BinaryColor);
}

TEST_F(EffectDialogTest, EffectsThatOneDialogSwitchesBetweenShareAHelpPage) {
    // Point serves as a plain pair here: x is the effect code and y the help topic expected for
    // it. Code 1902 opens topic 1900, while 1930 has a topic of its own.
    for (const Point codeAndTopic : {Point{1902, 1900}, {1930, 1930}, {3151, 3150}}) {
        const auto effect = MakeEffect(static_cast<EffectCode>(codeAndTopic.x));
        Drive([&] { CallEntry(EffectCode::Flip, *effect); },
              [&](DialogDriver& dialog) {
                  dialog.Click(IDC_EFFECT_HELP);
                  EXPECT_THAT(dialog.HelpRequests(), ElementsAre(Pair("lumox.hlp>secwin", codeAndTopic.y)));
                  PressCancel(dialog);
              });
    }
}

TEST_F(EffectDialogTest, OnlyShowEffectRendersTheEffectAndItGoesOnTopOfTheClipsOthers) {
    // The clip already carries a vertical flip, so the probe reads row 189 before the edited
    // effect is rendered at all.
    m_chain = MakeEffect(EffectCode::Flip, {{.enabled = 1, .param9 = 1}});
    Edit(EffectCode::Flip, [](DialogDriver& dialog) {
        EXPECT_EQ(AtProbe(dialog), TestCardPixel({30, 189}));
        dialog.Click(IDC_SHOW_EFFECT);
        EXPECT_EQ(AtProbe(dialog), TestCardPixel({289, 189}));
        dialog.Click(IDC_FLIP_BOTH);
        // Choosing another direction does not redraw the picture, so the last rendered result is
        // still on show.
        EXPECT_EQ(AtProbe(dialog), TestCardPixel({289, 189}));
        dialog.Click(IDC_SHOW_EFFECT);
        // The edited flip now turns both axes and the clip's own flip turns the vertical one back,
        // which leaves only the horizontal mirror.
        EXPECT_EQ(AtProbe(dialog), TestCardPixel(kProbeFlippedAcross));
        dialog.Click(IDC_STEP_FORWARD);
        // Stepping to another frame drops the rendered effect and shows the clip with its own
        // effects only.
        EXPECT_EQ(AtProbe(dialog), TestCardPixel({30, 189}));
        PressCancel(dialog);
    });
    // The edited effect must not stay linked behind the clip's chain once the dialog has closed.
    EXPECT_EQ(m_chain->next, nullptr);
}

TEST_F(EffectDialogTest, ShowEffectLeavesADisabledIntervalPlain) {
    Edit(KeyframedEffect(EffectCode::Flip), [](DialogDriver& dialog) {
        dialog.DragSliderTo(IDC_TIMELINE, 30);
        dialog.Click(IDC_SHOW_EFFECT);
        EXPECT_EQ(AtProbe(dialog), TestCardPixel(kProbeFlippedAcross));
        // The cursor is at 30, so this switches off the interval it stands in. The next render
        // then gives the source pixel unflipped.
        dialog.Click(IDC_ENABLE_DISABLE);
        dialog.Click(IDC_SHOW_EFFECT);
        EXPECT_EQ(AtProbe(dialog), TestCardPixel(kProbe));
        PressCancel(dialog);
    });
}

TEST_F(EffectDialogTest, AKeyPressedDuringARenderEndsTheDialog) {
    for (const auto& [key, result] : {std::pair<int, int>{VK_RETURN, 1}, {'O', 1}, {VK_ESCAPE, 0}, {'N', 0}}) {
        Edit(EffectCode::Flip, [pressed = key](DialogDriver& dialog) {
            // A key without a meaning comes first, to show that it is passed over and the next key
            // is still read.
            dialog.QueueKey('X');
            dialog.QueueKey(pressed);
            dialog.Click(IDC_SHOW_EFFECT);
            EXPECT_FALSE(dialog.IsOpen());
        });
        EXPECT_EQ(m_result, result) << key;
    }
}

TEST_F(EffectDialogTest, WithoutMemoryForThePreviewTheSettingsCanStillBeEdited) {
    const FilterChainPtr effect(new QRV_FILTERS);
    Drive([&] { CallEntry(EffectCode::Flip, *effect); },
          [](DialogDriver& dialog) {
              // The failure is injected with the dialog already open, so the preview must ask for
              // its memory after that point. The message is expected before time advances, as it
              // may appear during that call.
              InjectGlobalAllocFailure(0);
              ExpectMessage("Unable to Initialize Image");
              dialog.Advance(1s);
              dialog.Click(IDC_FLIP_VERTICAL);
              dialog.Click(IDC_SHOW_EFFECT);
              PressOk(dialog);
          });
    // The record started without keyframes and still ends with two, both holding the vertical flip
    // chosen without a picture.
    EXPECT_THAT(Words(effect, &KeyframeRecord::param9), ElementsAre(1, 1));
}

TEST(EditedClipTest, ThePreviewKeepsTheSourcesShapeInMultiplesOfFour) {
    const struct {
        Size source;
        // At a width of 100 a 4:3 source would be 75 high, and the next multiple of four is 76. A
        // source of 26 by 10 is enlarged four times. A 5000 by 1 strip still gets 4 rows, and a
        // source with an empty or negative side falls back to 104 by 80.
        Size preview;
    } cases[] = {{{320, 240}, {100, 76}}, {{640, 480}, {100, 76}}, {{26, 10}, {104, 40}},
                 {{5000, 1}, {100, 4}},   {{0, 0}, {104, 80}},     {{320, -1}, {104, 80}}};
    for (const auto& row : cases) {
        EXPECT_EQ(EditedClip{.sourceSize = row.source}.PreviewSize({114, 90}), row.preview) << row.source.width;
    }
}

TEST(EditedClipTest, FramesAreRenderedStrictlyInsideTheClip) {
    TimelineNode end{.time = 2000};
    const TimelineNode start{.next = &end, .time = 1000};
    const EditedClip clip{.node = &start};
    // Both ends are kept 1 ms inside the clip, so 0 percent gives 1001 and 100 percent gives 1999,
    // while 33 percent is simply 1000 + 330.
    EXPECT_EQ(clip.RenderTime(0), 1001);
    EXPECT_EQ(clip.RenderTime(33), 1330);
    EXPECT_EQ(clip.RenderTime(100), 1999);
    EXPECT_EQ(clip.DisplayTime(1), 1009);

    end.time = 1000;
    // A clip of no length has no time strictly inside it. The lower limit wins, and the result is
    // 1 ms after the start.
    EXPECT_EQ(clip.RenderTime(100), 1001);
    end.time = 2'000'001'000;
    // The length is 2,000,000,000 ms, so multiplying it by 50 before dividing by 100 would
    // overflow 32 bits.
    EXPECT_EQ(clip.RenderTime(50), 1'000'001'000);
}

TEST(EffectCommandTest, SavesAScreenshotWithoutADisplayAndRefusesAnUnknownCode) {
    const TempFolder folder;
    const CommandResult result = RunHost("effect 1111 --screenshot " + folder.Path("flip.png"));
    EXPECT_EQ(result.err, "");
    // These are the first four bytes of the PNG signature, enough to show that an image was
    // written and not an error text.
    EXPECT_THAT(folder.ReadText("flip.png"), testing::StartsWith("\x89PNG"));
    EXPECT_TRUE(FailedSaying(RunHost("effect 1510"), "1510"));
}

}  // namespace
}  // namespace lumox::test
