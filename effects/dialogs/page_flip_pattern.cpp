#include "effects/dialogs/page_flip_pattern.h"

#include <algorithm>
#include <array>
#include <vector>

#include "effects/framework/effect_dialog_base.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/page_effect.h"

namespace lumox::fx {
namespace {

enum FlipPattern : int { NoPattern = -1, Repeat, HMirror, VMirror, HVMirror };

constexpr std::array<int, 4> kPatternNames = {IDS_PAGE_REPEAT, IDS_PAGE_H_MIRROR, IDS_PAGE_V_MIRROR,
                                              IDS_PAGE_HV_MIRROR};

std::vector<FlipPattern> PatternsFor(int split) {
    if (split == NoSplit) return {};
    if (split < FirstRowSplit || split > LastGridSplit) return {Repeat};
    if (split < FirstColumnSplit) return {Repeat, HMirror};
    if (split < FirstGridSplit) return {Repeat, VMirror};
    return {Repeat, HMirror, VMirror, HVMirror};
}

}  // namespace

void CPageFlipPattern::Refresh() {
    auto& list = m_dialog.Control<CItemList>(IDC_PAGE_PATTERN);
    list.ResetContent();
    for (const FlipPattern pattern : PatternsFor(m_split)) {
        list.AddString(LoadString(kPatternNames.at(static_cast<size_t>(pattern))));
    }
    list.SetCurSel(std::max(std::min(m_pattern, list.GetCount() - 1), 0));
    TakeSelection();
}

bool CPageFlipPattern::OnCommand(Command command) {
    if (command != SelChanged(IDC_PAGE_PATTERN)) return false;
    TakeSelection();
    return true;
}

void CPageFlipPattern::TakeSelection() {
    const int index = m_dialog.Control<CItemList>(IDC_PAGE_PATTERN).GetCurSel();
    m_pattern = index == CItemList::kNoSelection ? NoPattern : PatternsFor(m_split).at(static_cast<size_t>(index));
    m_dialog.StoreChange();
}

}  // namespace lumox::fx
