// What belongs to no one window: the display, the keyboard, message boxes, the colour dialog and help.
// The user interface starts by itself when first needed.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/ui/messages.h"

namespace lumox {

// Whether windows can be opened. Without a display, opening one throws.
bool HasDisplay();
// Keeps all windows in memory, where no display is needed. Call it before the first one is made.
void UseOffscreenDisplay();

Size ScreenSize();
bool IsKeyDown(int key);

// Shows the wait cursor for as long as it lives.
class CWaitCursor {
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();
};

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { Warning, Information, Question, Stop };

struct MessageOptions {
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Warning;
    std::string_view caption = "Lumox";
};

// Returns IDOK, IDCANCEL, IDYES or IDNO.
int MessageBox(std::string_view text, const MessageOptions& options = {});

// The colour dialog. Nothing when it is cancelled.
std::optional<COLORREF> ChooseColor(COLORREF initial);

// The host has the help pages; until it sets a handler, requests go nowhere.
using HelpHandler = std::function<void(std::string_view file, int context)>;
void SetHelpHandler(HelpHandler handler);
void ShowHelp(std::string_view file, int context);

}  // namespace lumox
