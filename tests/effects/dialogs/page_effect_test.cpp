/*
 * Tests the page effect dialog by driving its controls and reading back the keyframes it stores.
 * The scripts cover the backside and the border, each of which can take a colour or a file, the
 * box and grab point dragged on the picture, the split patterns, and the profile curve in the
 * advanced panel. How far an edit reaches depends on the setting and on whether keyframes are on:
 * moving a profile point changes the current keyframe alone, while a first file, a flip pattern or
 * a point added to the profile goes to the other keyframe too.
 */
#include "resources/fxpanel/page_effect.h"

#include "platform/base/keys.h"
#include "platform/base/text.h"
#include "tests/effects/support/packed_curves.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The values serve both as positions in the source lists and as the stored word, so their order
// must not change. The enumeration is unscoped so that it converts to either without a cast.
enum Source : int { Color, SelectedClip, CurrentClip };

// Shift removes the point under the double-click and Control adds one. The key is let go at once,
// since a key still down could change what later clicks do.
void DoubleClickProfile(DialogDriver& dialog, Point percent, int heldKey) {
    dialog.KeyDown(heldKey);
    dialog.DoubleClickAt(InCurveBox(dialog, IDC_PAGE_PROFILE, percent));
    dialog.KeyUp(heldKey);
}

std::vector<Point> ProfileOf(const KeyframeRecord& key) {
    return StoredCurve(*key.colorTables->table0);
}

std::vector<std::string> BacksidePaths(const FilterChainPtr& effect) {
    std::vector<std::string> paths;
    for (const KeyframeRecord& key : Keyframes(effect)) paths.emplace_back(FieldText(key.text1));
    return paths;
}

void ChooseFile(DialogDriver& dialog, const PageSurfaceIds& ids, const std::string& path) {
    ExpectFileDialog(path);
    dialog.Click(ids.button);
}

class PageEffectTest : public EffectDialogTest {
protected:
    static constexpr EffectCode kCode = EffectCode::PageEffect;

    const std::string m_paper = m_folder.Write("Paper.bmp", "");
    const std::string m_cloth = m_folder.Write("Cloth.bmp", "");
};

TEST_F(PageEffectTest, PhaseNeedsKeyframes) {
    const auto effect = Edit(kCode, [](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(IDC_PAGE_PHASE));
        dialog.Click(IDC_KEYFRAMES);
        dialog.DragSliderToEnd(IDC_PAGE_PHASE);
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &KeyframeRecord::param5), ElementsAre(10000, 5000));
}

TEST_F(PageEffectTest, AdvancedOpensThePanelOnceAndItSurvivesTheLayouts) {
    Edit(kCode, [](DialogDriver& dialog) {
        // The panel's controls have to be shown and enabled together, and the button that opened
        // it stays disabled while it is open, so it cannot be opened twice.
        const auto expectPanel = [&](bool open) {
            for (const int id : {IDC_PAGE_PROFILE_SMOOTH, IDC_PAGE_LIGHT, IDC_PAGE_TRANSPARENCY}) {
                EXPECT_EQ(dialog.IsVisible(id), open);
                EXPECT_EQ(dialog.IsEnabled(id), open);
            }
            EXPECT_EQ(dialog.IsEnabled(IDC_PAGE_ADVANCED), !open);
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
        };
        expectPanel(false);
        dialog.Click(IDC_PAGE_ADVANCED);
        expectPanel(true);
        dialog.Click(IDC_KEYFRAMES);
        dialog.DragSliderTo(IDC_TIMELINE, 50);
        expectPanel(true);
        PressCancel(dialog);
    });
}

TEST_F(PageEffectTest, FlipPatternsFollowTheSplit) {
    // Each row starts from V mirror under 2 Column. A pattern that the new split also offers is
    // kept; 4 Row does not offer it, so H mirror takes its place. The stored number belongs to the
    // pattern and not to its place in the list: V mirror is entry 1, counted from 0, under 4
    // Column but is stored as 2.
    const struct {
        const char* split;
        std::vector<std::string> offered;
        const char* shown;
        int stored;
    } cases[] = {
        {"No Split", {}, "", -1},
        {"4 Row", {"Repeat", "H mirror"}, "H mirror", 1},
        {"4 Column", {"Repeat", "V mirror"}, "V mirror", 2},
        {"2 x 2", {"Repeat", "H mirror", "V mirror", "H&V mirror"}, "V mirror", 2},
    };
    for (const auto& row : cases) {
        const auto effect = Edit(KeyframedEffect(kCode), [&](DialogDriver& dialog) {
            dialog.SelectText(IDC_PAGE_SPLIT, "2 Column");
            dialog.SelectText(IDC_PAGE_PATTERN, "V mirror");
            dialog.SelectText(IDC_PAGE_SPLIT, row.split);
            EXPECT_EQ(dialog.Items(IDC_PAGE_PATTERN), row.offered);
            EXPECT_EQ(dialog.Text(IDC_PAGE_PATTERN), row.shown);
            EXPECT_EQ(dialog.IsEnabled(IDC_PAGE_PATTERN), !row.offered.empty());
            EXPECT_EQ(dialog.IsEnabled(IDC_PAGE_THICKNESS), row.offered.empty());
            dialog.Select(IDC_PAGE_EFFECT, 1);
            EXPECT_FALSE(dialog.IsEnabled(IDC_PAGE_SPLIT) || dialog.IsEnabled(IDC_PAGE_PATTERN));
            PressOk(dialog);
        });
        EXPECT_THAT(Words(effect, &ColorTables::word3), Each(row.stored)) << row.split;
    }
}

TEST_F(PageEffectTest, StoredChoicesThatNoListOffersSurviveWithTheirCaptions) {
    FilterChainPtr effect = NewEffect(kCode, [](KeyframeRecord& key) {
        key.param0 = 2;
        key.param1 = CurrentClip;
        key.colorTables->word7 = 2;
    });
    const std::string before = Describe(effect);
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_PAGE_RADIUS_LABEL), "Size:");
        EXPECT_FALSE(dialog.IsEnabled(kPageBackside.button));
        EXPECT_EQ(dialog.Text(kPageBorder.button), "Gradient...");
        dialog.Click(kPageBorder.button);
        dialog.DoubleClickAt(dialog.RectOf(kPageBorder.swatch).Center());
        PressOk(dialog);
    });
    EXPECT_EQ(Describe(effect), before);
}

TEST_F(PageEffectTest, GrabPointAndBoxCornersAreDragged) {
    const auto effect = Edit(kCode, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Pixel(OnPicture(dialog, {80, 60})), kRed);
        // The grab point stops at the right border although the pointer goes ten pixels past it,
        // which gives 32767 across; 120 of 240 rows gives 16383.
        dialog.Drag(OnPicture(dialog, {40, 30}), OnPicture(dialog, {330, 120}));
        // A tenth of the 320 by 240 card, centred on 160,120, spans 144 to 176 and 108 to 132,
        // which puts the corner checked below at 144,108.
        dialog.Drag(OnPicture(dialog, {80, 180}), OnPicture(dialog, {160, 120}));
        EXPECT_EQ(dialog.Pixel(OnPicture(dialog, {144, 108})), kRed) << "a tenth at the least";
        // Dragging the right corner across to 40 leaves it 120 pixels from the centre, so the
        // width becomes 240 of 320, or 7500 hundredths of a percent.
        dialog.Drag(OnPicture(dialog, {176, 108}), OnPicture(dialog, {40, 108}));
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &ColorTables::word5), Each(32767));
    EXPECT_THAT(Words(effect, &ColorTables::word6), Each(16383));
    EXPECT_THAT(Words(effect, &KeyframeRecord::param4), Each(7500));
}

TEST_F(PageEffectTest, ColorsArePickedForTheButtonPressedLastOrChosenFromASwatch) {
    const auto effect = Edit(kCode, [](DialogDriver& dialog) {
        dialog.Click(kPageBackside.button);
        dialog.Click(kPageBorder.button);
        // The picked colour must be the card's own pixel, not the box drawn over it, and it goes
        // to the border because that button was pressed last.
        dialog.ClickAt(OnPicture(dialog, {80, 100}));  // on the page box
        ExpectColorDialog(kCyan, kMagenta);
        dialog.DoubleClickAt(dialog.RectOf(kPageBackside.swatch).Center());
        PressOk(dialog);
    });
    for (const KeyframeRecord& key : Keyframes(effect)) {
        EXPECT_EQ(key.color1, kCyan);
        EXPECT_EQ(key.color2, TestCardPixel({80, 100}));
    }
}

TEST_F(PageEffectTest, WithKeyframesOffEveryNewFileReachesBothEnds) {
    auto effect = Edit(kCode, [&](DialogDriver& dialog) {
        for (const PageSurfaceIds& ids : {kPageBackside, kPageBorder}) {
            dialog.Select(ids.source, SelectedClip);
            EXPECT_EQ(dialog.Text(ids.button), "File...");
            ChooseFile(dialog, ids, m_paper);
            ChooseFile(dialog, ids, m_cloth);
            EXPECT_EQ(dialog.Text(ids.fileName), "Cloth.bmp");
        }
        PressOk(dialog);
    });
    EXPECT_THAT(BacksidePaths(effect), Each(m_cloth));

    // Going back to a colour clears the backside's file to "*" at both ends, while the border's
    // file must be left alone.
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        dialog.Select(kPageBackside.source, Color);
        EXPECT_EQ(dialog.Text(kPageBackside.fileName), "");
        PressOk(dialog);
    });
    EXPECT_THAT(BacksidePaths(effect), Each("*"));
    EXPECT_EQ(FieldText(Keyframes(effect).back().text2), m_cloth);
}

TEST_F(PageEffectTest, WithKeyframesOnAFileFillsOnlyTheKeyframesThatHaveNone) {
    const auto effect = Edit(KeyframedEffect(kCode), [&](DialogDriver& dialog) {
        dialog.Select(kPageBackside.source, SelectedClip);
        ChooseFile(dialog, kPageBackside, m_paper);
        ChooseFile(dialog, kPageBackside, m_cloth);
        PressOk(dialog);
    });
    EXPECT_THAT(BacksidePaths(effect), ElementsAre(m_cloth, m_paper));
}

TEST_F(PageEffectTest, ProfileEditsReachEveryKeyframeAndTheCopiedSettings) {
    FilterChainPtr effect = KeyframedEffect(kCode);
    // The second keyframe gets a curve of its own, so the edits can be seen to respect its
    // heights: the point added at 60 lands at 30 there, not at 75.
    StoreCurve(*effect->keyframes->next->colorTables->table0, 0, {{0, 9}, {10, 9}, {20, 30}, {90, 30}, {100, 9}});
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        dialog.Click(IDC_PAGE_ADVANCED);
        dialog.Click(IDC_COPY_SETTINGS);
        dialog.DoubleClickAt(InCurveBox(dialog, IDC_PAGE_PROFILE, {75, 75}));  // no key, no edit
        DoubleClickProfile(dialog, {25, 75}, VK_SHIFT);
        DoubleClickProfile(dialog, {60, 75}, VK_CONTROL);
        DoubleClickProfile(dialog, {50, 75}, VK_SHIFT);
        // The copy was made before the edits. If they did not reach it too, this paste would bring
        // the point at 25 back into the first keyframe.
        dialog.Click(IDC_PASTE_SETTINGS);
        PressOk(dialog);
    });
    const auto keys = Keyframes(effect);
    EXPECT_THAT(ProfileOf(keys[0]), ElementsAre(Point{0, 0}, Point{60, 75}, Point{75, 75}, Point{100, 0}));
    EXPECT_THAT(ProfileOf(keys[1]), ElementsAre(Point{0, 9}, Point{60, 30}, Point{90, 30}, Point{100, 9}));
}

TEST_F(PageEffectTest, AProfileWithoutPointsIsEditedAsTheDefault) {
    const auto clear = [](KeyframeRecord& key) { key.colorTables->table0->fill(0); };
    const auto effect = Edit(KeyframedEffect(kCode, clear), [](DialogDriver& dialog) {
        dialog.Click(IDC_PAGE_ADVANCED);
        // The drag moves the point in the current keyframe only, so the last one still shows the
        // default points at 25 and 75.
        dialog.Drag(InCurveBox(dialog, IDC_PAGE_PROFILE, {75, 75}), InCurveBox(dialog, IDC_PAGE_PROFILE, {80, 20}));
        DoubleClickProfile(dialog, {50, 75}, VK_SHIFT);
        PressOk(dialog);
    });
    const auto keys = Keyframes(effect);
    EXPECT_THAT(ProfileOf(keys[0]), ElementsAre(Point{0, 0}, Point{25, 75}, Point{80, 20}, Point{100, 0}));
    EXPECT_THAT(ProfileOf(keys[1]), ElementsAre(Point{0, 0}, Point{25, 75}, Point{75, 75}, Point{100, 0}));
}

}  // namespace
}  // namespace lumox::test
