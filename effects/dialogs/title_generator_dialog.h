// The Title Generator: a text with its font, colour and motion. Its border and shadow are in a panel that stays closed.
#pragma once

#include <string>

#include "effects/dialogs/title_guides.h"
#include "effects/dialogs/title_start_mark.h"
#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/choice_grid.h"
#include "effects/pieces/collapsible_panel.h"
#include "effects/pieces/color_swatch.h"
#include "platform/ui/font_dialog.h"

namespace lumox::fx {

class CTitleGeneratorDialog : public CBoundEffectDialog {
public:
    explicit CTitleGeneratorDialog(CWnd* parent);

private:
    enum MarginAxis : int { kVertical, kHorizontal };

    void BindText();
    void BindMotion();
    void BindPlacement();
    void BindSidePanel();

    void OnInitDialog() override;
    void InitControls() override;
    void FillAlignmentCombo();
    void UpdateControlStates() override;
    void EnableMarginControls();
    void ShowShadowCaptions();

    void OnTextChanged();
    void OnLoadTitle();
    void OnSaveTitle();
    void OnFonts();
    void OnStyleChosen();
    void OnOtherStyle();
    void ResetShadow();
    void OnKeyframesToggle();

    std::string m_titleText;
    LOGFONT m_font;
    COLORREF m_textColour = 0;
    int m_antialiased = 0;
    int m_alignment = 0;

    int m_style = 0;
    int m_speed = 0;
    int m_markPercent = 0;
    TitlePlacement m_placement;

    int m_textTransparency = 0;
    int m_marginH = 0;
    int m_marginV = 0;
    int m_marginAxis = kHorizontal;  // which of the two the slider shows
    int m_borderThickness = 0;
    int m_borderSoftness = 0;
    COLORREF m_borderColour = 0;
    // In the panel style these are the panel's: the offsets stand for its size and its thickness.
    int m_shadowTransparency = 0;
    int m_shadowOffsetX = 0;
    int m_shadowOffsetY = 0;
    COLORREF m_shadowColour = 0;

    CColorSwatch m_textSwatch;
    CColorSwatch m_borderSwatch;
    CColorSwatch m_shadowSwatch;
    CChoiceGrid m_styleButtons;
    CTitleGuides m_guides{*this, m_placement, m_style};
    CTitleStartMark m_startMark{*this, m_markPercent};
    CCollapsiblePanel m_sidePanel{*this};
};

}  // namespace lumox::fx
