// The side panel of a template, which is cut off when the dialog opens and which a button may bring into view for good.
#pragma once

#include <optional>

#include "effects/framework/dialog_piece.h"

namespace lumox::fx {

// Every control beyond the end of the separator belongs to it, and is disabled while it is closed, so that the keyboard
// cannot change what the user does not see. A dialog that enables one of them by a rule of its own asks `IsOpen` too.
class CCollapsiblePanel : public CDialogPiece {
public:
    // Without a button the panel stays closed.
    explicit CCollapsiblePanel(CEffectDialogBase& dialog, std::optional<int> buttonId = std::nullopt)
        : CDialogPiece(dialog), m_buttonId(buttonId) {}

    bool IsOpen() const { return m_open; }

    // The first one closes it.
    void Refresh() override;
    bool OnCommand(Command command) override;

private:
    void Open();
    void EnableControls(bool enable) const;
    void SetDialogWidth(int width) const;

    std::optional<int> m_buttonId;
    int m_fullDialogWidth = 0;  // as the template has it; 0 until the panel has been closed
    bool m_open = false;
};

}  // namespace lumox::fx
