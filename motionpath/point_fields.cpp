/*
 * Ties a pair of edits to a point of the path. The edits count from the corner of the frame, while
 * callers give and get path coordinates. Typing only updates `m_typed`; the callback gets the
 * point once an edit loses the focus, if it differs from the `m_shown` of the last `Show`.
 */
#include "motionpath/point_fields.h"

#include <utility>

#include "motionpath/model/path.h"
#include "platform/base/text.h"
#include "platform/base/user_hooks.h"

namespace lumox::anim {
namespace {

constexpr int kCoordinateLimit = 1000;

}  // namespace

PointFields::PointFields(CDialog& dialog, Ids ids, std::string_view complaint, std::function<void(Point)> apply)
    : m_dialog(dialog), m_ids(ids), m_complaint(complaint), m_apply(std::move(apply)) {
    // The handlers keep `this`, so the object must stay in place as long as the dialog can send
    // commands.
    dialog.MapCommand(Changed(ids.x), [this] { OnChange(m_ids.x, m_typed.x); });
    dialog.MapCommand(Changed(ids.y), [this] { OnChange(m_ids.y, m_typed.y); });
    for (const int id : {ids.x, ids.y}) dialog.MapCommand(KillFocus(id), [this] { OnKillFocus(); });
}

void PointFields::Show(Point point) {
    m_shown = point;
    m_typed = point - kFrameArea.TopLeft();
    m_dialog.SetDlgItemInt(m_ids.x, m_typed.x);
    m_dialog.SetDlgItemInt(m_ids.y, m_typed.y);
}

void PointFields::OnChange(int id, int& typed) {
    const std::string text = m_dialog.GetDlgItemText(id);
    // An empty edit or a lone minus is a number still being typed, so the last good value is kept
    // without a complaint.
    if (const std::string_view start = TrimBlanks(text); start.empty() || start == "-") return;

    int value = typed;
    CDataExchange exchange(m_dialog, CDataExchange::Direction::FromControls);
    exchange.Text(id, value);
    if (!exchange.Failed()) {
        if (value >= -kCoordinateLimit && value <= kCoordinateLimit) {
            typed = value;
            return;
        }
        ShowMessage(m_complaint);
    }
    // A refused entry is replaced by the last good value.
    m_dialog.SetDlgItemInt(id, typed);
}

void PointFields::OnKillFocus() {
    // An edit that was left empty goes back to what the point is.
    const bool complete = m_dialog.GetDlgItemInt(m_ids.x) && m_dialog.GetDlgItemInt(m_ids.y);
    const Point point = m_typed + kFrameArea.TopLeft();
    if (complete && point != m_shown) {
        m_apply(point);
    } else {
        Show(m_shown);
    }
}

}  // namespace lumox::anim
