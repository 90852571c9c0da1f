/*
 * Builds a window's Qt menu bar from nested items and turns each chosen action into a WM_COMMAND
 * for that window. Construction walks the items recursively and records the actions by id; the
 * later check and enable calls go through that table, where an unknown id does nothing or reads as
 * false.
 */
#include "platform/ui/menu.h"

#include <QMenu>
#include <QMenuBar>
#include <map>

#include "platform/ui/qt/canvas.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"

namespace lumox {

struct CMenu::Actions {
    HWND window{};
    std::map<int, QAction*> byId;

    QAction* Find(int id) const { return byId.contains(id) ? byId.at(id) : nullptr; }

    void Add(QWidget& menu, const MenuItem& item) {
        if (!item.items.empty()) {
            auto* submenu = new QMenu(qt::ToQt(item.text), &menu);
            for (const MenuItem& inner : item.items) Add(*submenu, inner);
            submenu->setEnabled(item.enabled);
            menu.addAction(submenu->menuAction());
            return;
        }
        QAction* action = menu.addAction(qt::ToQt(item.text));
        action->setSeparator(item.text.empty());
        action->setEnabled(item.enabled);
        action->setData(item.id);
        Check(*action, item.checked);
        // Submenus have returned by now, so their ids cannot be found. Of items sharing an id, the
        // last added is the one found.
        byId[item.id] = action;
        QObject::connect(action, &QAction::triggered, [action, id = item.id, receiver = window] {
            action->setChecked(true);  // only a checked item is checkable, and Qt has just cleared it
            qt::Peer::Deliver(receiver, {WM_COMMAND, static_cast<WPARAM>(id)});
        });
    }

    // An unchecked item is not checkable either, which leaves Qt no mark to toggle when it is
    // chosen.
    static void Check(QAction& action, bool checked) {
        action.setCheckable(checked);
        action.setChecked(checked);
    }
};

CMenu::CMenu(CWnd& window, const std::vector<MenuItem>& items) : m_actions(std::make_unique<Actions>()) {
    m_actions->window = window.Handle();
    qt::Frame& frame = *window.GetPeer().GetFrame();
    QMenuBar& bar = frame.AddMenuBar();
    QMenuBar* section = &bar;
    for (const MenuItem& item : items) {
        // The first item marked `atRight` opens a second bar, and all items after it go there too,
        // marked or not.
        if (item.atRight && section == &bar) {
            section = new QMenuBar(&bar);
            section->setNativeMenuBar(false);
        }
        m_actions->Add(*section, item);
    }
    if (section != &bar) bar.setCornerWidget(section);
    // The bar's height comes from its contents, so the frame is fitted again only once they are
    // in, keeping the client size as it was.
    frame.SetClientSize(window.GetClientRect().GetSize());
}

CMenu::~CMenu() = default;

void CMenu::CheckMenuItem(int id, bool checked) {
    if (QAction* action = m_actions->Find(id)) Actions::Check(*action, checked);
}

bool CMenu::IsChecked(int id) const {
    return m_actions->Find(id) && m_actions->Find(id)->isChecked();
}

void CMenu::EnableMenuItem(int id, bool enabled) {
    if (QAction* action = m_actions->Find(id)) action->setEnabled(enabled);
}

bool CMenu::IsEnabled(int id) const {
    return m_actions->Find(id) && m_actions->Find(id)->isEnabled();
}

}  // namespace lumox
