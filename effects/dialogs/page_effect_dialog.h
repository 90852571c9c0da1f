// Page Effect: flips or rolls the picture away like a page, whole or in pieces, with a backside and a border.
#pragma once

#include "effects/dialogs/page_border_profile.h"
#include "effects/dialogs/page_flip_pattern.h"
#include "effects/dialogs/page_guide.h"
#include "effects/dialogs/page_surface.h"
#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/collapsible_panel.h"

namespace lumox::fx {

class CPageEffectDialog : public CBoundEffectDialog {
public:
    explicit CPageEffectDialog(CWnd* parent);

private:
    void BindTurn();
    void BindBackside();
    void BindBorder();
    void UpdateControlStates() override;

    int m_pageEffect = 0;
    int m_angle = 0;
    int m_pageRadius = 0;
    int m_phase = 0;
    int m_pageSize = 0;
    Point m_grab;
    int m_light = 0;
    int m_split = 0;
    int m_flipPattern = 0;
    PageCover m_backside;
    PageCover m_border;
    int m_borderWidth = 0;
    int m_borderTransparency = 0;
    int m_profileSmooth = 0;

    CCollapsiblePanel m_advanced{*this, IDC_PAGE_ADVANCED};
    CPageFlipPattern m_patternList{*this, m_split, m_flipPattern};
    CPageGuide m_guide{*this, m_grab, m_pageSize};
    CPageBorderProfile m_profile{*this, m_profileSmooth, ClipboardKeyframe()};
    CPageSurface m_backsideControls{*this, kPageBackside, m_backside};
    CPageSurface m_borderControls{*this, kPageBorder, m_border};
};

}  // namespace lumox::fx
