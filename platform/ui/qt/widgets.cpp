/*
 * Builds a dialog's controls from their templates and reports what the user does with them to the
 * dialog. CreateControls runs one ControlFactory over the templates, whose order counts: a label
 * with a mnemonic waits for the next control that can take the focus, and radio buttons join the
 * group that is open. A standard control is a Qt widget tied to a CWnd by Peer::Attach, and its
 * signals find the peer again and send WM_COMMAND through it. A combo box posts its reports
 * through Input, so that they arrive from the event loop.
 */
#include "platform/ui/qt/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include <qdrawutil.h>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_class.h"

namespace lumox::qt {
namespace {

// The widget is looked up again, because the handler of an earlier notification may have destroyed it.
void NotifyFrom(const QWidget* widget, Notification notification) {
    // Signals that come before Peer::Attach find no peer, so a control under construction reports
    // nothing.
    if (const Peer* peer = Peer::Find(widget)) peer->Notify(notification);
}

template <class Sender, class Signal>
void Report(Sender* sender, Signal signal, Notification notification, const QWidget* control = nullptr) {
    // `control` is named when the sender has no peer of its own, like the two halves of a spin
    // button. The pointers are captured by value, and the connection ends with the sender.
    QObject::connect(sender, signal, [=] { NotifyFrom(control ? control : sender, notification); });
}

// Fusion's frame all but vanishes on our face colour, so this one is etched.
class GroupBoxWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int kTitleIndent = 5;
        constexpr int kTitlePadding = 3;
        // Starts at 5 and is 3 wider than the title on both sides: a title 40 wide gets a box of
        // 46, and its text, centred, begins at 8.
        const QRect titleBox(
            QPoint(kTitleIndent, 0),
            fontMetrics().size(Qt::TextShowMnemonic, title()).grownBy({kTitlePadding, 0, kTitlePadding, 0}));
        QPainter painter(this);
        style()->drawItemText(&painter, titleBox, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                              title(), QPalette::WindowText);
        // Cuts the title's box out of the drawing area, so that the frame breaks off on both sides
        // of the text.
        if (!title().isEmpty()) painter.setClipRegion(QRegion(rect()) - titleBox);
        // The top edge is lowered to the middle of the title: for a title 16 high the frame starts
        // at 8. Without a title it fills the whole widget.
        qDrawShadeRect(&painter, rect().adjusted(0, title().isEmpty() ? 0 : titleBox.height() / 2, 0, 0), palette(),
                       true);
    }
};

// A check box or radio button whose mark changes only as `onPress` says.
template <class Base>
class MarkedButton : public Base {
public:
    using Base::Base;

    // Left empty for a manual button: a click then changes no mark but is still reported, and the
    // dialog sets the mark itself.
    std::function<void()> onPress;

protected:
    // Qt calls this on a click before it emits clicked, so the mark is already right when the
    // notification goes out.
    void nextCheckState() override {
        if (onPress) onPress();
    }
    // The whole rectangle takes clicks, not just the mark and its text.
    bool hitButton(const QPoint& point) const override { return this->rect().contains(point); }
};

// Qt's own exclusive groups would not let a dialog clear the last mark, so each button knows its fellows itself.
class RadioWidget : public MarkedButton<QRadioButton> {
public:
    using Group = std::vector<RadioWidget*>;

    RadioWidget(QWidget* parent, std::shared_ptr<Group> group) : MarkedButton(parent), m_group(std::move(group)) {
        setAutoExclusive(false);
        // The order of making is the order in which the arrow keys go round.
        m_group->push_back(this);
    }

    void MarkAlone() {
        // setChecked() emits toggled and not clicked, so moving the mark sends no notification for
        // the buttons that lose it.
        for (RadioWidget* member : *m_group) member->setChecked(member == this);
    }

protected:
    // The arrow keys go round the group, choosing as they go.
    void keyPressEvent(QKeyEvent* event) override {
        const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
        if (!forward && event->key() != Qt::Key_Up && event->key() != Qt::Key_Left)
            return MarkedButton::keyPressEvent(event);

        const size_t count = m_group->size();
        const size_t own = std::ranges::find(*m_group, this) - m_group->begin();
        // Tries the nearest first and never comes back to this button. With four buttons, Down
        // from the first tries 1, 2, 3 and Up tries 3, 2, 1. Adding `count` before the subtraction
        // keeps the unsigned sum from wrapping.
        for (size_t step = 1; step < count; ++step) {
            RadioWidget* next = (*m_group)[(own + (forward ? step : count - step)) % count];
            // Hidden and disabled buttons are stepped over; if no other is left, the key does
            // nothing.
            if (!next->isVisible() || !next->isEnabled()) continue;
            next->setFocus(Qt::TabFocusReason);
            // click() and not MarkAlone(), so that the dialog is notified as if by the mouse and a
            // manual button still waits for the dialog to mark it.
            return next->click();
        }
    }

private:
    std::shared_ptr<Group> m_group;
};

// Reports the closing of its list, once the key or click that closed it is spent.
class ComboBoxWidget : public QComboBox {
public:
    using QComboBox::QComboBox;

    void hidePopup() override {
        // Must be read before the base class closes the list. hidePopup() can also be called with
        // no list open, and that must not be reported as a closing.
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (wasOpen) Input::Get().Post(this, [this] { NotifyFrom(this, Notification::CloseUp); });
    }
};

// Qt turns a scroll bar's keys round, so that Up and Page Up go back as in a document; that also sends Left forward
// and Right back. Here Left and Right step the way their arrows point.
class ScrollBarWidget : public QScrollBar {
public:
    explicit ScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) return QScrollBar::keyPressEvent(event);
        triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
    }
};

Qt::Alignment ToQt(Align align) {
    return Qt::AlignVCenter | (align == Align::Start ? Qt::AlignLeft
                               : align == Align::End ? Qt::AlignRight
                                                     : Qt::AlignHCenter);
}

class ControlFactory {
public:
    // The dialog must have its peer by now, since the controls become children of its client
    // widget.
    explicit ControlFactory(CWnd& dialog) : m_dialog(dialog), m_parent(&dialog.GetPeer().Client()) {}

    std::unique_ptr<CWnd> Create(const ControlTemplate& control) {
        std::unique_ptr<CWnd> window = CreateKind(control);
        QWidget& widget = window->GetPeer().Widget();
        widget.setGeometry(qt::ToQt(control.rect));
        // A widget without a cursor of its own shows its parent's, which here is whatever the
        // dialog last chose for its canvas. An I-beam that is already set is kept.
        widget.setCursor(widget.cursor().shape() == Qt::IBeamCursor ? Qt::IBeamCursor : Qt::ArrowCursor);
        // Mouse events that a control ignores would otherwise go on to the canvas behind it, and
        // the dialog would take them for clicks on itself.
        widget.setAttribute(Qt::WA_NoMousePropagation);
        // Comes after the widget is made, so colours from the template win over the grey that
        // MakeEdit gives a read-only field.
        if (control.colors) SetWidgetColors(widget, control.colors->first, control.colors->second);
        // Reached with Tab but not by a click: clicking it leaves the focus in the field being
        // edited, which then does not report KillFocus on the way to cancelling.
        if (control.id == IDCANCEL) widget.setFocusPolicy(Qt::TabFocus);
        // The first focusable control after the label becomes its buddy, to which the mnemonic
        // then leads. The exchange ends the search, so later controls leave the label alone.
        if (widget.focusPolicy() != Qt::NoFocus && m_labelSeekingBuddy) {
            std::exchange(m_labelSeekingBuddy, nullptr)->setBuddy(&widget);
        }
        widget.show();
        window->ShowWindow(control.visible);
        window->EnableWindow(control.enabled);
        return window;
    }

private:
    std::unique_ptr<CWnd> CreateKind(const ControlTemplate& control) {
        switch (control.kind) {
            case ControlKind::Label:
            case ControlKind::Frame:
            case ControlKind::Icon:
            case ControlKind::Line: return Wrap<CStatic>(MakeStatic(control), control);
            case ControlKind::GroupBox: return Wrap<CGroupBox>(MakeGroupBox(control), control);
            case ControlKind::Button: return WrapButton(MakePushButton(control), control);
            case ControlKind::CheckBox: return WrapButton(MakeCheckBox(control), control);
            case ControlKind::Radio: return WrapButton(MakeRadio(control), control);
            case ControlKind::OwnerDrawButton: return WrapButton(new OwnerDrawWidget(m_parent), control);
            case ControlKind::Edit: return Wrap<CEdit>(MakeEdit(control), control);
            case ControlKind::MultiLineEdit: return Wrap<CEdit>(MakeMultiLineEdit(control), control);
            case ControlKind::ComboBox: return Wrap<CComboBox>(MakeComboBox(control), control);
            case ControlKind::ListBox: return Wrap<CListBox>(MakeListBox(), control);
            case ControlKind::ScrollBar: return Wrap<CScrollBar>(MakeScrollBar(), control);
            case ControlKind::Slider: return Wrap<CSlider>(MakeSlider(control), control);
            case ControlKind::Spin: return Wrap<CSpinButton>(MakeSpin(), control);
            case ControlKind::Custom: break;
        }
        auto window = std::make_unique<CClassWindow>();
        // For a custom control the template's text names the window class. Create must leave the
        // window with a peer, since the caller asks for its widget next.
        if (!window->Create(control.text, control.classStyle, m_dialog, control.rect, control.id)) {
            throw std::runtime_error("A control of class " + control.text + " cannot be made.");
        }
        return window;
    }

    template <class Kind>
    std::unique_ptr<CWnd> Wrap(QWidget* widget, const ControlTemplate& control) {
        auto window = std::make_unique<Kind>();
        Peer::Attach(*window, widget, &m_dialog, control.id);
        return window;
    }

    std::unique_ptr<CWnd> WrapButton(QAbstractButton* button, const ControlTemplate& control) {
        button->setText(qt::ToQt(control.text));
        Report(button, &QAbstractButton::clicked, Notification::Clicked);
        return Wrap<CButton>(button, control);
    }

    QLabel* MakeStatic(const ControlTemplate& control) {
        auto* label = new QLabel(m_parent);
        // Clicks go through to whatever lies behind the label.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(ToQt(control.textAlign));
        // Wraps only if the template leaves room for two lines: with a line height of 15, a label
        // 30 high wraps and one 29 high does not.
        label->setWordWrap(control.rect.Height() >= 2 * label->fontMetrics().height());
        label->setText(qt::ToQt(control.text));
        // The picture replaces the text set just before.
        if (control.kind == ControlKind::Icon)
            label->setPixmap(QPixmap::fromImage(qt::ToQt(LoadBitmap(control.iconId))));
        if (control.kind == ControlKind::Frame) label->setFrameStyle(QFrame::Box);
        if (control.kind == ControlKind::Line) label->setFrameShape(control.vertical ? QFrame::VLine : QFrame::HLine);
        // After the shapes above, since the last one set holds: a sunken frame becomes a Panel and
        // not a Box.
        if (control.sunken) label->setFrameShape(QFrame::Panel);
        if (control.sunken || control.kind == ControlKind::Line) label->setFrameShadow(QFrame::Sunken);
        if (control.text.find('&') != std::string::npos) {
            label->setBuddy(m_parent);  // without a buddy the ampersand would show
            m_labelSeekingBuddy = label;
        }
        return label;
    }

    QGroupBox* MakeGroupBox(const ControlTemplate& control) {
        auto* box = new GroupBoxWidget(qt::ToQt(control.text), m_parent);
        // A group box may lie over the controls it surrounds, and must not catch the clicks meant
        // for them.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Ends the group of radio buttons so far; the next radio button opens a new one. The
        // buttons of the old group share its ownership, so it lives on with them.
        m_radioGroup.reset();
        return box;
    }

    QPushButton* MakePushButton(const ControlTemplate& control) {
        auto* button = new QPushButton(m_parent);
        button->setDefault(control.isDefault);
        return button;
    }

    QCheckBox* MakeCheckBox(const ControlTemplate& control) {
        auto* box = new MarkedButton<QCheckBox>(m_parent);
        if (!control.manual) box->onPress = [box] { box->setChecked(!box->isChecked()); };
        return box;
    }

    QRadioButton* MakeRadio(const ControlTemplate& control) {
        if (!m_radioGroup) m_radioGroup = std::make_shared<RadioWidget::Group>();
        auto* radio = new RadioWidget(m_parent, m_radioGroup);
        if (!control.manual) radio->onPress = [radio] { radio->MarkAlone(); };
        return radio;
    }

    QLineEdit* MakeEdit(const ControlTemplate& control) {
        auto* edit = new QLineEdit(m_parent);
        edit->setReadOnly(control.readOnly);
        edit->setAlignment(ToQt(control.textAlign));
        if (control.readOnly) SetWidgetColors(*edit, kBlack, kLightGrey);
        // textEdited comes for the user's typing and not for setText(), so a field that the
        // program fills reports nothing. The textChanged of the multi-line field below comes for
        // both.
        Report(edit, &QLineEdit::textEdited, Notification::Changed);
        return edit;
    }

    QPlainTextEdit* MakeMultiLineEdit(const ControlTemplate& control) {
        auto* edit = new QPlainTextEdit(m_parent);
        edit->setReadOnly(control.readOnly);
        // Tab moves on to the next control instead of entering a tab character.
        edit->setTabChangesFocus(true);
        Report(edit, &QPlainTextEdit::textChanged, Notification::Changed);
        return edit;
    }

    QComboBox* MakeComboBox(const ControlTemplate& control) {
        auto* combo = new ComboBoxWidget(m_parent);
        for (const std::string& item : control.items) combo->addItem(qt::ToQt(item));
        // Qt selects the first item added to an empty combo box, which is undone here, before the
        // signal is connected.
        combo->setCurrentIndex(CItemList::kNoSelection);
        // Only once the key that closed the list is spent, since the handler may open a dialog.
        QObject::connect(combo, &QComboBox::activated, [combo] {
            // Qt emits activated even if the user picks the current item again, so SelChanged does
            // not prove that the selection differs.
            Input::Get().Post(combo, [combo] { NotifyFrom(combo, Notification::SelChanged); });
        });
        return combo;
    }

    QListWidget* MakeListBox() {
        auto* list = new QListWidget(m_parent);
        list->setUniformItemSizes(true);
        // Long items cannot be scrolled sideways, so they are cut in the middle, which keeps both
        // their beginning and their end in view.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideMiddle);
        Report(list, &QListWidget::itemSelectionChanged, Notification::SelChanged);
        Report(list, &QListWidget::doubleClicked, Notification::DoubleClicked);
        return list;
    }

    QScrollBar* MakeScrollBar() {
        auto* bar = new ScrollBarWidget(m_parent);
        // Qt's scroll bars take no focus by default. Without this the bar would get no keys, and
        // Create would pass it over for a label that waits for a buddy.
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setContextMenuPolicy(Qt::NoContextMenu);
        Report(bar, &QScrollBar::valueChanged, Notification::Changed);
        return bar;
    }

    QSlider* MakeSlider(const ControlTemplate& control) {
        auto* slider = new SliderWidget(m_parent);
        // Set before the signal is connected, because a minimum above 0 moves the value at once,
        // and that is no change by the user.
        slider->setRange(control.minimum, control.maximum);
        Report(slider, &QSlider::valueChanged, Notification::Changed);
        return slider;
    }

    QWidget* MakeSpin() {
        auto* spin = new QWidget(m_parent);
        auto* halves = new QVBoxLayout(spin);
        halves->setContentsMargins({});
        halves->setSpacing(0);
        for (const bool up : {true, false}) {
            auto* half = new QToolButton(spin);
            half->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            // While a half is held down Qt emits clicked again and again, and each one is reported
            // as a further step.
            half->setAutoRepeat(true);
            // The focus stays in the field that the user is spinning.
            half->setFocusPolicy(Qt::NoFocus);
            // With their own size hints ignored, the halves share the height evenly however small
            // the control is.
            half->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            halves->addWidget(half);
            Report(half, &QToolButton::clicked, up ? Notification::SpinUp : Notification::SpinDown, spin);
        }
        return spin;
    }

    CWnd& m_dialog;
    QWidget* m_parent;
    // The latest label with an ampersand that has met no focusable control yet. A second such
    // label takes its place, and the first then keeps the parent as its buddy.
    QLabel* m_labelSeekingBuddy = nullptr;
    // Empty until the first radio button, and again after a group box.
    std::shared_ptr<RadioWidget::Group> m_radioGroup;
};

}  // namespace

void OwnerDrawWidget::paintEvent(QPaintEvent*) {
    // Drawn off screen and copied in one go. The grey is what shows where `drawItem` draws
    // nothing, or if it is not set.
    CBitmap face(FromQt(size()), kLightGrey);
    CDC dc(face);
    if (drawItem) drawItem(dc, {.pressed = isDown(), .focused = hasFocus(), .enabled = isEnabled()});
    QPainter(this).drawImage(0, 0, qt::ToQt(face));
}

void SliderWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Qt's part comes first, so that the slider has finished its move when the handler asks for
    // the value.
    QSlider::mouseReleaseEvent(event);
    NotifyFrom(this, Notification::MouseUp);
}

void SliderWidget::keyReleaseEvent(QKeyEvent* event) {
    // Stored before the notification, whose handler can then ask which key it was.
    m_releasedKey = KeyFromQt(event->key());
    // Not for the Tab that has only just brought the focus here.
    if (!event->isAutoRepeat() && event->key() != Qt::Key_Tab) NotifyFrom(this, Notification::KeyUp);
}

// The dialogs act on a move when the button or key is released, which a wheel never is.
void SliderWidget::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void SetWidgetColors(QWidget& widget, COLORREF text, COLORREF background) {
    QPalette palette = widget.palette();
    // The disabled group is left out, so that a disabled control keeps its greyed text.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text}) palette.setColor(group, role, ToQColor(text));
    }
    // Without a group named, the colour goes to all of them, the disabled one included.
    for (const auto role : {QPalette::Window, QPalette::Base}) palette.setColor(role, ToQColor(background));
    widget.setPalette(palette);
    // On the grey of the dialog's face nothing is filled, and what lies behind the widget shows
    // through.
    widget.setAutoFillBackground(background != kLightGrey);
}

// The result is in the order of the templates. If a control cannot be made, the exception also
// releases those made before it.
std::vector<std::unique_ptr<CWnd>> CreateControls(CWnd& dialog, const std::vector<ControlTemplate>& templates) {
    ControlFactory factory(dialog);
    std::vector<std::unique_ptr<CWnd>> controls;
    controls.reserve(templates.size());
    for (const ControlTemplate& control : templates) controls.push_back(factory.Create(control));
    return controls;
}

}  // namespace lumox::qt
