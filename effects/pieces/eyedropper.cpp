/*
 * Picks a colour from the dialog with one click. OnCommand or a direct call of Arm sets m_armed,
 * CursorAt shows the pick cursor while it is set, and the next button release reads the colour and
 * hands it to the swatch, which stores it.
 */
#include "effects/pieces/eyedropper.h"

#include <utility>

#include "effects/framework/effect_dialog_base.h"
#include "effects/framework/effect_utils.h"
#include "platform/ui/window_dc.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {

std::optional<COLORREF> ColorUnderPointer(CEffectDialogBase& dialog, Point point) {
    const CPictureRect& picture = dialog.Picture();
    if (dialog.PreviewFrame() && picture.Bounds().Inflated(-1, -1).Contains(point)) {
        return GetDibPixel(dialog.PreviewFrame(), picture.ToFramePixel(point));
    }
    return CClientDC(dialog).GetPixel(point);
}

bool CEyedropper::OnCommand(Command command) {
    if (command != Clicked(m_buttonId)) return false;
    Arm();
    return true;
}

std::optional<int> CEyedropper::CursorAt(Point) const {
    if (!m_armed) return std::nullopt;
    return IDC_PICK_CURSOR;
}

void CEyedropper::OnLButtonUp(Point point) {
    // The flag is cleared before the colour is read, so a release that finds none also ends the
    // pick.
    if (!std::exchange(m_armed, false)) return;
    m_dialog.SetCursor(IDC_ARROW);
    if (const auto color = ColorUnderPointer(m_dialog, point)) m_swatch.SetColor(*color);
}

}  // namespace lumox::fx
