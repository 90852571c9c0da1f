// A module's templates, strings and pictures. Each is a constant in resources/<module>/ that registers itself when
// the module loads; it is built only when asked for. Ids repeat between modules: look-up is in the current one.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/module.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/layout.h"

namespace lumox {

// Keeps one resource registered for as long as its module is loaded.
template <class Resource>
class Registration {
public:
    Registration(Module module, int id, std::function<Resource()> build);
    Registration(Module module, std::string name, std::function<Resource()> build);
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration();

private:
    std::pair<std::string, std::string> m_key;
};

struct CursorImage {
    CBitmap picture;
    Point hotSpot;
};
using StringTable = std::vector<std::pair<int, std::string_view>>;

using DialogResource = Registration<DialogTemplate>;
using BitmapResource = Registration<CBitmap>;
using CursorResource = Registration<CursorImage>;
// A module may have several tables, each with a name of its own.
using StringResource = Registration<StringTable>;

// Asking for what the module lacks is a programming error, and throws.
DialogTemplate LoadDialogTemplate(int id);
CBitmap LoadBitmap(int id);
CBitmap LoadBitmap(std::string_view name);
CursorImage LoadCursor(int id);
std::string LoadString(int id);

std::optional<CBitmap> FindBitmap(std::string_view name);

// Every template of every loaded module, for checking them all.
std::vector<std::pair<Module, int>> RegisteredDialogs();

}  // namespace lumox
