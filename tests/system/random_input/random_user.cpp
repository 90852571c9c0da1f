/*
 * Plays a user who works on each dialog that opens, choosing at random among its controls, mouse,
 * keys, waiting and menus. `Operate` handles one dialog from opening to closing and can be entered
 * again for a dialog opened by an action, with `m_depth` telling the levels apart and
 * `m_actionsLeft` shared by them. `Act` picks each action, and the Use methods carry it out. The
 * Answer methods reply to messages and colour choices.
 */
#include "tests/system/random_input/random_user.h"

#include <QAction>
#include <QApplication>

#include "platform/ui/file_dialog.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/window_class.h"

namespace lumox::test {
namespace {

constexpr int kKeys[] = {VK_TAB, VK_SPACE, VK_LEFT, VK_RIGHT,  VK_UP,   VK_DOWN, VK_HOME,
                         VK_END, VK_PRIOR, VK_NEXT, VK_DELETE, VK_BACK, '7',     'X'};
// Mixes texts that are no numbers with values at the limits of 16 bits, one too large for 32 bits
// and one with a non-ASCII letter.
constexpr std::string_view kTexts[] = {"",    "-",   "0",   "1",    "2",     "-1",     "7",           "25",  "0.5",
                                       "100", "360", "999", "-300", "32767", "-32768", "99999999999", "1e9", "x\u00E9"};

bool IsButtonHeld() {
    return QApplication::mouseButtons().testFlag(Qt::LeftButton);
}

// Whatever a dialog lets the mouse grab, it draws in one of these.
bool IsMarkerColor(COLORREF color) {
    return color == kRed || color == kGreen || color == kBlue || color == kYellow || color == kMagenta ||
           color == kCyan;
}

}  // namespace

void RandomUser::Operate(CDialog& dialog) {
    DialogDriver driver(dialog);
    // Qt keeps the button state for the whole application, so a press made in another dialog can
    // still be held when this one opens.
    if (IsButtonHeld()) driver.Release({});
    if (dynamic_cast<CFileDialog*>(&dialog)) {
        // `UseControl` skips disabled controls, so it will not pick another folder from this list.
        dialog.GetDlgItem(IDC_FILE_FOLDER_LIST).EnableWindow(false);
        dialog.SetDlgItemText(IDC_FILE_NAME, AnyOf(m_fileNames));
    }

    ++m_depth;
    // The outermost dialog gets up to 199 actions and a nested one up to 11, so a nested dialog
    // cannot use up the whole budget by itself.
    for (int actions = Below(m_depth == 1 ? 200 : 12); actions > 0 && driver.IsOpen() && !IsDone(); --actions) {
        // Counted before acting, because the action may open a dialog whose own `Operate` draws on
        // the same budget.
        --m_actionsLeft;
        Act(driver);
    }
    if (IsButtonHeld()) driver.Release({});
    // OK is tried in two of three cases. A dialog may refuse it and stay open, and is then closed
    // below as a cancel.
    if (driver.IsOpen() && !OneIn(3)) dialog.SendCommand(IDOK);
    const bool cancels = driver.IsOpen();
    if (cancels) driver.Close();
    // Nested dialogs write this too, and the outermost comes last, so its outcome is the one
    // `Storm` sees. A dialog that closed before this point counts as not cancelled, even if Escape
    // closed it.
    m_cancelled = cancels;
    --m_depth;

    EXPECT_FALSE(driver.IsOpen()) << dialog.GetWindowText() << " cannot be closed.";
    // After the failure is reported, this still ends the dialog so that the run does not hang in
    // it.
    if (driver.IsOpen()) dialog.EndDialog(IDCANCEL);
}

int RandomUser::AnswerMessage(std::string_view text, const MessageOptions& options) {
    // An entry shows the text of an exception, and only after its dialog has gone.
    // A dialog's first paint may complain too, before the user gets to it: say, of a cel that was saved over.
    EXPECT_TRUE(m_depth > 0 || QApplication::activeModalWidget()) << "With no dialog open: " << text;
    if (options.buttons == MessageButtons::YesNo) return OneIn(2) ? IDYES : IDNO;
    // Cancel is answered only where the message offers it, and then half of the time.
    return options.buttons == MessageButtons::OkCancel && OneIn(2) ? IDCANCEL : IDOK;
}

std::optional<COLORREF> RandomUser::AnswerColor(COLORREF) {
    return OneIn(4) ? std::nullopt : std::optional<COLORREF>(m_random() & kWhite);
}

void RandomUser::Act(DialogDriver& dialog) {
    // While a full-screen window is up, mouse, keys and waiting go to it. Controls and menus
    // belong to the dialog and are left alone meanwhile.
    WindowDriver window = dialog.FullScreen().value_or(dialog);
    const int choice = Below(100);
    // The shares are 35 for controls, 37 for the mouse, 12 for keys, 8 for waiting and 8 for
    // menus. With the button held or a full-screen window up, the first 35 fall through to the
    // mouse, which then gets 72.
    if (choice < 35 && !IsButtonHeld() && !dialog.FullScreen()) {
        UseControl(dialog);
    } else if (choice < 72) {
        UseMouse(window);
    } else if (choice < 84) {
        UseKeys(window);
    } else if (choice < 92) {
        window.Advance(Milliseconds(Below(700)));
    } else {
        UseMenu(dialog);
    }
    ClosePopups(window);
}

void RandomUser::UseControl(DialogDriver& dialog) {
    std::vector<CWnd*> controls = dialog.Dialog().Children();
    // OK and Cancel are left out because `Operate` presses them at the end. The driver addresses
    // controls by id, so one whose id leads to another control is dropped as well.
    std::erase_if(controls, [&](CWnd* control) {
        const int id = control->GetDlgCtrlID();
        return dynamic_cast<CStatic*>(control) || dynamic_cast<CGroupBox*>(control) || id == IDOK || id == IDCANCEL ||
               dialog.Dialog().FindDlgItem(id) != control || !dialog.IsVisible(id) || !dialog.IsEnabled(id);
    });
    if (controls.empty()) return;

    CWnd* control = AnyOf(controls);
    const int id = control->GetDlgCtrlID();
    const Rect rect = control->GetRect();
    if (dynamic_cast<CEdit*>(control)) {
        dialog.Type(id, AnyOf(kTexts));
    } else if (dynamic_cast<CClassWindow*>(control) || dynamic_cast<CSlider*>(control)) {
        const auto [lowest, highest] = dialog.SliderRange(id);
        // Both ends are listed on their own and so come up more often than other values. For a
        // range of 0 to 100, `Below(101)` gives 0 to 100.
        dialog.DragSliderTo(id, AnyOf(std::array{lowest, highest, lowest + Below(highest - lowest + 1)}));
    } else {
        dialog.ClickAt(rect.TopLeft() + Point{Below(rect.Width()), Below(rect.Height())});
    }
}

void RandomUser::UseMouse(WindowDriver& window) {
    const Point point = AnyPoint(window);
    const Point near = point + Point{Below(81) - 40, Below(81) - 40};
    // With the button down, the only sensible next steps are to move or to let go, so a drag can
    // stretch over several actions.
    if (IsButtonHeld()) return OneIn(2) ? window.Release(near) : window.MoveTo(near);
    switch (Below(9)) {
        case 0: return window.ClickAt(point);
        case 1: return window.DoubleClickAt(point);
        case 2: return OneIn(2) ? window.RightClickAt(point) : window.RightDoubleClickAt(point);
        case 3: return window.Press(point);
        // Reaches up to 2000 pixels away, well past the edges of an ordinary dialog.
        case 4: return window.Drag(point, {Below(4000) - 2000, Below(4000) - 2000});
        case 5: return window.Drag(point, AnyPoint(window));
        default: return window.Drag(point, near);
    }
}

void RandomUser::UseKeys(WindowDriver& window) {
    // Enter and Escape can end the dialog, so together they get only 3 of the 24 cases.
    switch (Below(24)) {
        case 0: return window.PressKey(VK_RETURN);
        case 1: return window.PressKey(VK_ESCAPE);
        case 2: return window.QueueKey(OneIn(2) ? VK_ESCAPE : VK_RETURN, Below(8));
        default: return window.PressKey(AnyOf(kKeys));
    }
}

void RandomUser::UseMenu(DialogDriver& dialog) {
    std::vector<int> ids;
    for (const QAction* action : dialog.Dialog().GetPeer().Widget().findChildren<QAction*>()) {
        // The command id is kept in the action's data. Entries without one, such as separators,
        // read as 0 and are skipped.
        if (action->isEnabled() && action->data().toInt() != 0) ids.push_back(action->data().toInt());
    }
    if (!ids.empty() && !dialog.FullScreen()) dialog.ChooseMenu(AnyOf(ids));
}

// Chooses something from a drop-down list that a click has opened.
void RandomUser::ClosePopups(WindowDriver& window) {
    if (!QApplication::activePopupWidget()) return;
    window.PressKey(VK_HOME);
    for (int steps = Below(8); steps > 0; --steps) window.PressKey(VK_DOWN);
    // The keys above may already have closed the list, and Enter would then reach the dialog
    // itself.
    if (QApplication::activePopupWidget()) window.PressKey(VK_RETURN);
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

Point RandomUser::AnyPoint(const WindowDriver& window) {
    const CBitmap& picture = window.Picture();
    Point point;
    // One time in three any point will do. Otherwise up to 3000 points are tried for a marker's
    // colour, and if none has it the last one tried is used.
    for (int tries = OneIn(3) ? 1 : 3000; tries > 0; --tries) {
        point = {Below(picture.GetSize().width), Below(picture.GetSize().height)};
        if (IsMarkerColor(picture.Row(point.y)[point.x])) break;
    }
    return point;
}

}  // namespace lumox::test
