// The timeline, its keyframes and the two layouts, worked through the Mosaic dialog.

#include <cmath>

#include "resources/fxpanel/advanced_option.h"
#include "resources/fxpanel/mosaic.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;

// Half of full red, the colour of a disabled interval on the strip, where an enabled one is plain
// red.
constexpr COLORREF kDarkRed = RGB(128, 0, 0);

// Turns a timeline position from 0 to 100 into a point on the marker strip. The strip lies 6
// pixels below the slider and is inset by 5 at each side: on a slider 210 wide, position 25 is 5 +
// 200 × 25 / 100 = 55 pixels from the left.
Point OnStrip(const DialogDriver& dialog, int position) {
    const Rect timeline = dialog.RectOf(IDC_TIMELINE);
    return {timeline.left + 5 + static_cast<int>(std::lround((timeline.Width() - 10) * position / 100.0)),
            timeline.bottom + 6};
}

std::vector<COLORREF> StripColors(const DialogDriver& dialog, std::initializer_list<int> positions) {
    std::vector<COLORREF> colors;
    for (const int position : positions) colors.push_back(dialog.Pixel(OnStrip(dialog, position)));
    return colors;
}

// The ids come back in the fixed order of this list, so tests can compare them with ElementsAre in
// that order.
std::vector<int> EnabledButtons(const DialogDriver& dialog) {
    std::vector<int> ids = {IDC_ADD_KEYFRAME, IDC_DELETE_KEYFRAME, IDC_ENABLE_DISABLE, IDC_PASTE_SETTINGS};
    std::erase_if(ids, [&](int id) { return !dialog.IsEnabled(id); });
    return ids;
}

void SetBlockSize(DialogDriver& dialog, int size) {
    // The slider starts at 0 while the smallest block size is 1, hence the offset.
    dialog.DragSliderTo(IDC_MOSAIC_SIZE, size - 1);
}

// The cursor stays on the new keyframe, so what follows in a script acts on that keyframe.
void AddKeyframeAt(DialogDriver& dialog, int position) {
    dialog.DragSliderTo(IDC_TIMELINE, position);
    dialog.Click(IDC_ADD_KEYFRAME);
}

// Runs a script in the Mosaic dialog on an effect with keyframes at 0 and 100, and then reads the
// stored sizes and positions from the returned effect. A script must leave the dialog open,
// because OK is pressed after it.
class KeyframeEditingTest : public EffectDialogTest {
protected:
    // The block size runs linearly from 10 to 50. OK is pressed after the script.
    FilterChainPtr EditRamp(const Script& script) {
        const auto ramp = [](KeyframeRecord& key) { key.param0 = key.position == 0 ? 10 : 50; };
        return Edit(KeyframedEffect(EffectCode::Mosaic, ramp), [&](DialogDriver& dialog) {
            script(dialog);
            PressOk(dialog);
        });
    }

    static std::vector<int> Sizes(const FilterChainPtr& effect) { return Words(effect, &KeyframeRecord::param0); }
    static std::vector<int> Positions(const FilterChainPtr& effect) { return Words(effect, &KeyframeRecord::position); }
};

TEST_F(KeyframeEditingTest, BetweenKeyframesTheSettingsAreInterpolatedAndAChangeStoresNothing) {
    const auto effect = EditRamp([](DialogDriver& dialog) {
        dialog.DragSliderTo(IDC_TIMELINE, 25);
        // A quarter of the way from 10 to 50 is 10 + 40 × 0.25 = 20.
        EXPECT_EQ(dialog.Text(IDC_MOSAIC_SIZE_READOUT), "20");
        EXPECT_EQ(dialog.Text(IDC_CURSOR_PERCENT), "25");
        EXPECT_EQ(dialog.Text(IDC_CURSOR_TIME), "00:00:01:04");
        EXPECT_EQ(dialog.Text(IDC_DURATION), "00:00:05:00");
        EXPECT_FALSE(dialog.IsVisible(IDC_KEYFRAME_ICON));

        // The cursor stands between keyframes, so these two changes have no record to go to.
        // Moving the cursor discards them, and the checks after the script find the old sizes and
        // block kind.
        SetBlockSize(dialog, 90);
        dialog.Click(IDC_MOSAIC_SPECIAL);
        dialog.DragSliderToEnd(IDC_TIMELINE);
        EXPECT_TRUE(dialog.IsChecked(IDC_MOSAIC_NORMAL));
        EXPECT_TRUE(dialog.IsVisible(IDC_KEYFRAME_ICON));
    });
    EXPECT_THAT(Sizes(effect), ElementsAre(10, 50));
    EXPECT_THAT(Words(effect, &KeyframeRecord::param9), Each(0));
}

TEST_F(KeyframeEditingTest, AnAddedKeyframeTakesTheSettingsShownAndCanBeDeleted) {
    const auto effect = EditRamp([](DialogDriver& dialog) {
        // The cursor starts on the first keyframe, which cannot be deleted, and nothing has been
        // copied yet that could be pasted.
        EXPECT_THAT(EnabledButtons(dialog), ElementsAre(IDC_ENABLE_DISABLE));
        AddKeyframeAt(dialog, 25);
        EXPECT_THAT(EnabledButtons(dialog), ElementsAre(IDC_DELETE_KEYFRAME, IDC_ENABLE_DISABLE));
        AddKeyframeAt(dialog, 60);
        // Blue is the current keyframe, yellow the others and red an enabled interval. Once the
        // keyframe at 60 is deleted, the one at 25 becomes current and turns blue, although the
        // cursor stays at 60.
        EXPECT_THAT(StripColors(dialog, {0, 25, 40, 60, 100}), ElementsAre(kYellow, kYellow, kRed, kBlue, kYellow));

        dialog.Click(IDC_DELETE_KEYFRAME);
        EXPECT_THAT(StripColors(dialog, {25, 60}), ElementsAre(kBlue, kRed));
        EXPECT_THAT(EnabledButtons(dialog), ElementsAre(IDC_ADD_KEYFRAME, IDC_ENABLE_DISABLE));
        dialog.DragSliderToEnd(IDC_TIMELINE);
        // The last keyframe can be neither deleted nor added again, and no interval starts there
        // that could be switched off.
        EXPECT_THAT(EnabledButtons(dialog), ElementsAre());
    });
    EXPECT_THAT(Positions(effect), ElementsAre(0, 25, 100));
    EXPECT_THAT(Sizes(effect), ElementsAre(10, 20, 50));
}

TEST_F(KeyframeEditingTest, ADisabledIntervalIsDarkLabelledAndLeavesTheControlsAlone) {
    const auto effect = EditRamp([](DialogDriver& dialog) {
        AddKeyframeAt(dialog, 50);
        // The flag is kept in the keyframe that starts the interval, so the click changes the new
        // keyframe at 50 and the stretch from 50 to 100 goes dark.
        dialog.Click(IDC_ENABLE_DISABLE);
        EXPECT_THAT(StripColors(dialog, {25, 75}), ElementsAre(kRed, kDarkRed));
        dialog.DragSliderTo(IDC_TIMELINE, 25);
        EXPECT_FALSE(dialog.IsVisible(IDC_DISABLED_INTERVAL));
        dialog.DragSliderTo(IDC_TIMELINE, 75);
        EXPECT_TRUE(dialog.IsVisible(IDC_DISABLED_INTERVAL));
        // Interpolation at 75 would give 40. The 20 is what position 25 left in the control,
        // because a disabled interval does not update it.
        EXPECT_EQ(dialog.Text(IDC_MOSAIC_SIZE_READOUT), "20");
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::enabled), ElementsAre(1, 0, 0));
}

TEST_F(KeyframeEditingTest, OnlyAnInnerMarkerCanBeDraggedAndItStopsShortOfItsNeighbours) {
    const auto effect = EditRamp([](DialogDriver& dialog) {
        AddKeyframeAt(dialog, 40);
        dialog.MoveTo(OnStrip(dialog, 40));
        EXPECT_EQ(dialog.Window().GetCursor(), IDC_MARKER_CURSOR);
        // The marker at 0 is an end marker and stays put, so position 20 still shows the plain
        // interval below.
        dialog.Drag(OnStrip(dialog, 0), OnStrip(dialog, 20));
        // The drop point lies 30 pixels past the end and 60 above the strip. The drag still
        // follows the mouse there, and the marker stops at 99, one short of its neighbour.
        dialog.Drag(OnStrip(dialog, 40), OnStrip(dialog, 100) + Point{30, -60});
        EXPECT_THAT(StripColors(dialog, {20, 40, 99}), ElementsAre(kRed, kRed, kBlue));
        // The marker took its size of 26 along to 99 while the cursor stayed at 40, so the readout
        // falls to a value between 10 and 26.
        EXPECT_EQ(dialog.Text(IDC_MOSAIC_SIZE_READOUT), "16");  // 10 + 16 × 40 / 99
    });
    EXPECT_THAT(Positions(effect), ElementsAre(0, 99, 100));
    EXPECT_THAT(Sizes(effect), ElementsAre(10, 26, 50));
}

TEST_F(KeyframeEditingTest, AMarkerDraggedOntoTheCursorIsTheOneThatIsEdited) {
    const auto effect = EditRamp([](DialogDriver& dialog) {
        AddKeyframeAt(dialog, 75);
        dialog.DragSliderToStart(IDC_TIMELINE);
        dialog.DragSliderTo(IDC_TIMELINE, 30);
        dialog.Drag(OnStrip(dialog, 75), OnStrip(dialog, 30));
        // Delete is enabled and add is not, so the cursor now counts as standing on a keyframe.
        // Without that, the size set next would be discarded as a change between keyframes.
        EXPECT_THAT(EnabledButtons(dialog), ElementsAre(IDC_DELETE_KEYFRAME, IDC_ENABLE_DISABLE));
        SetBlockSize(dialog, 77);
    });
    EXPECT_THAT(Sizes(effect), ElementsAre(10, 77, 50));
}

TEST_F(KeyframeEditingTest, TheInterpolationModeChangesWhatIsShownAtTheCursor) {
    const auto effect = EditRamp([](DialogDriver& dialog) {
        dialog.DragSliderTo(IDC_TIMELINE, 25);
        // Picks a mode, closes the options with the given answer and returns the size then shown.
        // The mode must not be selected beforehand, which also proves that the cancelled choice
        // was not kept when it is tried again.
        const auto choose = [&](int radio, int answer) {
            dialog.Open(IDC_INTERPOLATION, [&](DialogDriver& options) {
                EXPECT_FALSE(options.IsChecked(radio));
                options.Click(radio);
                options.Click(answer);
            });
            return dialog.Text(IDC_MOSAIC_SIZE_READOUT);
        };
        EXPECT_EQ(choose(IDC_MODE_DISCONTINUOUS, IDCANCEL), "20");
        // The factor is that of a Catmull-Rom curve with its end points repeated: (t + 3t² - 2t³)
        // / 2 is 0.203 at t = 0.25, and 18.1 is shown as 18.
        EXPECT_EQ(choose(IDC_MODE_SPLINE, IDOK), "18");  // 10 + 40 × 0.203
        // This mode holds the value of the keyframe before the cursor until the next one is
        // reached.
        EXPECT_EQ(choose(IDC_MODE_DISCONTINUOUS, IDOK), "10");
    });
    EXPECT_EQ(effect->keyframes->interpMode, InterpMode::Discontinuous);
}

TEST_F(KeyframeEditingTest, SettingsCopiedBetweenKeyframesArePastedOntoOne) {
    const auto effect = EditRamp([](DialogDriver& dialog) {
        dialog.DragSliderTo(IDC_TIMELINE, 50);
        dialog.Click(IDC_MOSAIC_SPECIAL);
        // The copy takes what the controls show, the interpolated size of 30 and the special
        // blocks, although neither is stored in a keyframe.
        dialog.Click(IDC_COPY_SETTINGS);
        dialog.DragSliderToEnd(IDC_TIMELINE);
        EXPECT_TRUE(dialog.IsChecked(IDC_MOSAIC_NORMAL));
        dialog.Click(IDC_PASTE_SETTINGS);
        EXPECT_EQ(dialog.Text(IDC_MOSAIC_SIZE_READOUT), "30");
    });
    EXPECT_THAT(Sizes(effect), ElementsAre(10, 30));
    // The size was pasted into the last keyframe only, but the block kind now stands in both, so
    // it is a setting that the keyframes share.
    EXPECT_THAT(Words(effect, &KeyframeRecord::param9), Each(1));
}

TEST_F(KeyframeEditingTest, TurningKeyframesOffAsksFirstAndKeepsTheSettingsShown) {
    const auto effect = EditRamp([](DialogDriver& dialog) {
        AddKeyframeAt(dialog, 25);
        ExpectMessage("All keyframes will be removed, OK?", IDCANCEL);
        dialog.Click(IDC_KEYFRAMES);
        // The button names what a click would do. An unchanged caption therefore means that the
        // refusal left keyframes on.
        EXPECT_EQ(dialog.Text(IDC_KEYFRAMES), "<<No Keyframes");

        ExpectMessage(testing::_, IDOK);
        dialog.Click(IDC_KEYFRAMES);
        EXPECT_EQ(dialog.Text(IDC_KEYFRAMES), "Keyframes>>");
        EXPECT_FALSE(dialog.IsVisible(IDC_TIMELINE));
        EXPECT_EQ(dialog.RectOf(IDC_STEP_FORWARD).right, dialog.RectOf(IDC_PREVIEW).right);
        EXPECT_LT(dialog.RectOf(IDCANCEL).right, dialog.RectOf(IDOK).left);
    });
    EXPECT_EQ(effect->keyframes->interpMode, InterpMode::KeyframesOff);
    // The cursor was on the keyframe at 25, whose size is 20. Both remaining records get that
    // value, in place of the ramp from 10 to 50.
    EXPECT_THAT(Sizes(effect), ElementsAre(20, 20));
}

TEST_F(KeyframeEditingTest, ANewEffectStepsWithItsArrowsAndTurnsToASplineFromTheStart) {
    const auto effect = Edit(EffectCode::Mosaic, [](DialogDriver& dialog) {
        // The step back at position 0 has no effect, so the two steps forward end at 2 and not at
        // 1.
        for (const int arrow : {IDC_STEP_BACK, IDC_STEP_FORWARD, IDC_STEP_FORWARD}) dialog.Click(arrow);
        EXPECT_EQ(dialog.SliderPosition(IDC_POSITION), 2);
        SetBlockSize(dialog, 40);

        dialog.Click(IDC_KEYFRAMES);
        EXPECT_FALSE(dialog.IsVisible(IDC_POSITION));
        EXPECT_EQ(dialog.SliderPosition(IDC_TIMELINE), 0);
        SetBlockSize(dialog, 5);
        PressOk(dialog);
    });
    EXPECT_EQ(effect->keyframes->interpMode, InterpMode::Spline);
    // Size 40 was set without keyframes and so applied to both records. With keyframes on, the
    // cursor is at 0 and the 5 reaches only the first.
    EXPECT_THAT(Sizes(effect), ElementsAre(5, 40));
}

TEST_F(KeyframeEditingTest, WithoutKeyframesCancelAndOkKeepTheirSizesInARowAboveThePanel) {
    Edit(EffectCode::Mosaic, [](DialogDriver& dialog) {
        const Rect shortCancel = dialog.RectOf(IDCANCEL);
        const Rect shortOk = dialog.RectOf(IDOK);
        dialog.Click(IDC_KEYFRAMES);
        const Rect cancel = dialog.RectOf(IDCANCEL);
        const Rect ok = dialog.RectOf(IDOK);

        // The row's place is worked out from the full layout: its bottom lies 10 pixels above the
        // cursor label, with 10 pixels to the left of Cancel and between the two buttons.
        const int bottom = dialog.RectOf(IDC_CURSOR_LABEL).top - 10;
        EXPECT_EQ(shortCancel, Rect::At({10, bottom - cancel.Height()}, cancel.GetSize()));
        EXPECT_EQ(shortOk, Rect::At({shortCancel.right + 10, bottom - ok.Height()}, ok.GetSize()));
        PressCancel(dialog);
    });
}

TEST_F(KeyframeEditingTest, AListThatBreaksTheRulesCanStillBeWorked) {
    const auto work = [](DialogDriver& dialog) {
        for (const int position : {10, 40, 100}) {
            dialog.DragSliderTo(IDC_TIMELINE, position);
            // Whether a keyframe can be added depends on the list under test, so the script asks
            // first and does not assume it.
            if (dialog.IsEnabled(IDC_ADD_KEYFRAME)) dialog.Click(IDC_ADD_KEYFRAME);
            dialog.Drag(OnStrip(dialog, 40), OnStrip(dialog, 90));
        }
        ExpectMessage(testing::_);
        dialog.Click(IDC_KEYFRAMES);
        SetBlockSize(dialog, 33);
        PressOk(dialog);
    };
    EXPECT_THAT(Sizes(Edit(MakeEffect(EffectCode::Mosaic), work)), ElementsAre(33));
    // The positions fall, repeat and leave the range from 0 to 100. Turning keyframes off still
    // reduces these four records to two with the same size.
    const auto unordered = {KeyframeRecord{.position = 70}, {.position = 40}, {.position = 40}, {.position = -9}};
    EXPECT_THAT(Sizes(Edit(MakeEffect(EffectCode::Mosaic, unordered), work)), ElementsAre(33, 33));
}

}  // namespace
}  // namespace lumox::test
