// The Title Generator's styles, guides, font and keyframe controls. Its text is in title_text_test.cpp.

#include "resources/fxpanel/title_generator.h"

#include "controls/qrvctl.h"
#include "platform/ui/font_dialog.h"
#include "resources/fxpanel/title_font.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::IsEmpty;
using testing::StrEq;

using Key = KeyframeRecord;
using Tables = ColorTables;

constexpr EffectCode kTitle = EffectCode::TitleGenerator;
// The middle of a 320 by 240 picture. Guide points are given as offsets from it with y growing
// downwards, so {-80, -60} is the picture point {80, 60}.
constexpr Point kMiddle{160, 120};

void ClickStyle(DialogDriver& dialog, int id) {
    dialog.ClickAt(dialog.RectOf(id).Center());
}

// The shadow's offsets and colour.
std::vector<int> Shadow(const Key& key) {
    return {key.colorTables->word3, key.colorTables->word4, static_cast<int>(key.color3)};
}

class TitleGeneratorTest : public EffectDialogTest {
protected:
    FilterChainPtr TitleOfStyle(int style) {
        return NewEffect(kTitle, [&](Key& key) { key.param3 = static_cast<int16_t>(style); });
    }

    // A circle around the middle of the picture, whose handle is not set.
    FilterChainPtr CircleTitle(int16_t radiusWord) {
        return NewEffect(kTitle, [&](Key& key) {
            key.param3 = 4;
            key.colorTables->word7 = radiusWord;
            // With both handle words at zero the dialog places the handle itself, up and to the
            // right at 45 degrees. A radius of 100 pixels gives 70.7 on each axis, stored as 70
            // and -70.
            key.quadParams->words[13] = key.quadParams->words[14] = 0;
        });
    }
};

// The row for 77, which matches no style of the dialog, expects the same controls as style 0 and
// still expects 77 back after OK.
TEST_F(TitleGeneratorTest, EachStoredStyleShowsItsOwnControlsAndSurvivesOk) {
    struct Case {
        int style;
        std::vector<std::string> alignments;
        std::vector<bool> enabled;  // speed, H, V; the two radios lie in the closed panel
        bool centre;
        bool circle;
    };
    const std::vector<std::string> across = {"Left", "Center", "Right"};
    const Case cases[] = {
        {0, across, {true, false, false}, false, false},
        {1, {"Top", "Center", "Bottom"}, {true, false, false}, false, false},
        {2, across, {false, false, false}, false, false},
        {3, across, {true, false, false}, true, false},
        {4, {"OutSide, CW", "Outside, CCW", "Inside, CW", "Inside, CCW"}, {true, false, false}, true, true},
        {5, across, {true, false, false}, false, false},
        {77, across, {true, false, false}, false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.style);
        const auto effect = Edit(TitleOfStyle(row.style), [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Items(IDC_TITLE_ALIGNMENT), row.alignments);
            EXPECT_THAT(row.enabled,
                        ElementsAre(dialog.IsEnabled(IDC_TITLE_SPEED), dialog.IsEnabled(IDC_TITLE_MARGIN_H),
                                    dialog.IsEnabled(IDC_TITLE_MARGIN_V)));
            EXPECT_EQ(dialog.Text(IDC_TITLE_SHADOW_GROUP), row.style == 5 ? "Panel" : "Shadow");
            // Reads one preview pixel, where red means that a guide is drawn. The offsets below
            // sample the centre mark, the left end of a circle of 100 pixels, and the handle close
            // to {70, -70}.
            const auto isDrawn = [&](Point offset) {
                return dialog.Pixel(OnPicture(dialog, kMiddle + offset)) == kRed;
            };
            EXPECT_EQ(isDrawn({6, 0}), row.centre);
            EXPECT_EQ(isDrawn({-100, 0}), row.circle);
            EXPECT_EQ(isDrawn({74, -70}), row.circle);
            PressOk(dialog);
        });
        EXPECT_THAT(Words(effect, &Key::param3), Each(row.style));
    }
}

// Each case starts from a shadow of 5, 6 and blue, which differs from both defaults, so a reset
// can be told from a shadow left alone. Clicking the still style resets it when coming from style
// 4, but not when the title is still already.
TEST_F(TitleGeneratorTest, OnlyTheStillStyleAndTheHiddenSwitchResetTheShadow) {
    // Sent as a command instead of a click. It leads from style 2 to 5 and from 3 to 0, and the
    // shadow it sets depends on where it lands: 20, 20 and light grey for 5, but 20, -20 and black
    // for 0.
    const auto otherStyle = [](DialogDriver& dialog) { dialog.Dialog().SendCommand(IDC_TITLE_OTHER_STYLE); };
    const auto click = [](int id) { return [id](DialogDriver& dialog) { ClickStyle(dialog, id); }; };
    struct Case {
        int from;
        Script action;
        int to;
        std::vector<int> shadow;
    };
    const Case cases[] = {
        {0, click(IDC_TITLE_VANISH), 3, {5, 6, kBlue}}, {4, click(IDC_TITLE_STILL), 2, {20, -20, kBlack}},
        {2, click(IDC_TITLE_STILL), 2, {5, 6, kBlue}},  {2, otherStyle, 5, {20, 20, kLightGrey}},
        {3, otherStyle, 0, {20, -20, kBlack}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.from << " to " << row.to);
        FilterChainPtr effect = NewEffect(kTitle, [&](Key& key) {
            key.param3 = static_cast<int16_t>(row.from);
            key.colorTables->word3 = 5;
            key.colorTables->word4 = 6;
            key.color3 = kBlue;
        });
        effect = Edit(std::move(effect), [&](DialogDriver& dialog) {
            row.action(dialog);
            PressOk(dialog);
        });
        EXPECT_THAT(Words(effect, &Key::param3), Each(row.to));
        for (const Key& key : Keyframes(effect)) EXPECT_EQ(Shadow(key), row.shadow);
    }
}

// The timeline is moved to places without a keyframe. Settings that hold for the whole title are
// written to both keyframes even there, while a colour belongs to one keyframe and has none to go
// to.
TEST_F(TitleGeneratorTest, BetweenKeyframesTheMotionAndMarkAreStoredButNotTheColour) {
    const auto effect = Edit(KeyframedEffect(kTitle), [](DialogDriver& dialog) {
        const Rect timeline = dialog.RectOf(IDC_TIMELINE);
        // A percentage is drawn 5 + 6 * percent pixels from the timeline's left edge, so the mark
        // for 0 is at 5 and the one for 40 at 245.
        const auto isMarked = [&](int percent) {
            return dialog.Pixel({timeline.left + 5 + 6 * percent, timeline.bottom + 16}) == kRed;
        };
        dialog.DragSliderTo(IDC_TIMELINE, 40);
        // The answer must be set up before the double click opens the colour dialog. The green
        // chosen here is not kept, and color1 is still red at the end.
        ExpectColorDialog(kGreen, kRed);
        dialog.DoubleClickAt(dialog.RectOf(IDC_TITLE_COLOR).Center());
        EXPECT_TRUE(isMarked(0));
        dialog.Click(IDC_TITLE_MARK_START);
        EXPECT_TRUE(isMarked(40));
        EXPECT_FALSE(isMarked(0));

        // Each is followed by a reload, which would drop it if it had not been stored.
        dialog.DragSliderTo(IDC_TIMELINE, 50);
        ClickStyle(dialog, IDC_TITLE_CRAWL);
        dialog.DragSliderTo(IDC_TIMELINE, 60);
        dialog.SelectText(IDC_TITLE_ALIGNMENT, "Bottom");
        dialog.DragSliderTo(IDC_TIMELINE, 70);
        dialog.SelectText(IDC_TITLE_SPEED, "Very Slow");
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &Tables::word0), ElementsAre(40, 40));
    EXPECT_THAT(Words(effect, &Key::param3), Each(1));
    EXPECT_THAT(Words(effect, &Key::param4), Each(2));
    EXPECT_THAT(Words(effect, &Key::param2), Each(0));
    EXPECT_THAT(Keyframes(effect), Each(Field(&Key::color1, kRed)));
}

// Each row drags one guide and then compares all five stored words, so the effect on the other
// guides is checked too. Resizing the circle takes the handle along, while moving the centre
// leaves radius and handle alone.
TEST_F(TitleGeneratorTest, GuidesAreDragged) {
    struct Case {
        const char* what;
        // On this scale 8191 is 100 pixels and 15564 is 190. A dragged radius is rounded to whole
        // pixels: {-49, 9} is 49.8 from the centre, becomes 50 and is stored as 50 * 32767 / 400,
        // or 4096. A drop at {2, 0} is raised to 10 pixels, stored as 819.
        int16_t radiusWord;  // 400 pixels are 32767
        Point from;          // both from the middle
        // The centre jumps to the pointer, but the handle keeps the offset at which it was
        // grabbed. Taken at {72, -70} and dropped at {-58, 10}, it gets x = -60. Its y comes from
        // the circle: the root of 100 * 100 - 60 * 60 is 80, positive because the drop is in the
        // lower half. An x beyond the circle is held at the radius, which leaves y at 0.
        Point to;
        // The centre is a fraction of the picture out of 32767, with y counted from the bottom. At
        // {80, 60} that is 80 of 320 and 180 of 240, or 8192 and 24575. Off the picture it is held
        // at the edge. The handle is in pixels from the centre.
        std::vector<int> stored;  // centre, radius, handle
    };
    const Case cases[] = {
        {"centre", 8191, {3, 3}, {-80, -60}, {8192, 24575, 8191, 70, -70}},
        {"centre off the picture", 8191, {0, 0}, {-200, 150}, {0, 0, 8191, 70, -70}},
        {"rim, to 49.8 pixels", 8191, {-100, 0}, {-49, 9}, {16383, 16383, 4096, 35, -35}},
        {"rim onto the centre", 8191, {0, 100}, {2, 0}, {16383, 16383, 819, 7, -7}},
        {"rim of no radius", 0, {6, 0}, {100, 0}, {16383, 16383, 8192, 70, -70}},
        {"rim of 190 pixels", 15564, {-152, 114}, {0, 95}, {16383, 16383, 7782, 67, -67}},
        {"handle to the lower half", 8191, {72, -70}, {-58, 10}, {16383, 16383, 8191, -60, 80}},
        {"handle beyond the circle", 8191, {70, -70}, {150, -70}, {16383, 16383, 8191, 100, 0}},
        {"handle on 190 pixels", 15564, {134, -134}, {0, -50}, {16383, 16383, 15564, 0, -190}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const auto effect = Edit(CircleTitle(row.radiusWord), [&](DialogDriver& dialog) {
            dialog.MoveTo(OnPicture(dialog, kMiddle + row.from));
            // The cursor shows that the starting point really hits a guide before the drag relies
            // on it.
            EXPECT_EQ(dialog.Window().GetCursor(), IDC_POINT_CURSOR);
            dialog.Drag(OnPicture(dialog, kMiddle + row.from), OnPicture(dialog, kMiddle + row.to));
            PressOk(dialog);
        });
        for (const Key& key : Keyframes(effect)) {
            EXPECT_THAT(row.stored, ElementsAre(key.colorTables->word5, key.colorTables->word6, key.colorTables->word7,
                                                key.quadParams->words[13], key.quadParams->words[14]));
        }
    }
}

TEST_F(TitleGeneratorTest, TheChosenFontReachesEveryKeyframe) {
    // The first thirteen words follow the fields of LOGFONT, while 13 and 14 hold the circle's
    // handle, hence first(13) below. The angles 900 and 450 are not touched in the picker and must
    // survive the change of font.
    FilterChainPtr effect = KeyframedEffect(
        kTitle, [](Key& key) { key.quadParams->words = {35, 0, 900, 450, 400, 0, 0, 0, 255, 1, 2, 3, 34}; });
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        dialog.Open(IDC_TITLE_FONTS, [](DialogDriver& picker) {
            EXPECT_EQ(picker.Text(IDC_FONT_FACE), "Arial");
            // Passes when the colour control is both hidden and disabled.
            EXPECT_FALSE(picker.IsVisible(IDC_TITLE_FONT_COLOR) || picker.IsEnabled(IDC_TITLE_FONT_COLOR));
            picker.SelectText(IDC_FONT_FACE, "Liberation Serif");
            picker.SelectText(IDC_FONT_STYLE, "Bold Italic");
            picker.SelectText(IDC_FONT_SIZE, "36");
            picker.Click(IDC_FONT_STRIKEOUT);
            PressOk(picker);
        });
        dialog.Open(IDC_TITLE_FONTS, [](DialogDriver& picker) {
            picker.Click(IDC_FONT_UNDERLINE);
            PressCancel(picker);
        });
        PressOk(dialog);
    });
    for (const Key& key : Keyframes(effect)) {
        EXPECT_THAT(key.text1, StrEq("Liberation Serif"));
        // 36 points at 96 dots per inch are 48 pixels, and the minus sign marks a character height
        // in LOGFONT. Weight 700, italic and strikeout come from the first visit to the picker.
        // Underline stays 0 because the second visit was cancelled.
        EXPECT_THAT(std::span(key.quadParams->words).first(13),
                    ElementsAreArray({-48, 0, 900, 450, 700, 1, 0, 1, 255, 1, 2, 3, 34}));
    }
}

TEST_F(TitleGeneratorTest, ItsOwnButtonTurnsKeyframesOnAndOff) {
    const auto effect = Edit(kTitle, [](DialogDriver& dialog) {
        // Taken before the keyframe controls open, so that later checks can show the width does
        // not change.
        const Rect closed = dialog.Window().GetClientRect();
        const auto expectKeyframes = [&](bool on, const char* caption) {
            EXPECT_EQ(dialog.Text(IDC_TITLE_KEYFRAMES), caption);
            EXPECT_EQ(dialog.IsEnabled(IDC_TITLE_MARK_START), on);
            EXPECT_EQ(dialog.IsVisible(IDC_TIMELINE), on);
            EXPECT_EQ(dialog.Window().GetClientRect().Width(), closed.Width());
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
        };
        expectKeyframes(false, "&Keyframes>>");
        dialog.Click(IDC_TITLE_KEYFRAMES);
        expectKeyframes(true, "<<Keyframes");
        dialog.DragSliderTo(IDC_TIMELINE, 30);
        dialog.Click(IDC_ADD_KEYFRAME);

        // The answer is set up first because the click brings up the message box. Cancel must
        // leave the keyframes on.
        ExpectMessage("All keyframes will be removed, OK?", IDCANCEL);
        dialog.Click(IDC_TITLE_KEYFRAMES);
        expectKeyframes(true, "<<Keyframes");
        ExpectMessage("All keyframes will be removed, OK?");
        dialog.Click(IDC_TITLE_KEYFRAMES);
        // The caption started with an ampersand for its mnemonic and comes back without one.
        expectKeyframes(false, "Keyframes>>");
        PressOk(dialog);
    });
    // The keyframe added at 30 is gone, and the two ends remain.
    EXPECT_THAT(Words(effect, &Key::position), ElementsAre(0, 100));
}

TEST_F(TitleGeneratorTest, TabReachesNoControlOfTheClosedPanel) {
    Edit(kTitle, [](DialogDriver& dialog) {
        // If the panel were open, the loop below would prove nothing about hidden controls.
        ASSERT_FALSE(dialog.IsVisible(IDC_TITLE_MARGIN_H));
        // Twice round, wherever the focus starts.
        for (size_t press = 0; press < 2 * dialog.Dialog().Children().size(); ++press) {
            dialog.PressKey(VK_TAB);
            const CWnd* focus = dialog.Dialog().GetFocus();
            ASSERT_NE(focus, nullptr) << press;
            EXPECT_TRUE(dialog.IsVisible(focus->GetDlgCtrlID())) << focus->GetDlgCtrlID();
        }
        PressCancel(dialog);
    });
}

// No user can reach these controls, so they are worked by message.
TEST_F(TitleGeneratorTest, TheClosedPanelsSlidersAreBound) {
    const auto effect = Edit(TitleOfStyle(5), [](DialogDriver& dialog) {
        dialog.SelectText(IDC_TITLE_ALIGNMENT, "Center");
        EXPECT_FALSE(dialog.IsEnabled(IDC_TITLE_MARGIN_H) || dialog.IsEnabled(IDC_TITLE_MARGIN_V));
        dialog.SelectText(IDC_TITLE_ALIGNMENT, "Right");
        // Confirms that the slider is hidden and disabled, then sets it by message. The dialog
        // must still store the new position.
        const auto move = [&](int id, uint16_t position) {
            EXPECT_FALSE(dialog.IsVisible(id) || dialog.IsEnabled(id)) << id;
            MSWCURRENTPOSSET(dialog.Dialog().GetDlgItem(id).Handle(), position);
        };
        move(IDC_TITLE_TRANSPARENCY, 1);
        move(IDC_TITLE_MARGIN, 2);
        // One slider serves both margins. Switching to the vertical one loads its own value, 10,
        // and sends the next position to word8; without the switch, 3 would replace the 2 in
        // param1.
        dialog.Dialog().SendCommand(IDC_TITLE_MARGIN_V);
        EXPECT_EQ(dialog.Text(IDC_TITLE_MARGIN_READOUT), "10");
        move(IDC_TITLE_MARGIN, 3);
        move(IDC_TITLE_THICKNESS, 4);
        move(IDC_TITLE_SOFTNESS, 5);
        move(IDC_TITLE_SHADOW_TRANSPARENCY, 6);
        move(IDC_TITLE_SHADOW_X, 7);
        move(IDC_TITLE_SHADOW_Y, 200);
        PressOk(dialog);
    });
    for (const Key& key : Keyframes(effect)) {
        const Tables& tables = *key.colorTables;
        // Transparencies are stored as 100 less the position, so 1 gives 99 and 6 gives 94. Shadow
        // offsets are the position less 100, so 7 gives -93 and 200 gives 100. Margins, thickness
        // and softness are stored as set.
        EXPECT_THAT((std::vector<int>{key.param0, key.param1, tables.word8, key.param7, key.param8, tables.word2,
                                      tables.word3, tables.word4}),
                    ElementsAre(99, 2, 3, 4, 5, 94, -93, 100));
    }
}

}  // namespace
}  // namespace lumox::test
