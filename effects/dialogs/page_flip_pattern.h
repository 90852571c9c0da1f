// The list of the ways in which the pieces of a split page may flip. What it offers depends on the split.
#pragma once

#include "effects/framework/dialog_piece.h"

namespace lumox::fx {

// The splits, as keyframes hold them. Each kind comes in three sizes.
enum PageSplit : int { NoSplit = 0, FirstRowSplit = 1, FirstColumnSplit = 4, FirstGridSplit = 7, LastGridSplit = 9 };

class CPageFlipPattern : public CDialogPiece {
public:
    // Both are the dialog's members.
    CPageFlipPattern(CEffectDialogBase& dialog, const int& split, int& pattern)
        : CDialogPiece(dialog), m_split(split), m_pattern(pattern) {}

    // Fills the list for the split, and stores the nearest pattern that it offers: -1 when there is none.
    void Refresh() override;
    bool OnCommand(Command command) override;

private:
    void TakeSelection();

    const int& m_split;
    int& m_pattern;
};

}  // namespace lumox::fx
