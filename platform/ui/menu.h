// A dialog's menu bar.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lumox {

class CWnd;

// A command, which the dialog's map receives as `Clicked(id)`; a submenu, when it has items; without text, a separator.
struct MenuItem {
    std::string text;  // a tab sets the name of a key off to the right
    int id = 0;
    bool checked = false;
    bool enabled = true;
    std::vector<MenuItem> items;
    bool atRight = false;  // of a submenu in the bar: stands at its right end
};

inline MenuItem Submenu(std::string text, std::vector<MenuItem> items) {
    return {.text = std::move(text), .items = std::move(items)};
}
inline MenuItem MenuSeparator() {
    return {};
}

// Choosing an item never changes its check mark: the dialog does. An id that no item has is ignored.
class CMenu {
public:
    CMenu(CWnd& window, const std::vector<MenuItem>& items);
    ~CMenu();

    void CheckMenuItem(int id, bool checked);
    bool IsChecked(int id) const;
    void EnableMenuItem(int id, bool enabled);
    bool IsEnabled(int id) const;

private:
    struct Actions;
    std::unique_ptr<Actions> m_actions;
};

}  // namespace lumox
