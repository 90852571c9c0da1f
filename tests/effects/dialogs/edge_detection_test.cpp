/*
 * Checks the nine direction buttons of Edge Detection, which behave like one radio group. The
 * script clicks a button, reads from the pixels which ones look pressed, and compares the stored
 * direction in param9. The direction holds for the whole clip, so both keyframes must get it and
 * interpolation stays disabled.
 */
#include "resources/fxpanel/edge_detection.h"

#include <array>

#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using EdgeDetectionTest = EffectDialogTest;

// The index in this array is the stored direction: 0 for all, then 1 for north west and on
// clockwise to 8 for west. Reordering the array would break the first test.
constexpr std::array kButtons = {IDC_EDGE_ALL,        IDC_EDGE_NORTH_WEST, IDC_EDGE_NORTH,
                                 IDC_EDGE_NORTH_EAST, IDC_EDGE_EAST,       IDC_EDGE_SOUTH_EAST,
                                 IDC_EDGE_SOUTH,      IDC_EDGE_SOUTH_WEST, IDC_EDGE_WEST};

// Their upper left edge is in the shade.
std::vector<int> PressedButtons(const DialogDriver& dialog) {
    std::vector<int> pressed;
    for (const int id : kButtons) {
        if (dialog.Pixel(dialog.RectOf(id).TopLeft() + Point{1, 1}) == kGrey) pressed.push_back(id);
    }
    return pressed;
}

TEST_F(EdgeDetectionTest, DirectionsCountClockwiseAndHoldForTheWholeClip) {
    // The loop starts at 1 because 0 is what a new effect already holds.
    for (size_t direction = 1; direction < kButtons.size(); ++direction) {
        const auto effect = Edit(KeyframedEffect(EffectCode::EdgeDetection), [&](DialogDriver& dialog) {
            dialog.ClickAt(dialog.RectOf(kButtons[direction]).Center());
            EXPECT_THAT(PressedButtons(dialog), ElementsAre(kButtons[direction]));
            PressOk(dialog);
        });
        EXPECT_THAT(Words(effect, &KeyframeRecord::param9), ElementsAre(direction, direction));
    }
}

TEST_F(EdgeDetectionTest, PasteShowsThePastedDirectionAlone) {
    Edit(KeyframedEffect(EffectCode::EdgeDetection), [](DialogDriver& dialog) {
        // The settings are copied while the button for all directions is pressed. West is pressed
        // afterwards, so the paste has to release it as well as press the old one.
        dialog.Click(IDC_COPY_SETTINGS);
        dialog.ClickAt(dialog.RectOf(IDC_EDGE_WEST).Center());
        dialog.Click(IDC_PASTE_SETTINGS);
        EXPECT_THAT(PressedButtons(dialog), ElementsAre(IDC_EDGE_ALL));
        EXPECT_FALSE(dialog.IsEnabled(IDC_INTERPOLATION));
        PressCancel(dialog);
    });
}

}  // namespace
}  // namespace lumox::test
