#include "platform/ui/resources.h"

#include <map>
#include <stdexcept>

#include "platform/base/text.h"

namespace lumox {
namespace {

using Key = std::pair<std::string, std::string>;  // the module's name, and the resource's

// A function's static, since modules register while they load.
template <class Resource>
std::multimap<Key, std::function<Resource()>>& Table() {
    static std::multimap<Key, std::function<Resource()>> table;
    return table;
}

template <class Resource>
std::optional<Resource> Find(std::string_view name) {
    const auto found = Table<Resource>().find(Key(CurrentModule().name, name));
    if (found == Table<Resource>().end()) return std::nullopt;
    return found->second();
}

[[noreturn]] void ThrowMissing(std::string_view name) {
    throw std::logic_error("Module " + std::string(CurrentModule().name) + " lacks resource " + std::string(name) +
                           ".");
}

template <class Resource>
Resource Load(std::string_view name) {
    std::optional<Resource> resource = Find<Resource>(name);
    if (!resource) ThrowMissing(name);
    return std::move(*resource);
}

}  // namespace

template <class Resource>
Registration<Resource>::Registration(Module module, int id, std::function<Resource()> build)
    : Registration(module, std::to_string(id), std::move(build)) {}

template <class Resource>
Registration<Resource>::Registration(Module module, std::string name, std::function<Resource()> build)
    : m_key(module.name, std::move(name)) {
    Table<Resource>().emplace(m_key, std::move(build));
}

template <class Resource>
Registration<Resource>::~Registration() {
    Table<Resource>().erase(m_key);
}

template class Registration<DialogTemplate>;
template class Registration<CBitmap>;
template class Registration<CursorImage>;
template class Registration<StringTable>;

DialogTemplate LoadDialogTemplate(int id) {
    return Load<DialogTemplate>(std::to_string(id));
}

CBitmap LoadBitmap(int id) {
    return Load<CBitmap>(std::to_string(id));
}

CBitmap LoadBitmap(std::string_view name) {
    return Load<CBitmap>(name);
}

std::optional<CBitmap> FindBitmap(std::string_view name) {
    return Find<CBitmap>(name);
}

CursorImage LoadCursor(int id) {
    return Load<CursorImage>(std::to_string(id));
}

std::string LoadString(int id) {
    for (const auto& [key, build] : Table<StringTable>()) {
        if (key.first != CurrentModule().name) continue;
        for (const auto& [stringId, text] : build()) {
            if (stringId == id) return std::string(text);
        }
    }
    ThrowMissing(std::to_string(id));
}

std::vector<std::pair<Module, int>> RegisteredDialogs() {
    std::vector<std::pair<Module, int>> dialogs;
    for (const auto& [key, build] : Table<DialogTemplate>()) {
        dialogs.emplace_back(Module{key.first}, ParseInt(key.second).value_or(0));
    }
    return dialogs;
}

}  // namespace lumox
