/*
 * Drives five option dialogs through their controls and compares what comes out with expected
 * values. A test builds a dialog from a path or from settings, and Drive runs a script of clicks
 * and typing against it. What was chosen is then read from the dialog or handed to the path with
 * ApplyTo. Scripts end by closing the dialog with IDOK or IDCANCEL, and an expected message is
 * announced before the action that brings it up.
 */
#include "motionpath/options/curve_node_style_dlg.h"
#include "motionpath/options/gravity_path_dlg.h"
#include "motionpath/options/node_style_dlg.h"
#include "motionpath/options/path_preference_dlg.h"
#include "motionpath/options/quick_play_option_dlg.h"
#include "resources/pathanim/module.h"
#include "resources/pathanim/option_ids.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {
namespace {

using namespace anim;
using testing::HasSubstr;

class PathOptionTest : public testing::Test {
protected:
    // Declared before path, so it is constructed first and destroyed after it.
    ModuleScope scope{kModule};
    MotionPathPtr path = NewDefaultPath();
};

TEST_F(PathOptionTest, NodeStyleStraightensOneNodeAndOpensThePath) {
    // Smooth and closed are set first so that both have something to lose: the dialog must open
    // with Smooth checked, and IsClosed must turn false.
    MakeSmooth(*path);
    SetClosed(*path);
    CNodeStyleDlg style(*path);
    Drive(style, [](DialogDriver& dialog) {
        EXPECT_TRUE(dialog.IsChecked(IDC_NODE_STYLE_SMOOTH));
        dialog.Click(IDC_NODE_STYLE_LINE);
        EXPECT_FALSE(dialog.IsChecked(IDC_NODE_STYLE_SMOOTH));
        dialog.Click(IDOK);
    });
    style.ApplyTo(*path);
    // A straight segment gets vectors a quarter of its length: the nodes lie at x 40 and 280, and
    // 240 / 4 is 60.
    EXPECT_EQ(path->out, (Point16{60, 0}));
    EXPECT_FALSE(IsClosed(*path));
}

TEST_F(PathOptionTest, NodeStyleReachesAllNodesOnlyWhenAskedTo) {
    // Two clicks on the All box switch it on and off again, one leaves it on. The order matters:
    // the pass with one click turns the first node into a corner, so the pass with two must run
    // while that node is still symmetric.
    for (const int clicks : {2, 1}) {
        CNodeStyleDlg style(*path->next);
        Drive(style, [&](DialogDriver& dialog) {
            dialog.Click(IDC_NODE_STYLE_CORNER);
            for (int i = 0; i < clicks; ++i) dialog.Click(IDC_NODE_STYLE_ALL);
            dialog.Click(IDOK);
        });
        style.ApplyTo(*path->next);
        EXPECT_EQ(StyleOf(*path->next), VectorStyle::Corner);
        EXPECT_EQ(StyleOf(*path), clicks == 1 ? VectorStyle::Corner : VectorStyle::Symmetric);
    }
}

// For a corner style the All box starts checked, so the single click on it below clears it and
// AppliesToAll() ends up false.
TEST_F(PathOptionTest, CornerStyleStartsOutForAllCorners) {
    CCurveNodeStyleDlg style(VectorStyle::Corner);
    Drive(style, [](DialogDriver& dialog) {
        EXPECT_TRUE(dialog.IsChecked(IDC_CURVE_STYLE_CORNER));
        dialog.Click(IDC_CURVE_STYLE_SMOOTH);
        dialog.Click(IDC_CURVE_STYLE_ALL);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(style.Style(), VectorStyle::Smooth);
    EXPECT_FALSE(style.AppliesToAll());
}

TEST_F(PathOptionTest, PreferenceChangesOnlyTheMarkers) {
    CPathPreferenceDlg preference({LineMode::All, MarkerMode::None}, *path);
    Drive(preference, [](DialogDriver& dialog) {
        EXPECT_TRUE(dialog.IsChecked(IDC_DRAW_NO_NODES));
        dialog.Click(IDC_DRAW_END_NODES);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(preference.Prefs().markerMode, MarkerMode::EndNodes);
    EXPECT_EQ(preference.Prefs().lineMode, LineMode::All);
}

TEST_F(PathOptionTest, QuickPlayStepsSpinByFiveAndEndAtTwentyFive) {
    CQuickPlayOptionDlg options(45);
    Drive(options, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_QUICK_PLAY_STEPS), "10");
        dialog.SpinDown(IDC_QUICK_PLAY_STEPS_SPIN);
        dialog.SpinDown(IDC_QUICK_PLAY_STEPS_SPIN);
        // The first step goes from 10 to 5, and the second leaves 5 rather than reaching 0.
        EXPECT_EQ(dialog.Text(IDC_QUICK_PLAY_STEPS), "5");

        dialog.Type(IDC_QUICK_PLAY_STEPS, "31");
        ExpectMessage(HasSubstr("30"));
        dialog.Click(IDOK);

        dialog.Type(IDC_QUICK_PLAY_STEPS, "24");
        dialog.SpinUp(IDC_QUICK_PLAY_STEPS_SPIN);
        dialog.SpinUp(IDC_QUICK_PLAY_STEPS_SPIN);
        // One step takes 24 to 29. The next would give 34, above the limit of 30, so the text
        // stays at 29.
        EXPECT_EQ(dialog.Text(IDC_QUICK_PLAY_STEPS), "29");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(options.Steps(), 25);

    CQuickPlayOptionDlg forShortClip(24);
    Drive(forShortClip, [](DialogDriver& dialog) { dialog.Click(IDOK); });
    EXPECT_EQ(forShortClip.Steps(), 24);
}

TEST_F(PathOptionTest, GravityTakesValuesThatPassThroughUnfinishedText) {
    CGravityPathDlg gravity({});
    Drive(gravity, [](DialogDriver& dialog) {
        // Typing goes through texts such as "0", "0.0" and "-", which are no acceptable values yet
        // and must not be refused on the way.
        dialog.Type(IDC_GRAVITY_DAMPING, "0.05");
        dialog.Type(IDC_GRAVITY_BOUNCES, "10");
        dialog.Type(IDC_GRAVITY_LEFT, "-30");
        dialog.Click(IDC_GRAVITY_REFLECT);
        ExpectMessage(" Bounces automatically reduced due to small damping factor! ");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(gravity.Settings().damping, 0.05F);
    EXPECT_FALSE(gravity.Settings().reflect);
    // The path starts 80 right of the left edge and 60 below the bottom: -30 + 80 is 50, and a
    // bottom of 120 gives 180.
    EXPECT_EQ(gravity.TakePath()->position, (Point16{50, 180}));
}

TEST_F(PathOptionTest, GravityRefusesValuesOutOfRange) {
    const struct {
        int id;
        const char* typed;
        const char* range;
        // The text the field shows once the refused value has been replaced.
        const char* left;
    } cases[] = {{IDC_GRAVITY_BOUNCES, "11", " 1-10 ", "1"},
                 {IDC_GRAVITY_DAMPING, "1.5", " 0.1-1.0 ", "0.5"},
                 {IDC_GRAVITY_DAMPING, "0", " 0.1-1.0 ", "0.5"},
                 {IDC_GRAVITY_TOP, "1201", " -1000-1000 ", "120"}};
    CGravityPathDlg gravity({});
    Drive(gravity, [&](DialogDriver& dialog) {
        for (const auto& [id, typed, range, left] : cases) {
            ExpectMessage(HasSubstr(range));
            dialog.Enter(id, typed);
            EXPECT_EQ(dialog.Text(id), left);
        }
        // The top is now at the bottom.
        ExpectMessage(HasSubstr("Invalid data!"));
        // This OK is refused and the dialog stays open, so the Cancel after it is what closes it.
        // No path was built, and TakePath() gives null.
        dialog.Click(IDOK);
        dialog.Click(IDCANCEL);
    });
    EXPECT_FALSE(gravity.TakePath());
}

}  // namespace
}  // namespace lumox::test
