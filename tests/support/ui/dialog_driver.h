// Plays the user: real mouse and key events go in at the window system's end, and what shows is read back.
//
//     Drive([&] { INITFXPANEL(...); }, [](DialogDriver& dialog) {
//         dialog.DragSliderToEnd(IDC_BLOCK_SIZE);
//         dialog.Click(IDOK);
//     });
//
// Whatever would wait for the user is announced before the action that brings it up. A dialog or message that was not
// announced, one that never came, and a dialog that its script leaves open all fail the test; nothing hangs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/clock.h"
#include "platform/ui/dialog.h"
#include "tests/support/printers.h"

namespace lumox::test {

using namespace std::chrono_literals;

class DialogDriver;
using Script = std::function<void(DialogDriver&)>;

// Calls `entry`, with no display and the clock stopped, and runs `script` on the modal dialog that it opens.
void Drive(const std::function<void()>& entry, const Script& script);
// Returns the dialog's result.
int Drive(CDialog& dialog, const Script& script);
// For an entry that must open no dialog.
void DriveWithoutDialog(const std::function<void()>& entry);

// These hold for the next `Drive` too, for what comes up before its script runs. They are met in order.
void ExpectDialog(Script script);
void ExpectMessage(testing::Matcher<std::string> text, int answer = IDOK);
// Nothing cancels.
void ExpectColorDialog(std::optional<COLORREF> answer, testing::Matcher<COLORREF> initial = testing::_);
// Types the path into the file dialog and presses OK.
void ExpectFileDialog(std::string path);

// For the look of the windows that Qt makes whole, which the announcements above only answer. Outside `Drive`, so that
// nobody stands in for the user, and on whatever display the process has: `open` shows a message box or the colour
// dialog, and this presses the button whose caption is `press`. Each push button is described by its caption, marked
// "[icon]" or "[clipped]" where it is so.
std::vector<std::string> ButtonsOfModalWindow(const std::function<void()>& open, std::string_view press);

// Works any window that draws itself. Points are in its client coordinates.
class WindowDriver {
public:
    explicit WindowDriver(CWnd& window) : m_window(window) {}

    CWnd& Window() const { return m_window; }

    void MoveTo(Point point);
    void Press(Point point);
    void Release(Point point);
    void ClickAt(Point point);
    void DoubleClickAt(Point point);
    void RightClickAt(Point point);
    void RightDoubleClickAt(Point point);
    // Presses, moves by way of the middle, and releases.
    void Drag(Point from, Point to);

    // Keys go to whatever has the focus.
    void KeyDown(int key);
    void KeyUp(int key);
    void PressKey(int key);
    void PressMnemonic(char letter);
    void TypeText(std::string_view text);
    // A key press that is waiting when the code next polls for one, after `polls` that find nothing.
    void QueueKey(int key, int polls = 0);
    // The window manager's close box.
    void Close();

    void Advance(Milliseconds time);

    // What the window has drawn, without its controls.
    const CBitmap& Picture() const;
    // The same before what waits to be painted is: what a long loop has drawn so far.
    const CBitmap& PictureSoFar() const;
    COLORREF Pixel(Point point) const;
    // To look at while writing a dialog.
    void Screenshot(std::string_view pngPath) const;

private:
    CWnd& m_window;
};

// Acting on a control that the user could not reach (hidden, disabled or cut off) fails the test.
class DialogDriver : public WindowDriver {
public:
    explicit DialogDriver(CDialog& dialog) : WindowDriver(dialog), m_dialog(dialog) {}

    CDialog& Dialog() const { return m_dialog; }
    bool IsOpen() const { return !m_dialog.HasEnded(); }
    // The full-screen window that the dialog shows; nothing when it shows none.
    std::optional<WindowDriver> FullScreen() const;

    void Click(int id);
    // Clicks a button that opens another dialog.
    void Open(int id, Script script);
    // Replaces an edit's text by typing, and leaves the focus there. "\n" is Enter.
    void Type(int id, std::string_view text);
    // Types, then leaves with Tab.
    void Enter(int id, std::string_view text);
    // In a combo box or list box.
    void Select(int id, int index);
    void SelectText(int id, std::string_view text);
    void DoubleClickItem(int id, std::string_view text);
    void SpinUp(int id);
    void SpinDown(int id);
    void ChooseMenu(int id);

    // For a "myscroll", a `CSlider` or a scroll bar. A position that no pixel stands for is reached with the keys.
    void DragSliderTo(int id, int position);
    void DragSliderToStart(int id);
    void DragSliderToEnd(int id);
    int SliderPosition(int id) const;
    std::pair<int, int> SliderRange(int id) const;

    std::string Caption() const { return m_dialog.GetWindowText(); }
    std::string Text(int id) const { return m_dialog.GetDlgItemText(id); }
    bool IsChecked(int id) const { return m_dialog.IsDlgButtonChecked(id); }
    bool IsEnabled(int id) const { return m_dialog.GetDlgItem(id).IsWindowEnabled(); }
    // Shown, and not cut off.
    bool IsVisible(int id) const;
    bool HasFocus(int id) const { return m_dialog.GetDlgItem(id).HasFocus(); }
    Rect RectOf(int id) const { return m_dialog.GetDlgItemRect(id); }
    int Selection(int id) const { return m_dialog.Control<CItemList>(id).GetCurSel(); }
    std::vector<std::string> Items(int id) const;
    // The file and context of every help request so far.
    std::vector<std::pair<std::string, int>> HelpRequests() const;

    // Controls that overlap or whose captions are clipped, as the dialog stands now.
    std::vector<std::string> LayoutFaults() const;

private:
    bool CanReach(int id) const;

    CDialog& m_dialog;
};

}  // namespace lumox::test
