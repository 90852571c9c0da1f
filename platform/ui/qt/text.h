// Text in the dialogs' font, for the parts of the layer that need nothing else of Qt.
#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/bitmap.h"

namespace lumox::qt {

Size MeasureText(std::string_view text);
// Of a control's caption, in which '&' marks the mnemonic; broken into lines when a width is given.
Size MeasureCaption(std::string_view caption, std::optional<int> wrapWidth = std::nullopt);
// Black on white.
CBitmap RenderText(std::string_view text);

}  // namespace lumox::qt
