// Work that is too slow to follow a slider's thumb waits until the user lets go.
#pragma once

#include <functional>

#include "platform/ui/dialog.h"

namespace lumox::tools {

// Calls `handler` when the mouse button, Page Up or Page Down is released on the slider.
inline void MapSliderRelease(CDialog& dialog, int sliderId, const std::function<void()>& handler) {
    dialog.MapCommand(MouseUp(sliderId), handler);
    dialog.MapCommand(KeyUp(sliderId), [&dialog, sliderId, handler] {
        const int key = dialog.Control<CSlider>(sliderId).GetReleasedKey();
        if (key == VK_PRIOR || key == VK_NEXT) handler();
    });
}

}  // namespace lumox::tools
