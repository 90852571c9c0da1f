/*
 * Carries out each control's calls on the Qt widget behind its peer, converting text on the way.
 * The controls keep no copy of text, selection or position, so each getter asks the widget. Where
 * a change made from code would otherwise be reported like one by the user, it goes through a
 * guard that blocks the widget's signals for that one statement.
 */
#include "platform/ui/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace lumox {
namespace {

using qt::FromQt;
using qt::ToQt;

// The control's widget, which reports nothing while this lives: `Quiet<QScrollBar>(*this)->setValue(1)`.
template <class Widget>
class Quiet {
public:
    // Used as a temporary, it lives to the end of the full expression, so the signals stay blocked
    // for the whole call made through it.
    explicit Quiet(const CWnd& control) : m_widget(control.GetPeer().As<Widget>()), m_blocker(m_widget) {}
    Widget* operator->() const { return &m_widget; }

private:
    // Declared before the blocker, which is built from it.
    Widget& m_widget;
    QSignalBlocker m_blocker;
};

// Null for an edit of several lines, which is a `QPlainTextEdit`. The methods that serve both
// kinds choose by this.
QLineEdit* OneLine(const CEdit& edit) {
    return qobject_cast<QLineEdit*>(&edit.GetPeer().Widget());
}

}  // namespace

std::string CStatic::GetWindowText() const {
    return FromQt(GetPeer().As<QLabel>().text());
}

void CStatic::SetWindowText(std::string_view text) {
    GetPeer().As<QLabel>().setText(ToQt(text));
}

void CStatic::ShowPath(std::string_view path) {
    constexpr int kEdges = 6;  // a framed label indents its text
    auto& label = GetPeer().As<QLabel>();
    // Shortened once, for the present width: with 200 pixels inside the frame the text gets 194.
    // `GetWindowText` then returns the shortened text, not the whole path.
    label.setText(label.fontMetrics().elidedText(ToQt(path), Qt::ElideLeft, label.contentsRect().width() - kEdges));
}

void CStatic::SetColors(COLORREF text, COLORREF background) {
    qt::SetWidgetColors(GetPeer().Widget(), text, background);
}

std::string CGroupBox::GetWindowText() const {
    return FromQt(GetPeer().As<QGroupBox>().title());
}

void CGroupBox::SetWindowText(std::string_view text) {
    GetPeer().As<QGroupBox>().setTitle(ToQt(text));
}

std::string CButton::GetWindowText() const {
    return FromQt(GetPeer().As<QAbstractButton>().text());
}

void CButton::SetWindowText(std::string_view text) {
    GetPeer().As<QAbstractButton>().setText(ToQt(text));
}

bool CButton::GetCheck() const {
    return GetPeer().As<QAbstractButton>().isChecked();
}

void CButton::SetCheck(bool checked) {
    GetPeer().As<QAbstractButton>().setChecked(checked);
}

std::string CEdit::GetWindowText() const {
    if (const QLineEdit* line = OneLine(*this)) return FromQt(line->text());
    // Qt parts lines with a bare line feed, while callers get a carriage return before it.
    // `SetWindowText` turns this round.
    return FromQt(GetPeer().As<QPlainTextEdit>().toPlainText().replace("\n", "\r\n"));
}

void CEdit::SetWindowText(std::string_view text) {
    if (text == GetWindowText()) return;  // keeps the caret where it is when a dialog echoes what is being typed
    if (QLineEdit* line = OneLine(*this)) return line->setText(ToQt(text));
    Quiet<QPlainTextEdit>(*this)->setPlainText(ToQt(text).replace("\r\n", "\n"));
}

void CEdit::LimitText(int length) {
    GetPeer().As<QLineEdit>().setMaxLength(length);
}

void CEdit::SelectAll() {
    if (QLineEdit* line = OneLine(*this)) return line->selectAll();
    GetPeer().As<QPlainTextEdit>().selectAll();
}

void CEdit::SetBoldFont(int height) {
    QWidget& widget = GetPeer().Widget();
    QFont font = widget.font();
    // Scales by the present line height: a size of 12 with lines of 15 becomes 16 for a `height`
    // of 20. Multiplying first matters, as 20 / 15 alone would be 1 in whole numbers. The font
    // must have been set in pixels, since Qt gives -1 for one set in points.
    font.setPixelSize(font.pixelSize() * height / widget.fontMetrics().height());
    font.setBold(true);
    widget.setFont(font);
}

void CEdit::SetColors(COLORREF text, COLORREF background) {
    qt::SetWidgetColors(GetPeer().Widget(), text, background);
}

bool CItemList::SelectString(std::string_view text) {
    int index = 0;
    while (index < GetCount() && GetText(index) != text) ++index;
    // Without a match `index` equals the count, which is out of range and so clears the selection.
    // Of equal items the first is taken.
    SetCurSel(index);
    return index < GetCount();
}

int CComboBox::GetCount() const {
    return GetPeer().As<QComboBox>().count();
}

std::string CComboBox::GetText(int index) const {
    return FromQt(GetPeer().As<QComboBox>().itemText(index));
}

int CComboBox::AddString(std::string_view text) {
    const int selection = GetCurSel();  // Qt selects the first item that an empty box is given
    GetPeer().As<QComboBox>().addItem(ToQt(text));
    SetCurSel(selection);
    return GetCount() - 1;
}

void CComboBox::DeleteString(int index) {
    // Qt would otherwise select a neighbour in place of the removed item.
    if (index == GetCurSel()) SetCurSel(kNoSelection);
    GetPeer().As<QComboBox>().removeItem(index);
}

void CComboBox::ResetContent() {
    GetPeer().As<QComboBox>().clear();
}

int CComboBox::GetCurSel() const {
    // Qt's value for no current item is -1, the same as `kNoSelection`.
    return GetPeer().As<QComboBox>().currentIndex();
}

void CComboBox::SetCurSel(int index) {
    GetPeer().As<QComboBox>().setCurrentIndex(index);
}

int CListBox::GetCount() const {
    return GetPeer().As<QListWidget>().count();
}

std::string CListBox::GetText(int index) const {
    const QListWidgetItem* item = GetPeer().As<QListWidget>().item(index);
    return item ? FromQt(item->text()) : "";
}

int CListBox::AddString(std::string_view text) {
    Quiet<QListWidget>(*this)->addItem(ToQt(text));
    return GetCount() - 1;
}

void CListBox::DeleteString(int index) {
    if (index == GetCurSel()) SetCurSel(kNoSelection);
    // `takeItem` hands the item over to the caller, hence the `delete`. Out of range it gives
    // null, which `delete` ignores.
    delete Quiet<QListWidget>(*this)->takeItem(index);
}

void CListBox::ResetContent() {
    Quiet<QListWidget>(*this)->clear();
}

int CListBox::GetCurSel() const {
    const auto& list = GetPeer().As<QListWidget>();
    // Qt's current row can be set while nothing is selected, so the selection itself is asked.
    const auto selected = list.selectedItems();
    return selected.empty() ? kNoSelection : list.row(selected.front());
}

void CListBox::SetCurSel(int index) {
    Quiet<QListWidget>(*this)->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void CScrollBar::SetScrollRange(int minimum, int maximum) {
    // Qt moves a position outside the new range to its nearest end: 80 becomes 50 in a range of 0
    // to 50. That goes unreported too.
    Quiet<QScrollBar>(*this)->setRange(minimum, maximum);
}

int CScrollBar::GetScrollPos() const {
    return GetPeer().As<QScrollBar>().value();
}

void CScrollBar::SetScrollPos(int position) {
    Quiet<QScrollBar>(*this)->setValue(position);
}

int CSlider::GetValue() const {
    return GetPeer().As<QSlider>().value();
}

int CSlider::GetReleasedKey() const {
    return GetPeer().As<qt::SliderWidget>().ReleasedKey();
}

void CSlider::SetValue(int value) {
    Quiet<QSlider>(*this)->setValue(value);
    // Qt signals only a value that differs, so its signal is blocked and the message sent by hand,
    // once for each call. The control needs a parent to receive it.
    GetParent()->SendMessage(GetPeer().CommandMessage(Notification::Changed));
}

}  // namespace lumox
