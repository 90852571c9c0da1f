// A button after which the next click in the dialog gives a swatch the colour under the pointer.
#pragma once

#include <optional>

#include "effects/framework/dialog_piece.h"
#include "effects/pieces/color_swatch.h"

namespace lumox::fx {

// The colour at `point`: on the picture the preview frame's own, whatever is drawn over it; elsewhere the dialog's.
std::optional<COLORREF> ColorUnderPointer(CEffectDialogBase& dialog, Point point);

// Declare it after a dialog's markers, so that its cursor shows over them too.
class CEyedropper : public CDialogPiece {
public:
    // For a button that does not always pick: the dialog calls `Arm` itself.
    static constexpr int kNoButton = 0;

    CEyedropper(CEffectDialogBase& dialog, int buttonId, CColorSwatch& swatch)
        : CDialogPiece(dialog), m_buttonId(buttonId), m_swatch(swatch) {}

    void Arm() { m_armed = true; }
    void Disarm() { m_armed = false; }

    bool OnCommand(Command command) override;
    std::optional<int> CursorAt(Point point) const override;
    void OnLButtonUp(Point point) override;

private:
    int m_buttonId;
    CColorSwatch& m_swatch;
    bool m_armed = false;
};

}  // namespace lumox::fx
