// The controls for what covers the page's back or its border: a colour or a file, and one button that chooses either.
#pragma once

#include <string>

#include "effects/pieces/color_swatch.h"
#include "effects/pieces/eyedropper.h"
#include "effects/pieces/file_slot.h"
#include "resources/fxpanel/page_effect.h"

namespace lumox::fx {

struct PageCover {
    enum Source : int { Color, SelectedClip, CurrentClip };

    int source = Color;
    COLORREF colour = kBlack;
    std::string path;
};

class CPageSurface {
public:
    // `cover` is the dialog's member.
    CPageSurface(CEffectDialogBase& dialog, const PageSurfaceIds& ids, PageCover& cover);

    // Any source but a selected clip forgets the file.
    void OnSourceChanged();
    // Starts picking a colour, or asks for a file.
    void OnButton();
    void CancelPick() { m_eyedropper.Disarm(); }
    // False, with the caption as it was, for a source that is neither a colour nor a file.
    bool CaptionButton() const;

private:
    CEffectDialogBase& m_dialog;
    PageSurfaceIds m_ids;
    PageCover& m_cover;
    CColorSwatch m_swatch;
    CEyedropper m_eyedropper;
    CFileSlot m_file;
};

}  // namespace lumox::fx
