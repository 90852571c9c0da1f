// A set of pictures of which one is chosen, by a click, and looks pressed in.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "effects/framework/dialog_piece.h"

namespace lumox::fx {

class CChoiceGrid : public CDialogPiece {
public:
    // It may draw up to `kBorder` pixels outside the cell.
    using DrawCell = std::function<void(CDC& dc, const Rect& cell, size_t index, bool chosen)>;
    static constexpr int kBorder = 3;

    // Draws the bitmap resource that has the cell's name and "D" when it is chosen, or else "U".
    static DrawCell Bitmaps(std::vector<std::string> names);

    // `choice` is the dialog's member: an index into `cellIds`, the placeholders. Any other value chooses none.
    // `onChange` runs after the user has set it, and before it is stored.
    CChoiceGrid(CEffectDialogBase& dialog, int& choice, std::vector<int> cellIds, DrawCell drawCell,
                std::function<void()> onChange = {})
        : CDialogPiece(dialog),
          m_choice(choice),
          m_cellIds(std::move(cellIds)),
          m_drawCell(std::move(drawCell)),
          m_onChange(std::move(onChange)) {}

    void Refresh() override;
    void Paint(CDC& dc) override;
    void OnLButtonDown(Point point) override;

private:
    int& m_choice;
    std::vector<int> m_cellIds;
    DrawCell m_drawCell;
    std::function<void()> m_onChange;
};

}  // namespace lumox::fx
