// Message maps: tables from what a control reports to the member function that deals with it.
//
//     MapMessages(this, {
//         {Clicked(IDC_ADD), &CListDialog::OnAdd},
//         {KillFocus(IDC_COUNT), &CListDialog::OnCountEntered},
//         {MSN_TRACKPOS, &CListDialog::OnSliderMoved},
//     });
#pragma once

#include <compare>
#include <functional>
#include <initializer_list>
#include <map>
#include <type_traits>

#include "platform/ui/messages.h"

namespace lumox {

struct Command {
    int id = 0;
    Notification notification = Notification::Clicked;

    friend auto operator<=>(const Command&, const Command&) = default;
};

constexpr Command Clicked(int id) {
    return {id, Notification::Clicked};
}
constexpr Command Changed(int id) {
    return {id, Notification::Changed};
}
constexpr Command SelChanged(int id) {
    return {id, Notification::SelChanged};
}
constexpr Command CloseUp(int id) {
    return {id, Notification::CloseUp};
}
constexpr Command DoubleClicked(int id) {
    return {id, Notification::DoubleClicked};
}
constexpr Command KillFocus(int id) {
    return {id, Notification::KillFocus};
}
constexpr Command MouseUp(int id) {
    return {id, Notification::MouseUp};
}
constexpr Command KeyUp(int id) {
    return {id, Notification::KeyUp};
}
constexpr Command SpinUp(int id) {
    return {id, Notification::SpinUp};
}
constexpr Command SpinDown(int id) {
    return {id, Notification::SpinDown};
}

template <class Owner>
struct MessageMapEntry {
    MessageMapEntry(Command source, void (Owner::*handler)()) : command(source), onCommand(handler) {}
    // For the messages of a window class that carry a control's id and its position.
    MessageMapEntry(unsigned source, void (Owner::*handler)(int id, int position))
        : message(source), onMessage(handler) {}

    Command command;
    void (Owner::*onCommand)() = nullptr;
    unsigned message = 0;
    void (Owner::*onMessage)(int id, int position) = nullptr;
};

// A later entry replaces an earlier one for the same source, so a derived class's map overrides its base's.
class MessageMap {
public:
    // `owner` is the window itself or an object that it holds.
    template <class Owner>
    void MapMessages(Owner* owner, std::initializer_list<MessageMapEntry<std::type_identity_t<Owner>>> entries) {
        for (const auto& entry : entries) {
            if (entry.onCommand) {
                MapCommand(entry.command, std::bind_front(entry.onCommand, owner));
            } else {
                m_messages[entry.message] = std::bind_front(entry.onMessage, owner);
            }
        }
    }
    void MapCommand(Command command, std::function<void()> handler) { m_commands[command] = std::move(handler); }

protected:
    // Both tell whether there was an entry.
    bool DispatchCommand(Command command) const { return Dispatch(m_commands, command); }
    bool DispatchMessage(const Message& message) const {
        return Dispatch(m_messages, message.id, message.wParam, LOWORD(message.lParam));
    }

private:
    template <class Table, class... Arguments>
    static bool Dispatch(const Table& table, typename Table::key_type key, Arguments... arguments) {
        const auto entry = table.find(key);
        if (entry == table.end()) return false;
        const auto handler = entry->second;  // a copy: the handler may replace its own entry
        handler(arguments...);
        return true;
    }

    std::map<Command, std::function<void()>> m_commands;
    std::map<unsigned, std::function<void(int id, int position)>> m_messages;
};

}  // namespace lumox
