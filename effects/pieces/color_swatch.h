// A patch that shows a colour, and opens the colour dialog when it is double-clicked.
#pragma once

#include <functional>
#include <utility>

#include "effects/framework/dialog_piece.h"

namespace lumox::fx {

struct SwatchOptions {
    // A further condition for the double-click, besides the control being shown and enabled.
    std::function<bool()> canChoose;
    // Applied to every colour that is chosen or picked.
    COLORREF (*adjust)(COLORREF) = nullptr;
};

class CColorSwatch : public CDialogPiece {
public:
    // It is drawn in control `id`, unless that is hidden. `color` is the dialog's member.
    CColorSwatch(CEffectDialogBase& dialog, int id, COLORREF& color, SwatchOptions options = {})
        : CDialogPiece(dialog), m_id(id), m_color(&color), m_options(std::move(options)) {}

    // For a swatch that several members take turns in.
    void ShowMember(COLORREF& color);
    // Takes a colour from the user, and stores the change.
    void SetColor(COLORREF color);

    void Refresh() override;
    void Paint(CDC& dc) override;
    void OnLButtonDblClk(Point point) override;

private:
    int m_id;
    COLORREF* m_color;
    SwatchOptions m_options;
};

}  // namespace lumox::fx
