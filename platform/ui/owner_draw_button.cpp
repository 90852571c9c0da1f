/*
 * Lets an object outside the widget draw a button, by installing a callback on the button's widget
 * that leads to the virtual DrawItem(). The object remembers the button by handle only, and the
 * bitmap variant chooses a picture by the button's state.
 */
#include "platform/ui/owner_draw_button.h"

#include <stdexcept>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"
#include "platform/ui/resources.h"

namespace lumox {

// The callback holds `this`, so it must go before the object does. The button may already be gone,
// in which case there is nothing to clear.
COwnerDrawButton::~COwnerDrawButton() {
    if (const qt::Peer* peer = qt::Peer::Find(m_button))
        static_cast<qt::OwnerDrawWidget&>(peer->Widget()).drawItem = {};
}

void COwnerDrawButton::SubclassDlgItem(int id, CDialog& dialog) {
    const qt::Peer& peer = dialog.GetDlgItem(id).GetPeer();
    peer.As<qt::OwnerDrawWidget>().drawItem = [this, module = peer.GetModule()](CDC& dc, ButtonState state) {
        const ModuleScope resources(module);
        DrawItem(dc, state);
    };
    m_button = peer.Handle();
    Button().Invalidate();
}

CButton& COwnerDrawButton::Button() const {
    auto* button = dynamic_cast<CButton*>(CWnd::FromHandle(m_button));
    if (!button) throw std::logic_error("An owner-drawn button was used without its control.");
    return *button;
}

void CBitmapButton::AutoLoad(int id, CDialog& dialog) {
    // Must come first: LoadBitmaps() ends by using Button(), which throws until a button has been
    // attached.
    SubclassDlgItem(id, dialog);
    LoadBitmaps(dialog.GetDlgItemText(id));
    Button().SetClientSize(m_up.GetSize());
}

void CBitmapButton::LoadBitmaps(std::string_view name) {
    const std::string stem(name);
    m_up = LoadBitmap(stem + "U");
    m_down = FindBitmap(stem + "D");
    m_focused = FindBitmap(stem + "F");
    m_disabled = FindBitmap(stem + "X");
    Button().Invalidate();
}

// Pressed wins over disabled, and disabled over focused. A state without its own bitmap falls
// through to the next.
void CBitmapButton::DrawItem(CDC& dc, ButtonState state) {
    if (state.pressed && m_down) return dc.BitBlt({}, *m_down);
    if (!state.enabled && m_disabled) return dc.BitBlt({}, *m_disabled);
    dc.BitBlt({}, state.focused && m_focused ? *m_focused : m_up);
}

}  // namespace lumox
