// The layout that the templates of the screen and the cel animation dialog share.
#pragma once

#include "platform/ui/layout.h"

namespace lumox::anim {

// What a dialog puts around the editing area.
struct PathDialogParts {
    layout::Item beside;  // a column of buttons; it may reach below the editing area, down to the end of `below`
    layout::Item below;   // as wide as the editing area, or nearly
    int keySliderId = 0;
    int keyIconId = IDC_STATIC;
};

inline constexpr int kPathPanelWidth = 442;

// The editing area, those parts, the key-frame controls, and the hidden button that takes Enter. It is
// `kPathPanelWidth` wide, has its own margins, and belongs in the top left corner of a dialog that has none.
layout::Item PathPanel(PathDialogParts parts);

}  // namespace lumox::anim
