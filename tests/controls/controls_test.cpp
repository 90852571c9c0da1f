/*
 * Checks the slider and the spin control by what they answer, report and paint. Run puts one
 * control under an OK button in a dialog and keeps hold of both while a script acts on them
 * through the driver. The control reports to the dialog by messages; Heard takes out those of one
 * kind, so an expectation covers what came since the last look at that kind. Scripts advance the
 * time themselves, so that repeats can be counted exactly.
 */
#include "controls/qrvctl.h"
#include "tests/support/ui/dialog_driver.h"
#include "tests/support/ui/test_dialog.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kControl = 100;

// One control in a dialog. Points are the control's own.
class ControlTest : public testing::Test {
protected:
    void Run(const char* className, uint32_t style, Size size, const Script& script) {
        TestDialog window([=] {
            return layout::Column(
                {layout::Button(IDOK, "OK"), layout::Custom(kControl, className, style, size).Sized(size)});
        });
        Drive(window, [&](DialogDriver& dialog) {
            // Both refer to this call's dialog, so Set, Heard, At and Pixel work only within the
            // script.
            m_window = &window;
            m_control = window.GetDlgItem(kControl).Handle();
            script(dialog);
            dialog.Close();
        });
    }
    // The range goes first, since a slider without one refuses a position. The report that the
    // setting itself causes is thrown away, so that a test sees only what follows.
    void Set(int minimum, int maximum, int position) {
        MSDWRANGESET(m_control, minimum, maximum);
        MSWCURRENTPOSSET(m_control, position);
        Heard(MSN_TRACKPOS);
    }
    std::vector<int> Heard(unsigned id) {
        std::vector<int> values;
        for (const Message& message : m_window->Take(id)) {
            EXPECT_EQ(message.wParam, id == WM_HSCROLL || id == WM_VSCROLL ? SB_THUMBTRACK : kControl);
            // WM_COMMAND has the notification code in the high word, above the control's handle;
            // the other messages carry a plain value.
            values.push_back(id == WM_COMMAND ? HIWORD(message.lParam) : static_cast<int>(message.lParam));
        }
        return values;
    }
    // The driver takes points of the dialog, whereas Pixel asks the control's own window and needs
    // no shift.
    Point At(int x, int y) const { return m_window->GetDlgItemRect(kControl).TopLeft() + Point{x, y}; }
    COLORREF Pixel(int x, int y) const { return WindowDriver(m_window->GetDlgItem(kControl)).Pixel({x, y}); }

    TestDialog* m_window = nullptr;
    HWND m_control{};
};

constexpr Size kSmall{112, 20};  // a track of 100 pixels, from 5

TEST_F(ControlTest, RangeAndPosition) {
    Run(kSliderClass, MSS_HORIZONTAL, kSmall, [&](DialogDriver&) {
        // A position without a range and a range of no width are both refused, and neither sends a
        // notification.
        EXPECT_EQ(MSWCURRENTPOSSET(m_control, 1), -1);
        EXPECT_EQ(MSDWRANGESET(m_control, 10, 10), -1);
        EXPECT_THAT(Heard(WM_COMMAND), IsEmpty());

        EXPECT_EQ(MSDWRANGESET(m_control, 0, 100), 0);
        // The setter returns the former position, 50, because the first range put it in the
        // middle.
        EXPECT_EQ(MSWCURRENTPOSSET(m_control, 40), 50);
        EXPECT_EQ(MSWCURRENTPOSSET(m_control, 40), 40);
        // The old range comes back with its maximum in the high word. Position 40 lies within 1 to
        // 41 and stays, but the next range leaves it outside, so it moves to the middle, 45'000.
        EXPECT_EQ(MSDWRANGESET(m_control, 1, 41), 100 << 16);
        MSDWRANGESET(m_control, 40'000, 50'000);
        EXPECT_EQ(static_cast<uint32_t>(MSDWRANGEGET(m_control)), MAKELONG(40'000, 50'000));
        EXPECT_THAT(Heard(WM_COMMAND), ElementsAre(3, 3, 3));
        EXPECT_THAT(Heard(WM_HSCROLL), ElementsAre(50, 45'000));
        EXPECT_THAT(Heard(MSN_TRACKPOS), ElementsAre(40, 40));
    });
}

TEST_F(ControlTest, FlagsColoursAndAssociate) {
    Run(kSpinClass, MSS_VERTICAL | MSS_HORIZONTAL | MSS_INVERTRANGE, {16, 24}, [&](DialogDriver&) {
        // The setters return the former state as 0 or 1, the getters the style bit itself, here 4
        // and 16.
        EXPECT_EQ(MSFNOPEGSCROLLSET(m_control, 1), 0);
        EXPECT_EQ(MSFNOPEGSCROLLSET(m_control, 1), 1);
        EXPECT_EQ(MSFNOPEGSCROLLGET(m_control), 4);
        EXPECT_EQ(MSFINVERTRANGEGET(m_control), 16);
        EXPECT_EQ(MSFINVERTRANGESET(m_control, 0), 1);
        EXPECT_EQ(MSFINVERTRANGEGET(m_control), 0);
        EXPECT_EQ(MSCRCOLORSET(m_control, 4, kRed), -1);
        EXPECT_EQ(MSCRCOLORGET(m_control, 4), 255);
        EXPECT_EQ(MSCRCOLORSET(m_control, 5, kRed), 0);
        MSWCURRENTPOSSET(m_control, 0);
        EXPECT_THAT(Heard(WM_VSCROLL), ElementsAre(0));

        TestDialog other([] { return layout::Label("Other"); });
        other.Create();
        const HWND otherHandle = other.Handle();
        // The first associate is the dialog itself. On the change the old one hears code 2 and the
        // new one code 1.
        EXPECT_EQ(MSHWNDASSOCIATESET(m_control, otherHandle), static_cast<LRESULT>(m_window->Handle()));
        EXPECT_THAT(Heard(WM_COMMAND), ElementsAre(2));
        EXPECT_THAT(other.Take(WM_COMMAND),
                    ElementsAre(testing::Field(&Message::lParam, MAKELONG(static_cast<int>(m_control), 1))));
        other.DestroyWindow();
        // A destroyed window is refused, but the control keeps the handle that it was given while
        // the window lived.
        EXPECT_EQ(MSHWNDASSOCIATESET(m_control, otherHandle), -1);
        EXPECT_EQ(MSHWNDASSOCIATEGET(m_control), static_cast<LRESULT>(otherHandle));
    });
}

TEST_F(ControlTest, ThumbDragsInBothLayoutsAndOrientations) {
    struct Case {
        int extent;
        int base;
        int length;
    };
    for (const bool vertical : {false, true}) {
        // At 300 the track still starts at 5 and is 12 shorter than the control, as in kSmall. At
        // 301 and 350 it is 300 long and centred: (350 - 300) / 2 = 25.
        for (const Case track : {Case{300, 5, 288}, Case{301, 0, 300}, Case{350, 25, 300}}) {
            const Size size = vertical ? Size{20, track.extent} : Size{track.extent, 20};
            SCOPED_TRACE(testing::PrintToString(size));
            Run(kSliderClass, vertical ? MSS_VERTICAL : 0, size, [&](DialogDriver& dialog) {
                const auto along = [&](int pixels) {
                    return vertical ? At(10, track.base + pixels) : At(track.base + pixels, 10);
                };
                Set(10, 22, 16);
                dialog.Press(along(track.length / 2 + 3));
                // The middle leaves the position at 16 and reports nothing. A quarter gives 10 +
                // 12 / 4 = 13, and points beyond the ends are held at 22 and 10.
                for (const int pixels : {track.length / 2, track.length / 4, 900, -900}) dialog.MoveTo(along(pixels));
                dialog.Release(along(0));
                EXPECT_THAT(Heard(MSN_BEGINTRACK), ElementsAre(0));
                EXPECT_THAT(Heard(MSN_TRACKPOS), ElementsAre(13, 22, 10));
                EXPECT_THAT(Heard(MSN_ENDTRACK), ElementsAre(10));
            });
        }
    }
}

TEST_F(ControlTest, HoldingTheTrackRepeatsUntilTheRelease) {
    Run(kSliderClass, 0, kSmall, [&](DialogDriver& dialog) {
        dialog.ClickAt(At(50, 10));  // no range yet
        EXPECT_THAT(Heard(MSN_TRACKPOS), IsEmpty());
        EXPECT_THAT(Heard(MSN_ENDTRACK), ElementsAre(0));

        Set(0, 100, 97);
        // The thumb stands at 5 + 97 = 102, so this presses the track beyond it. The position
        // steps to 98 at once and again at 400, 450 and 500 ms, where the last repeat is held at
        // 100 but still reported.
        dialog.Press(At(110, 10));
        dialog.Advance(399ms);
        EXPECT_THAT(Heard(MSN_TRACKPOS), ElementsAre(98));
        dialog.Advance(101ms);
        dialog.Release(At(110, 10));
        dialog.Advance(1s);
        EXPECT_THAT(Heard(MSN_TRACKPOS), ElementsAre(99, 100, 100));
        dialog.ClickAt(At(0, 10));
        EXPECT_THAT(Heard(MSN_ENDTRACK), ElementsAre(100, 99));
    });
}

TEST_F(ControlTest, KeysMoveTheSliderAndOnlyPageKeysRepeat) {
    Run(kSliderClass, 0, kSmall, [&](DialogDriver& dialog) {
        Set(0, 100, 50);
        // TAB moves the focus from the button to the slider. LEFT raises the position and RIGHT
        // lowers it; SHIFT reports nothing, and PRIOR at 100 reports 100 again.
        for (const int key : {VK_TAB, VK_LEFT, VK_RIGHT, VK_SHIFT, VK_END, VK_PRIOR, VK_HOME}) dialog.PressKey(key);
        EXPECT_THAT(Heard(MSN_TRACKPOS), ElementsAre(51, 50, 100, 100, 0));
        EXPECT_THAT(Heard(MSN_KEYRELEASE), ElementsAre(51, 50, 100, 100, 0));

        // PRIOR steps at once and at 400 and 450 ms, to 1, 2 and 3. LEFT steps once to 4, and its
        // repeats only report 4 again.
        for (const int key : {VK_PRIOR, VK_LEFT}) {
            dialog.KeyDown(key);
            dialog.Advance(450ms);
            dialog.KeyUp(key);
        }
        EXPECT_THAT(Heard(MSN_TRACKPOS), ElementsAre(1, 2, 3, 4, 4, 4));

        dialog.KeyDown(VK_PRIOR);
        dialog.PressKey(VK_TAB);
        dialog.KeyUp(VK_PRIOR);
        dialog.Advance(1s);
        EXPECT_THAT(Heard(MSN_TRACKPOS), SizeIs(1)) << "The repeat outlived the focus.";
    });
}

TEST_F(ControlTest, SmallSliderShowsGrooveAndAPointerThatIsGreenWithTheFocus) {
    for (const bool vertical : {false, true}) {
        Run(kSliderClass, vertical ? MSS_VERTICAL : 0, vertical ? Size{20, 112} : kSmall, [&](DialogDriver& dialog) {
            const auto pixel = [&](int along, int across) {
                return vertical ? Pixel(across, along) : Pixel(along, across);
            };
            // The pointer's body lies below the centre line when horizontal but left of it when
            // vertical, so offsets across the track change sign.
            const int side = vertical ? -1 : 1;
            Set(0, 100, 30);
            EXPECT_THAT((std::vector{pixel(4, 10), pixel(5, 10), pixel(104, 10), pixel(105, 10)}),
                        ElementsAre(kLightGrey, kBlack, kBlack, kLightGrey));
            EXPECT_EQ(pixel(70, 9), RGB(160, 160, 160));
            EXPECT_EQ(pixel(70, 13), RGB(214, 214, 214));
            // Position 30 puts the pointer at 5 + 30 = 35, with its edges four pixels to either
            // side.
            EXPECT_EQ(pixel(35, 10 - 3 * side), kBlack);
            EXPECT_EQ(pixel(31, 10 + 4 * side), kWhite);
            EXPECT_EQ(pixel(39, 10 + 4 * side), kGrey);
            EXPECT_EQ(pixel(35, 10 + 4 * side), kLightGrey);
            dialog.PressKey(VK_TAB);
            EXPECT_EQ(pixel(35, 10 + 4 * side), kGreen);
        });
    }
}

TEST_F(ControlTest, LargeSliderShowsAScaleAndAnInvertedBand) {
    for (const bool vertical : {false, true}) {
        Run(kSliderClass, vertical ? MSS_VERTICAL : 0, vertical ? Size{20, 420} : Size{420, 20}, [&](DialogDriver&) {
            // Measured from the edge that the ticks grow from.
            const auto pixel = [&](int along, int up) { return vertical ? Pixel(up, along) : Pixel(along, 19 - up); };
            // The scale starts at 10 with four pixels to a position, so 50 lies at 10 + 4 * 50 =
            // 210. The band from 205 to 215 swaps black and white, which turns the tick at 210
            // white.
            Set(0, 100, 50);
            EXPECT_THAT((std::vector{pixel(5, 15), pixel(6, 15), pixel(10, 15), pixel(413, 15), pixel(414, 15)}),
                        ElementsAre(kLightGrey, kWhite, kBlack, kWhite, kLightGrey));
            EXPECT_THAT((std::vector{pixel(14, 3), pixel(14, 6), pixel(30, 8), pixel(30, 11)}),
                        ElementsAre(kBlack, kWhite, kBlack, kWhite));
            EXPECT_THAT((std::vector{pixel(204, 15), pixel(205, 15), pixel(210, 15), pixel(215, 15), pixel(216, 15)}),
                        ElementsAre(kWhite, kBlack, kWhite, kBlack, kWhite));
        });
    }
}

TEST_F(ControlTest, SpinButtonStepsRepeatsAndShowsThePressedHalf) {
    Run(kSpinClass, MSS_VERTICAL, {16, 24}, [&](DialogDriver& dialog) {
        Set(0, 3, 3);
        EXPECT_EQ(Pixel(8, 6), kBlack);
        dialog.Press(At(8, 12));  // on the dividing line
        // The upper half is painted as pressed, yet the line starts no step.
        EXPECT_EQ(Pixel(4, 1), kGrey);
        dialog.Release(At(8, 12));
        EXPECT_EQ(Pixel(4, 1), kWhite);
        EXPECT_THAT(Heard(MSN_BEGINTRACK), IsEmpty());

        dialog.Press(At(8, 20));
        EXPECT_EQ(Pixel(4, 13), kGrey);
        // Off the button the half looks released, but the repeats go on: 2 came from the press,
        // then 1, 0 and 0 follow at 400, 450 and 500 ms.
        dialog.MoveTo(At(40, 20));
        EXPECT_EQ(Pixel(4, 13), kWhite);
        dialog.Advance(500ms);
        dialog.Release(At(40, 20));
        dialog.Advance(1s);
        EXPECT_THAT(Heard(MSN_BEGINTRACK), ElementsAre(2, 1, 0, 0));
    });
}

}  // namespace
}  // namespace lumox::test
