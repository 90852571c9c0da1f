/*
 * Works a dialog's controls by id, turning each action into clicks and keys at points taken from
 * the control's present rectangle. Actions on a control pass through `CanReach`, which fails the
 * test when the user could not have done the same. Sliders come in two kinds, Qt's own and windows
 * that answer messages about their range and position, so the slider methods first ask `WidgetOf`
 * which one they have. `ButtonsOfModalWindow` stands apart: it needs no driver, and looks at a Qt
 * dialog from inside that dialog's own event loop.
 */
#include "tests/support/ui/dialog_driver.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <utility>

#include "controls/slider_geometry.h"
#include "platform/ui/automation.h"
#include "platform/ui/qt/application.h"
#include "platform/ui/qt/canvas.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"
#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/scripted_user.h"

namespace lumox::test {
namespace {

// Null when the control is made of another kind of widget, which callers use to choose between two
// ways of working it.
template <class Widget>
Widget* WidgetOf(const CWnd& control) {
    return dynamic_cast<Widget*>(&control.GetPeer().Widget());
}

// The middle of the thumb, in the control, were it at `position`.
Point ThumbOf(const QAbstractSlider& slider, int position) {
    // The style is asked about an option filled in by hand, so the slider itself need not move to
    // tell where its thumb would be. Scroll bars and sliders are different controls to a style,
    // each with its own name for the thumb.
    const bool isBar = qobject_cast<const QScrollBar*>(&slider);
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.state |= QStyle::State_Horizontal;
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.pageStep = slider.pageStep();
    option.sliderPosition = option.sliderValue = position;
    return qt::FromQt(slider.style()
                          ->subControlRect(isBar ? QStyle::CC_ScrollBar : QStyle::CC_Slider, &option,
                                           isBar ? QStyle::SC_ScrollBarSlider : QStyle::SC_SliderHandle, &slider)
                          .center());
}

Point ThumbOf(const CClassWindow& slider, int position) {
    // Both limits come packed in one number, the minimum in the low word and the maximum in the
    // high one: 0x00640000 is 0 to 100.
    const auto range = static_cast<uint32_t>(MSDWRANGEGET(slider.Handle()));
    const ctl::ScrollControlState state{.style = slider.GetStyle(),
                                        .minimum = LOWORD(range),
                                        .maximum = HIWORD(range),
                                        .position = static_cast<uint16_t>(position)};
    const ctl::SliderGeometry geometry(slider.GetClientRect().GetSize(), state);
    // The thumb is held to the last pixel of the extent, so that the point stays on the control:
    // with an extent of 100, a thumb at 100 becomes 99.
    return geometry.At(std::min(geometry.Thumb(), geometry.Extent() - 1), geometry.Breadth() / 2);
}

// A text that is not there gives the number of items, one past the last index, which the range
// check in `Select` turns into a test failure.
int IndexOf(const std::vector<std::string>& items, std::string_view text) {
    return static_cast<int>(std::ranges::find(items, text) - items.begin());
}

// Scrolls the item into view, and gives its middle in the dialog.
Point RevealItem(const CWnd& control, int index) {
    auto& list = control.GetPeer().As<QListWidget>();
    list.scrollToItem(list.item(index));
    // Only the part of the item inside the viewport counts, since the middle of a wide or
    // half-scrolled item could lie where no click would reach it.
    const QPoint middle = list.visualItemRect(list.item(index)).intersected(list.viewport()->rect()).center();
    return qt::FromQt(list.viewport()->mapTo(list.parentWidget(), middle));
}

}  // namespace

bool DialogDriver::IsVisible(int id) const {
    // The centre decides, because that is where `Click` presses; a control with only its rim cut
    // off still counts as visible.
    return m_dialog.GetDlgItem(id).IsWindowVisible() && m_dialog.GetClientRect().Contains(RectOf(id).Center());
}

bool DialogDriver::CanReach(int id) const {
    // `IsOpen` comes first, so a dialog that has ended is not asked about its control. The failure
    // is only recorded here, and the caller must stop when this returns false.
    const bool reachable = IsOpen() && IsVisible(id) && IsEnabled(id);
    EXPECT_TRUE(reachable) << "Control " << id << " of \"" << Caption()
                           << "\" is hidden, cut off or disabled, or the dialog has ended.";
    return reachable;
}

std::optional<WindowDriver> DialogDriver::FullScreen() const {
    for (CWnd* child : m_dialog.Children()) {
        // A child with a frame is a window of its own rather than a control; dialogs are passed
        // over, and so is one that is hidden.
        if (child->GetPeer().GetFrame() && !dynamic_cast<CDialog*>(child) && child->IsWindowVisible())
            return WindowDriver(*child);
    }
    return std::nullopt;
}

void DialogDriver::Click(int id) {
    if (CanReach(id)) ClickAt(RectOf(id).Center());
}

void DialogDriver::Open(int id, Script script) {
    // The script has to be in the queue before the click, which may bring up the dialog and run it
    // to its end before returning.
    ExpectDialog(std::move(script));
    Click(id);
}

void DialogDriver::Type(int id, std::string_view text) {
    if (!CanReach(id)) return;
    Click(id);
    // With everything selected, the first character typed replaces the old text. An empty text
    // types nothing, so Backspace has to do the clearing.
    m_dialog.Control<CEdit>(id).SelectAll();
    if (text.empty()) PressKey(VK_BACK);
    TypeText(text);
}

void DialogDriver::Enter(int id, std::string_view text) {
    Type(id, text);
    PressKey(VK_TAB);
}

void DialogDriver::Select(int id, int index) {
    if (!CanReach(id)) return;
    const auto& control = m_dialog.Control<CItemList>(id);
    // Leaves the method on failure, so the code below can count on an index that exists.
    ASSERT_TRUE(index >= 0 && index < control.GetCount()) << "Control " << id << " has no such item.";
    auto* combo = WidgetOf<QComboBox>(control);
    if (!combo) return ClickAt(RevealItem(control, index));

    combo->setFocus(Qt::MouseFocusReason);
    combo->showPopup();
    // Only marks the row in the open list; Return then chooses it, as it would for a user at the
    // keyboard.
    combo->view()->setCurrentIndex(combo->model()->index(index, 0));
    PressKey(VK_RETURN);
}

void DialogDriver::SelectText(int id, std::string_view text) {
    SCOPED_TRACE(text);
    Select(id, IndexOf(Items(id), text));
}

void DialogDriver::DoubleClickItem(int id, std::string_view text) {
    // Checked first because `IndexOf` would otherwise give an index past the end, for which there
    // is no item to reveal.
    ASSERT_THAT(Items(id), testing::Contains(text));
    if (CanReach(id)) DoubleClickAt(RevealItem(m_dialog.GetDlgItem(id), IndexOf(Items(id), text)));
}

void DialogDriver::SpinUp(int id) {
    // A quarter of the height above the centre falls in the middle of the upper half: 5 pixels
    // down in a control 20 high. `SpinDown` mirrors it, at 15.
    if (CanReach(id)) ClickAt(RectOf(id).Center() - Point{0, RectOf(id).Height() / 4});
}

void DialogDriver::SpinDown(int id) {
    if (CanReach(id)) ClickAt(RectOf(id).Center() + Point{0, RectOf(id).Height() / 4});
}

void DialogDriver::ChooseMenu(int id) {
    ASSERT_TRUE(m_dialog.GetMenu().IsEnabled(id)) << "Menu item " << id << " is missing or disabled.";
    // The menu's actions carry their command id as data, and are found by it.
    const auto actions = m_dialog.GetPeer().Widget().findChildren<QAction*>();
    (*std::ranges::find(actions, QVariant(id), &QAction::data))->trigger();
    // Lets whatever the command posted be handled before the script goes on.
    PumpMessages();
}

void DialogDriver::DragSliderTo(int id, int position) {
    if (!CanReach(id)) return;
    const auto* standard = WidgetOf<QAbstractSlider>(m_dialog.GetDlgItem(id));
    const auto thumbAt = [&](int value) {
        return RectOf(id).TopLeft() +
               (standard ? ThumbOf(*standard, value) : ThumbOf(m_dialog.Control<CClassWindow>(id), value));
    };
    // Both points are worked out before the mouse goes down. Pixels may be coarser than positions,
    // so the drag can stop short of `position` or beyond it, and the keys below make up the rest.
    Drag(thumbAt(SliderPosition(id)), thumbAt(position));

    // Which way a key moves the value is the control's business: a step away from `position` turns them round.
    // The keys go on until they move it no further, which a limit of its own may cause.
    int raise = standard ? VK_RIGHT : VK_LEFT;
    int lower = standard ? VK_LEFT : VK_RIGHT;
    // Say 7 is wanted, the slider stands at 5 and the first key takes it to 4. The distance grew
    // from 2 to 3, so the keys change places, and the next three presses give 5, 6 and 7. A second
    // step that brings it no nearer ends the loop, so it cannot swing to and fro for ever.
    for (bool turned = false; SliderPosition(id) != position;) {
        const int before = SliderPosition(id);
        PressKey(before < position ? raise : lower);
        const int after = SliderPosition(id);
        if (after == before) return;
        if (std::abs(position - after) < std::abs(position - before)) continue;
        if (std::exchange(turned, true)) return;
        std::swap(raise, lower);
    }
}

void DialogDriver::DragSliderToStart(int id) {
    DragSliderTo(id, SliderRange(id).first);
}

void DialogDriver::DragSliderToEnd(int id) {
    DragSliderTo(id, SliderRange(id).second);
}

int DialogDriver::SliderPosition(int id) const {
    const CWnd& control = m_dialog.GetDlgItem(id);
    const auto* standard = WidgetOf<QAbstractSlider>(control);
    return standard ? standard->value() : MSWCURRENTPOSGET(control.Handle());
}

std::pair<int, int> DialogDriver::SliderRange(int id) const {
    const CWnd& control = m_dialog.GetDlgItem(id);
    if (const auto* standard = WidgetOf<QAbstractSlider>(control)) return {standard->minimum(), standard->maximum()};
    const auto range = static_cast<uint32_t>(MSDWRANGEGET(control.Handle()));
    return {LOWORD(range), HIWORD(range)};
}

std::vector<std::string> DialogDriver::Items(int id) const {
    const auto& list = m_dialog.Control<CItemList>(id);
    std::vector<std::string> items(list.GetCount());
    for (int index = 0; std::string & item : items) item = list.GetText(index++);
    return items;
}

std::vector<std::pair<std::string, int>> DialogDriver::HelpRequests() const {
    return ScriptedUser::Get().helpRequests;
}

std::vector<std::string> DialogDriver::LayoutFaults() const {
    return FindLayoutFaults(m_dialog, CutOff::Allowed);
}

std::vector<std::string> ButtonsOfModalWindow(const std::function<void()>& open, std::string_view press) {
    // Goes on after a failure, as `EXPECT_EQ` does not leave the function.
    EXPECT_EQ(Operator::Current(), nullptr) << "Under Drive the scripted user answers in place of the window.";
    qt::StartApplication();
    std::vector<std::string> buttons;
    // Runs once the window's own loop has started.
    const auto look = [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window) return ADD_FAILURE() << "No modal window opened.";
        QPushButton* pressed = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisible()) continue;
            std::string caption = qt::FromQt(button->text());
            // Compared before the marks are added, so `press` is the bare caption even for a
            // button listed as "OK [icon]". Hidden buttons were skipped above and can be neither
            // listed nor pressed.
            if (caption == press) pressed = button;
            if (!button->icon().isNull()) caption += " [icon]";
            if (IsCaptionClipped(*button)) caption += " [clipped]";
            buttons.push_back(std::move(caption));
        }
        if (pressed) return pressed->click();
        ADD_FAILURE() << "No button says " << press;
        // Without this the window would stay up, and `open` would wait for ever.
        window->reject();
    };
    // Has to be queued before `open`, which does not return until the window closes. The window's
    // loop then delivers the call, and `look` fills `buttons` in the meantime.
    QMetaObject::invokeMethod(QApplication::instance(), look, Qt::QueuedConnection);
    open();
    return buttons;
}

}  // namespace lumox::test
