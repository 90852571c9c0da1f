/*
 * Runs real modal dialogs under a scripted user and checks which messages, pixels, focus changes
 * and stored values result. SampleDialog holds one layout with many kinds of control and records
 * its messages; the Take methods hand them over, so a check sees what arrived since the previous
 * one. DialogTest::Run opens that dialog, plays a script against it and closes it if the script
 * has not. Because message boxes and inner dialogs block their caller, a script announces them
 * before the action that brings them up. The last test checks that the driver itself reports what
 * would otherwise wait for a user.
 */
#include <gtest/gtest-spi.h>

#include "platform/base/user_hooks.h"
#include "platform/ui/automation.h"
#include "platform/ui/desktop.h"
#include "platform/ui/owner_draw_button.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_dc.h"
#include "tests/support/ui/dialog_driver.h"
#include "tests/support/ui/test_dialog.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Starting at 100 keeps these clear of the standard button numbers such as IDOK and IDCANCEL.
enum : int {
    kCount = 100,
    kName,
    kCheck,
    kFirst,
    kSecond,
    kCombo,
    kList,
    kSlider,
    kBar,
    kSpin,
    kAction,
    kLabel,
    kArea,
    kText,
    kPicture,
    kMenuItem
};

// Builds the layout afresh on each call, so several dialogs can be made from it. The count field
// receives the focus first, which the expected focus messages below rely on.
layout::Item EveryControl() {
    using namespace layout;
    return Column({
        Grid({{Label("&Count:"), Row({Edit(kCount), Spin(kSpin)}).Gap(0)},
              {Label(kLabel, "Name:"), Edit(kName).Grow()}}),
        Group("Choices", Row({CheckBox(kCheck, "Chec&k"), Radio(kFirst, "First"), Radio(kSecond, "Second")})),
        ComboBox(kCombo, {"Red", "Green", "Blue"}),
        Row({ListBox(kList, {80, 60}), MultiLineEdit(kText, {80, 60}).Grow(), Frame(kArea, {60, 60})}),
        Slider(kSlider, 0, 100),
        ScrollBar(kBar),
        Row({OwnerDrawButton(kPicture, "GO", {10, 10}), Button(kAction, "&Action"), Stretch(),
             Button(IDOK, "OK").Default(), Button(IDCANCEL, "Cancel")}),
    });
}

class SampleDialog : public TestDialog {
public:
    SampleDialog() : TestDialog(EveryControl) {}

    // Turns the recorded messages back into command values: the control number is in wParam, the
    // notification in the high word of lParam. Tests also call it just to discard what came
    // before.
    std::vector<Command> TakeCommands() {
        std::vector<Command> commands;
        for (const Message& message : Take(WM_COMMAND))
            commands.push_back({message.wParam, Notification{HIWORD(message.lParam)}});
        return commands;
    }
    std::vector<Point> TakePoints(unsigned id) {
        std::vector<Point> points;
        for (const Message& message : Take(id)) points.push_back(message.MousePoint());
        return points;
    }

    int count = 10;
    std::string name = "old";
    COLORREF paintColor = kRed;

protected:
    // Adds a menu to the template of the base class, which leaves the window taller than its
    // client area.
    DialogTemplate LoadTemplate() const override {
        DialogTemplate description = TestDialog::LoadTemplate();
        description.menu = {Submenu("&View", {{"&Item", kMenuItem, true}})};
        return description;
    }
    void DoDataExchange(CDataExchange& exchange) override {
        // The count comes first and accepts 5 to 50. When it is refused, the name must not be
        // stored either.
        exchange.Text(kCount, count, 5, 50);
        exchange.Text(kName, name);
    }
    // Fills the whole area each time, so anything less on the screen comes from clipping. A new
    // paintColor shows only once something is invalidated.
    void OnPaint(CDC& dc) override { dc.FillRect(GetDlgItemRect(kArea), paintColor); }
};

class DialogTest : public testing::Test {
protected:
    void Run(const Script& script) {
        Drive(m_sample, [&](DialogDriver& dialog) {
            script(dialog);
            // Drive reports a dialog that is still open after its script as a failure, so a script
            // that ends early or does not care is tidied up here.
            if (dialog.IsOpen()) dialog.Close();
        });
    }

    SampleDialog m_sample;
};

TEST_F(DialogTest, UserActionsNotifyAndChangesFromCodeDoNot) {
    Run([&](DialogDriver& dialog) {
        EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
        m_sample.CheckDlgButton(kFirst, true);
        m_sample.SetDlgItemText(kName, "x");
        m_sample.SetDlgItemText(kText, "y");
        m_sample.Control<CComboBox>(kCombo).SetCurSel(0);
        for (const char* item : {"a", "b"}) m_sample.Control<CListBox>(kList).AddString(item);
        m_sample.Control<CListBox>(kList).SetCurSel(0);
        m_sample.Control<CScrollBar>(kBar).SetScrollPos(5);
        EXPECT_THAT(m_sample.TakeCommands(), IsEmpty());
        // The slider is the exception: setting it from code is reported too.
        m_sample.Control<CSlider>(kSlider).SetValue(0);
        EXPECT_THAT(m_sample.TakeCommands(), ElementsAre(Changed(kSlider)));

        // The click takes the focus from the count field, whose loss is reported before the click
        // itself.
        dialog.Click(kSecond);
        dialog.PressMnemonic('k');
        dialog.SpinDown(kSpin);
        dialog.Select(kCombo, 2);
        // Item a was selected from code above, so a double click on b first changes the selection.
        // It also moves the focus out of the combo box.
        dialog.DoubleClickItem(kList, "b");
        dialog.ChooseMenu(kMenuItem);
        EXPECT_THAT(m_sample.TakeCommands(),
                    ElementsAre(KillFocus(kCount), Clicked(kSecond), Clicked(kCheck), SpinDown(kSpin), CloseUp(kCombo),
                                SelChanged(kCombo), KillFocus(kCombo), SelChanged(kList), DoubleClicked(kList),
                                Clicked(kMenuItem)));
        // The first radio button was set from code; clicking the second has cleared it, as they
        // form one group.
        EXPECT_TRUE(!dialog.IsChecked(kFirst) && dialog.IsChecked(kSecond) && dialog.IsChecked(kCheck));
        EXPECT_EQ(dialog.Text(kCombo), "Blue");
        EXPECT_TRUE(m_sample.GetMenu().IsChecked(kMenuItem));

        dialog.Click(kSecond);
        // The second button is the last of its group, so the down key wraps round to the first and
        // selects it.
        dialog.PressKey(VK_DOWN);
        EXPECT_TRUE(dialog.IsChecked(kFirst) && !dialog.IsChecked(kSecond));

        dialog.DragSliderTo(kSlider, 70);
        dialog.DragSliderTo(kBar, 33);
        // Dragging may send further notifications on the way, so only these two are required.
        EXPECT_THAT(m_sample.TakeCommands(), testing::IsSupersetOf({MouseUp(kSlider), Changed(kBar)}));
        EXPECT_EQ(dialog.SliderPosition(kSlider), 70);
        EXPECT_EQ(dialog.SliderPosition(kBar), 33);
        dialog.Type(kText, "\u00E9\nb");
        // A line break typed as a single newline is read back as carriage return and newline.
        EXPECT_EQ(dialog.Text(kText), "\u00E9\r\nb");
    });
}

TEST_F(DialogTest, ScrollBarKeysStepAsTheArrowsPoint) {
    Run([&](DialogDriver& dialog) {
        auto& bar = m_sample.Control<CScrollBar>(kBar);
        // The layout gives the bar no range of its own, so the test sets one before the position.
        bar.SetScrollRange(0, 100);
        bar.SetScrollPos(50);
        bar.SetFocus();
        // Arrow keys move by 1 and page keys by 10; right and down both add. After End and Home
        // another step outwards stays at 100 and 0.
        const std::pair<int, int> steps[] = {{VK_RIGHT, 51},  {VK_RIGHT, 52}, {VK_LEFT, 51},  {VK_DOWN, 52},
                                             {VK_UP, 51},     {VK_NEXT, 61},  {VK_PRIOR, 51}, {VK_END, 100},
                                             {VK_RIGHT, 100}, {VK_HOME, 0},   {VK_LEFT, 0}};
        for (const auto& [key, position] : steps) {
            dialog.PressKey(key);
            EXPECT_EQ(bar.GetScrollPos(), position) << "after key " << key;
        }
        EXPECT_THAT(m_sample.TakeCommands(), testing::Contains(Changed(kBar)));
    });
}

TEST_F(DialogTest, EnterCommitsOnlyWhatValidates) {
    EXPECT_EQ(Drive(m_sample,
                    [&](DialogDriver& dialog) {
                        dialog.Type(kCount, "51");
                        // Registered before the newline below, because the message box opens and
                        // must be answered while Type is still running.
                        ExpectMessage("Please enter an integer between 5 and 50.");
                        // The newline acts as Enter in a one-line field and so presses the default
                        // button, OK.
                        dialog.Type(kName, "new\n");
                        EXPECT_TRUE(dialog.IsOpen() && dialog.HasFocus(kCount));
                        EXPECT_EQ(m_sample.count, 10);
                        EXPECT_EQ(m_sample.name, "old");
                        // The keys go to whatever has the focus. The refused 51 has to be replaced
                        // by them, since 5150 would be out of range again.
                        dialog.TypeText("50\n");
                    }),
              IDOK);
    EXPECT_EQ(m_sample.count, 50);
    EXPECT_EQ(m_sample.name, "new");
}

TEST_F(DialogTest, NeitherAnotherDialogNorCancelMakesAnEditReportItsFocusLost) {
    Run([&](DialogDriver& dialog) {
        dialog.Type(kCount, "");
        // Drops the notifications caused by typing, so the final check covers only the inner
        // dialog and the Cancel click.
        m_sample.TakeCommands();
        TestDialog other(EveryControl);
        // Has to be set up first, as DoModal does not return until the inner dialog has closed.
        ExpectDialog([](DialogDriver& inner) { inner.PressKey(VK_ESCAPE); });
        EXPECT_EQ(other.DoModal(), IDCANCEL);
        dialog.Click(IDCANCEL);
        EXPECT_THAT(m_sample.TakeCommands(), ElementsAre(Clicked(IDCANCEL)));
    });
}

TEST_F(DialogTest, MessageAboutAFieldUsesUpTheClickThatLeftIt) {
    m_sample.MapCommand(KillFocus(kCount), [] { MessageBox("Wrong"); });
    Run([&](DialogDriver& dialog) {
        ExpectMessage("Wrong");
        // The press on OK first takes the focus from the count field, and that brings up the
        // message. The click is spent on this, so OK does not close the dialog.
        dialog.Click(IDOK);
        EXPECT_TRUE(dialog.IsOpen());
    });
}

TEST_F(DialogTest, PaintsOnlyWhatWasInvalidatedAndShowsThroughStatics) {
    Run([&](DialogDriver& dialog) {
        const Point middle = dialog.RectOf(kArea).Center();
        EXPECT_THAT(m_sample.Take(WM_PAINT), SizeIs(1));
        // Nothing is invalidated here, so the window must keep showing red and receive no paint
        // message.
        m_sample.paintColor = kBlue;
        const CBitmap shown = GrabWindow(m_sample);
        // The grabbed picture includes the menu, while dialog points count from the client area;
        // the difference in height converts between them.
        const int menuHeight = shown.GetSize().height - m_sample.GetClientRect().Height();
        EXPECT_EQ(shown.Row(middle.y + menuHeight)[middle.x], kRed);
        EXPECT_THAT(m_sample.Take(WM_PAINT), IsEmpty());

        // One pixel is invalid. OnPaint fills the whole frame with blue, but its neighbour must
        // stay red.
        m_sample.InvalidateRect(Rect::At(middle, {1, 1}));
        EXPECT_EQ(dialog.Pixel(middle), kBlue);
        EXPECT_EQ(dialog.Pixel(middle + Point{1, 0}), kRed);
    });
}

TEST_F(DialogTest, MouseReachesTheDialogThroughStaticsAndUnderCapture) {
    Run([&](DialogDriver& dialog) {
        const Point onFrame = dialog.RectOf(kArea).Center();
        dialog.DoubleClickAt(onFrame);
        // The double click yields one move, one press, one double-click message in place of the
        // second press, and two releases. The frame control lying there takes none of them.
        EXPECT_THAT(m_sample.TakePoints(WM_MOUSEMOVE), ElementsAre(onFrame));
        EXPECT_THAT(m_sample.TakePoints(WM_LBUTTONDOWN), ElementsAre(onFrame));
        EXPECT_THAT(m_sample.TakePoints(WM_LBUTTONDBLCLK), ElementsAre(onFrame));
        EXPECT_THAT(m_sample.Take(WM_LBUTTONUP), SizeIs(2));

        m_sample.SetCapture();
        // The right and bottom edges are outside the clip, so a click aimed at OK ends at 19, 19.
        // Because of the capture it goes to the dialog and the button does not react.
        m_sample.ClipCursor({10, 10, 20, 20});
        dialog.Click(IDOK);
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_THAT(m_sample.TakePoints(WM_LBUTTONUP), ElementsAre(Point{19, 19}));

        ExpectMessage("Anything");
        // Opening a message box cancels the mouse mode, which is why the next click on OK works
        // again.
        MessageBox("Anything");
        EXPECT_THAT(m_sample.Take(WM_CANCELMODE), SizeIs(1));
        dialog.Click(IDOK);
        EXPECT_FALSE(dialog.IsOpen());
    });
}

TEST_F(DialogTest, TimersFollowTheClock) {
    Run([&](DialogDriver& dialog) {
        m_sample.SetTimer(1, 100ms);
        dialog.Advance(99ms);
        EXPECT_THAT(m_sample.Take(WM_TIMER), IsEmpty());
        // 99 + 201 = 300 ms, so the ticks at 100, 200 and 300 are due. They arrive one by one and
        // are not merged.
        dialog.Advance(201ms);
        EXPECT_THAT(m_sample.Take(WM_TIMER), SizeIs(3));
        m_sample.KillTimer(1);
        dialog.Advance(1s);
        EXPECT_THAT(m_sample.Take(WM_TIMER), IsEmpty());
    });
}

TEST_F(DialogTest, KeyPollTakesTheKeyFromTheDialogAndHoldsPaintingBack) {
    std::vector<std::optional<int>> polled;
    m_sample.MapCommand(Clicked(kAction), [&] {
        // Clears earlier paint messages, so the check after the polls sees only painting caused by
        // the polls themselves.
        m_sample.Take(WM_PAINT);
        m_sample.Invalidate();
        for (int i = 0; i < 3; ++i) polled.push_back(PollKeyDown());
        EXPECT_THAT(m_sample.Take(WM_PAINT), IsEmpty());
    });
    Run([&](DialogDriver& dialog) {
        // The key arrives after one poll has come up empty, hence the order nothing, Escape,
        // nothing.
        dialog.QueueKey(VK_ESCAPE, 1);
        dialog.Click(kAction);
        EXPECT_THAT(polled, ElementsAre(std::nullopt, VK_ESCAPE, std::nullopt));
        // Escape would have cancelled the dialog had the poll not taken it. The paint held back
        // comes once the handler has returned.
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_THAT(m_sample.Take(WM_PAINT), SizeIs(1));
    });
}

TEST_F(DialogTest, ExceptionInAHandlerLeavesThroughDoModal) {
    m_sample.MapCommand(Clicked(kAction), [] { throw std::bad_alloc(); });
    EXPECT_THROW(Run([](DialogDriver& dialog) { dialog.Click(kAction); }), std::bad_alloc);
    // The exception has to pass through the modal loop without leaving the window behind.
    EXPECT_FALSE(m_sample.IsWindow());
}

TEST_F(DialogTest, FullScreenWindowTakesKeysAndGoesWithItsOwner) {
    struct Screen : CWnd {
        void OnEraseBkgnd(CDC& dc) override { dc.FillRect(GetClientRect(), kBlack); }
        // Escape hides the window without destroying it; other keys leave it visible.
        void OnKeyDown(int key) override { ShowWindow(key != VK_ESCAPE); }
    } screen;
    // The window object is declared outside the run and outlives its owner, so the last check can
    // tell that its window was destroyed along with the dialog.
    Run([&](DialogDriver& dialog) {
        screen.CreateFullScreen(m_sample);
        screen.ShowWindow();
        ASSERT_TRUE(dialog.FullScreen());
        EXPECT_EQ(dialog.FullScreen()->Picture(), CBitmap(ScreenSize(), kBlack));
        // The first Escape reaches the full-screen window alone; only the second one gets to the
        // dialog.
        dialog.FullScreen()->PressKey(VK_ESCAPE);
        EXPECT_TRUE(dialog.IsOpen() && !dialog.FullScreen());
        dialog.PressKey(VK_ESCAPE);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_FALSE(screen.IsWindow());
}

TEST(ResourcesTest, BitmapButtonShowsItsOwnModulesPictures) {
    // This picture has the same name but belongs to another module. Its size and colour would give
    // it away if the lookup went by name only.
    const BitmapResource other({"other"}, "GOU", [] { return CBitmap({8, 8}, kBlue); });
    const BitmapResource up({"mine"}, "GOU", [] { return CBitmap({12, 12}, kGreen); });
    const BitmapResource down({"mine"}, "GOD", [] { return CBitmap({12, 12}, kRed); });
    const ModuleScope resources({"mine"});
    TestDialog window(EveryControl);
    CBitmapButton button;
    Drive(window, [&](DialogDriver& dialog) {
        // The button is labelled GO, and the picture names add U for the raised and D for the
        // pressed state. The button must also take the 12 by 12 size of its picture.
        button.AutoLoad(kPicture, window);
        EXPECT_EQ(GrabWindow(button.Button()), CBitmap({12, 12}, kGreen));
        // Pressed without a release, so the button can be grabbed while it is held down.
        dialog.Press(dialog.RectOf(kPicture).Center());
        EXPECT_EQ(GrabWindow(button.Button()), CBitmap({12, 12}, kRed));
        dialog.Release({});
        dialog.Close();
    });
}

TEST_F(DialogTest, DriverFailsWhatWouldWaitForTheUser) {
    // Uses Drive directly, since Run would close the dialog and hide the failure. Each macro
    // passes only if the statement raises one non-fatal failure with the given text: a dialog left
    // open, a message not announced, or an announced one that never came.
    EXPECT_NONFATAL_FAILURE(Drive(m_sample, [](DialogDriver&) {}), "left open");
    EXPECT_NONFATAL_FAILURE(Run([](DialogDriver&) { ShowMessage("Surprise"); }), "Surprise");
    EXPECT_NONFATAL_FAILURE(Run([](DialogDriver&) { ExpectMessage("Never"); }), "Never");
}

}  // namespace
}  // namespace lumox::test
