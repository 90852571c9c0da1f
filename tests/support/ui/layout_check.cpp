/*
 * Measures a dialog as it stands and describes each fault in a line of text. `FindLayoutFaults`
 * walks the children once, checking each against the dialog's edge, its own caption and the
 * controls before it, and leaves the caption to `IsCaptionClipped`, which has a rule for each kind
 * of widget.
 */
#include "tests/support/ui/layout_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/base/text.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace lumox::test {
namespace {

std::string Describe(const CWnd& control) {
    return Format("%d \"%s\"", control.GetDlgCtrlID(), control.GetWindowText().c_str());
}

}  // namespace

bool IsCaptionClipped(const QWidget& widget) {
    const auto textWidth = [&](const QString& text) {
        return widget.fontMetrics().size(Qt::TextShowMnemonic, text).width();
    };
    // Has to come before the button tests, which would otherwise measure a caption that the widget
    // may not draw that way.
    if (dynamic_cast<const qt::OwnerDrawWidget*>(&widget)) return false;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty()) return false;
        // Wrapped text is cut off at the bottom rather than the side, so the height needed at the
        // present width is what counts.
        if (label->wordWrap()) return label->heightForWidth(label->width()) > label->height();
        return textWidth(label->text()) > label->contentsRect().width() || label->sizeHint().height() > label->height();
    }
    // The caption needs 4 pixels to spare: a text 60 wide fits a button of 64, but not one of 63.
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return textWidth(button->text()) + 4 > widget.width();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return textWidth(box->title()) > widget.width();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return textWidth(combo->currentText()) + 24 > widget.width();
    // Reached by the buttons that are not push buttons, such as check boxes; their size hint makes
    // room for the mark beside the text.
    const auto* marked = qobject_cast<const QAbstractButton*>(&widget);
    return marked && !marked->text().isEmpty() && marked->sizeHint().width() > widget.width();
}

std::vector<std::string> FindLayoutFaults(const CDialog& dialog, CutOff cutOff) {
    std::vector<std::string> faults;
    std::vector<const CWnd*> earlier;
    for (const CWnd* control : dialog.Children()) {
        if (control->GetPeer().GetFrame()) continue;
        const Rect rect = control->GetRect();
        const Rect inside = rect.Intersected(dialog.GetClientRect());
        const bool unseen = inside.IsEmpty() || !control->IsWindowVisible();
        // Passes over only what is wholly out of sight. A control that straddles the edge is still
        // reported when `cutOff` is `Allowed`.
        if (unseen && cutOff == CutOff::Allowed) continue;
        if (inside != rect) faults.push_back(Describe(*control) + " is outside the dialog");
        if (IsCaptionClipped(control->GetPeer().Widget())) faults.push_back(Describe(*control) + " is clipped");

        // A group box is meant to surround other controls, so it never joins `earlier`, and
        // nothing is said to overlap it.
        if (unseen || dynamic_cast<const CGroupBox*>(control)) continue;
        for (const CWnd* other : earlier) {
            if (!rect.Intersected(other->GetRect()).IsEmpty())
                faults.push_back(Describe(*control) + " overlaps " + Describe(*other));
        }
        // Added after its own comparison, so each pair is looked at once and no control meets
        // itself.
        earlier.push_back(control);
    }
    return faults;
}

}  // namespace lumox::test
