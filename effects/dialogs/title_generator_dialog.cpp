/*
 * Connects a title's settings to the keyframe records and to the controls that edit them. The
 * constructor sets up the bindings, which move values between record and member; the swatches,
 * style buttons, guides and start mark work on those same members. A handler changes a member
 * first, then stores it, and calls InitControls when the controls must show the new value. The
 * style decides much of the rest: the names of the alignments, which margins apply, and whether
 * the shadow settings describe a panel.
 */
#include "effects/dialogs/title_generator_dialog.h"

#include <utility>
#include <vector>

#include "effects/dialogs/title_file.h"
#include "effects/dialogs/title_record.h"
#include "effects/dialogs/title_style.h"
#include "effects/framework/title_font_dialog.h"
#include "platform/base/file.h"
#include "platform/base/user_hooks.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/shared.h"
#include "resources/fxpanel/title_generator.h"

namespace lumox::fx {
namespace {

constexpr LOGFONT kDefaultFont{.lfHeight = 35, .lfFaceName = "Arial"};
constexpr int kNormalSpeed = 2;
constexpr int kCentred = 1;  // of the alignments
constexpr int kShadowOffset = 20;

constexpr char kTurnKeyframesOn[] = "Keyframes>>";
constexpr char kTurnKeyframesOff[] = "<<Keyframes";

// The position of a name in its list is the value that the alignment setting holds, so the order
// matters: 1 is the middle for a crawl and the centre for a roll. A circle has four choices, and a
// stored style that is none of the known ones gets the names of the default case.
std::vector<int> AlignmentNames(int style) {
    switch (style) {
        case kCrawlStyle: return {IDS_TITLE_TOP, IDS_TITLE_MIDDLE, IDS_TITLE_BOTTOM};
        case kCircleStyle:
            return {IDS_TITLE_OUTSIDE_CW, IDS_TITLE_OUTSIDE_CCW, IDS_TITLE_INSIDE_CW, IDS_TITLE_INSIDE_CCW};
        default: return {IDS_TITLE_LEFT, IDS_TITLE_CENTER, IDS_TITLE_RIGHT};
    }
}

}  // namespace

// The four style buttons stand for the values 0 to 3, in the order of TitleStyle. The circle and
// the panel have no button and are reached through OnOtherStyle.
CTitleGeneratorDialog::CTitleGeneratorDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_TITLE, parent),
      m_textSwatch(*this, IDC_TITLE_COLOR, m_textColour),
      m_borderSwatch(*this, IDC_TITLE_BORDER_COLOR, m_borderColour),
      m_shadowSwatch(*this, IDC_TITLE_SHADOW_COLOR, m_shadowColour),
      m_styleButtons(*this, m_style, {IDC_TITLE_ROLL, IDC_TITLE_CRAWL, IDC_TITLE_STILL, IDC_TITLE_VANISH},
                     CChoiceGrid::Bitmaps({"N", "W", "STA", "VANH"}), [this] { OnStyleChosen(); }) {
    BindText();
    BindMotion();
    BindPlacement();
    BindSidePanel();
    MapMessages(this, {
                          {Changed(IDC_TITLE_TEXT), &CTitleGeneratorDialog::OnTextChanged},
                          {Clicked(IDC_TITLE_LOAD), &CTitleGeneratorDialog::OnLoadTitle},
                          {Clicked(IDC_TITLE_SAVE), &CTitleGeneratorDialog::OnSaveTitle},
                          {Clicked(IDC_TITLE_FONTS), &CTitleGeneratorDialog::OnFonts},
                          {Clicked(IDC_TITLE_OTHER_STYLE), &CTitleGeneratorDialog::OnOtherStyle},
                          {Clicked(IDC_TITLE_KEYFRAMES), &CTitleGeneratorDialog::OnKeyframesToggle},
                      });
}

// The settings

void CTitleGeneratorDialog::BindText() {
    // The text is bound to no control, so InitControls puts it in the edit and OnTextChanged takes
    // it back.
    BindCustom(WholeClip, {.load = [this](const KeyframeRecord& key) { m_titleText = LoadTitleText(key); },
                           .save = [this](KeyframeRecord& key) { StoreTitleText(key, m_titleText); }});
    BindCustom(WholeClip, {.setDefault = [](KeyframeRecord& key) { StoreTitleFont(key, kDefaultFont); },
                           .load = [this](const KeyframeRecord& key) { m_font = LoadTitleFont(key); },
                           .save = [this](KeyframeRecord& key) { StoreTitleFont(key, m_font); }});
    Bind(m_textColour, &KeyframeRecord::color1, Animated, kRed);
    Bind(m_antialiased, &KeyframeRecord::param5, WholeClip).Check(IDC_TITLE_ANTIALIASED);
    Bind(m_alignment, &KeyframeRecord::param4, WholeClip).Combo(IDC_TITLE_ALIGNMENT).OnChange([this] {
        StoreWholeClipSettings();
    });
}

void CTitleGeneratorDialog::BindMotion() {
    Bind(m_style, &KeyframeRecord::param3, WholeClip, {.initial = kStillStyle});
    Bind(m_speed, &KeyframeRecord::param2, WholeClip, {.initial = kNormalSpeed})
        .Combo(IDC_TITLE_SPEED)
        .OnChange([this] { StoreWholeClipSettings(); });
    // No control is named here because m_startMark sets this percentage and stores it.
    Bind(m_markPercent, &ColorTables::word0, WholeClip);
}

void CTitleGeneratorDialog::BindPlacement() {
    constexpr Fraction kFraction{.onSave = Rounding::Nearest};
    BindPoint(m_placement.centre, &ColorTables::word5, &ColorTables::word6, {16383, 16383}, kFraction);
    BindRadius(m_placement.radius, &ColorTables::word7, 8191, kFraction);
    // The font's thirteen numbers fill words 0 to 12 of the same block, so the handle's offset
    // takes the two after them. A further font field would run into these.
    Bind(m_placement.handleOffset.x, QuadWord{13}, Animated);
    Bind(m_placement.handleOffset.y, QuadWord{14}, Animated);
    // This has nothing to save. It works on the radius and the offset just loaded, so it comes
    // after their bindings.
    BindCustom(Animated, {.load = [this](const KeyframeRecord&) { m_placement.SupplyHandle(); }});
}

void CTitleGeneratorDialog::BindSidePanel() {
    // The record holds the complement of what the slider shows: a stored 100 appears as a
    // transparency of 0.
    Bind(m_textTransparency, &KeyframeRecord::param0, Animated, {.initial = 100, .min = 0, .max = 100})
        .Stored(Storage::Complement(100))
        .Slider(IDC_TITLE_TRANSPARENCY, IDC_TITLE_TRANSPARENCY_READOUT);
    // Both margins share one slider and readout, and the axis decides which of them is shown
    // there. Changing it has to run InitControls, or the slider would go on showing the other
    // margin. The choice itself is not kept in the record.
    BindUnstored(m_marginAxis)
        .RadioValues({{IDC_TITLE_MARGIN_H, kHorizontal}, {IDC_TITLE_MARGIN_V, kVertical}})
        .OnChange([this] { InitControls(); });
    Bind(m_marginH, &KeyframeRecord::param1, Animated, {.initial = 10, .min = 0, .max = 100})
        .Slider(IDC_TITLE_MARGIN, IDC_TITLE_MARGIN_READOUT)
        .When([this] { return m_marginAxis == kHorizontal; });
    Bind(m_marginV, &ColorTables::word8, Animated, {.initial = 10, .min = 0, .max = 100, .onLoad = OnLoad::Keep})
        .Slider(IDC_TITLE_MARGIN, IDC_TITLE_MARGIN_READOUT)
        .When([this] { return m_marginAxis == kVertical; });

    Bind(m_borderThickness, &KeyframeRecord::param7, Animated, {.min = 0, .max = 100})
        .Slider(IDC_TITLE_THICKNESS, IDC_TITLE_THICKNESS_READOUT);
    Bind(m_borderSoftness, &KeyframeRecord::param8, Animated, {.min = 0, .max = 100})
        .Slider(IDC_TITLE_SOFTNESS, IDC_TITLE_SOFTNESS_READOUT);
    Bind(m_borderColour, &KeyframeRecord::color2, Animated, kYellow);

    Bind(m_shadowTransparency, &ColorTables::word2, Animated, {.initial = 100, .min = 0, .max = 100})
        .Stored(Storage::Complement(100))
        .Slider(IDC_TITLE_SHADOW_TRANSPARENCY, IDC_TITLE_SHADOW_TRANSPARENCY_READOUT);
    Bind(m_shadowOffsetX, &ColorTables::word3, Animated, {.initial = kShadowOffset, .min = -100, .max = 100})
        .Slider(IDC_TITLE_SHADOW_X, IDC_TITLE_SHADOW_X_READOUT);
    Bind(m_shadowOffsetY, &ColorTables::word4, Animated, {.initial = -kShadowOffset, .min = -100, .max = 100})
        .Slider(IDC_TITLE_SHADOW_Y, IDC_TITLE_SHADOW_Y_READOUT);
    Bind(m_shadowColour, &KeyframeRecord::color3, Animated, kBlack);
}

// Showing them

void CTitleGeneratorDialog::OnInitDialog() {
    CBoundEffectDialog::OnInitDialog();
    // The caption needs setting only when the clip already has its keyframes on; otherwise the one
    // in the dialog template stands.
    if (Keys().KeyframesOn()) SetDlgItemText(IDC_TITLE_KEYFRAMES, kTurnKeyframesOff);
}

void CTitleGeneratorDialog::InitControls() {
    // The list is filled before the base class shows the bound values, because the alignment is a
    // position in that list and emptying it afterwards would lose the selection.
    FillAlignmentCombo();
    SetDlgItemText(IDC_TITLE_TEXT, m_titleText);
    CBoundEffectDialog::InitControls();
}

void CTitleGeneratorDialog::FillAlignmentCombo() {
    auto& list = Control<CComboBox>(IDC_TITLE_ALIGNMENT);
    list.ResetContent();
    for (const int name : AlignmentNames(m_style)) list.AddString(LoadString(name));
}

void CTitleGeneratorDialog::UpdateControlStates() {
    EnableDlgItems({IDC_TITLE_SPEED}, m_style != kStillStyle);
    EnableDlgItems({IDC_TITLE_KEYFRAMES}, !IsQuickPlaying());
    EnableDlgItems({IDC_TITLE_MARK_START}, Keys().KeyframesOn());
    EnableMarginControls();
    ShowShadowCaptions();
}

void CTitleGeneratorDialog::EnableMarginControls() {
    // A panel that is centred has no margin at all. A circle has one but no choice of axis, so its
    // slider works while both radio buttons are off. A crawl can choose only the vertical margin
    // and a roll only the horizontal one; the other styles have both. Nothing here is enabled
    // while the side panel is closed.
    const bool hasMargins = m_style != kPanelStyle || m_alignment != kCentred;
    const bool hasAxes = hasMargins && m_style != kCircleStyle && m_sidePanel.IsOpen();
    EnableDlgItems({IDC_TITLE_MARGIN}, hasMargins && m_sidePanel.IsOpen());
    EnableDlgItems({IDC_TITLE_MARGIN_H}, hasAxes && m_style != kCrawlStyle);
    EnableDlgItems({IDC_TITLE_MARGIN_V}, hasAxes && m_style != kRollStyle);
}

void CTitleGeneratorDialog::ShowShadowCaptions() {
    const bool panel = m_style == kPanelStyle;
    SetDlgItemText(IDC_TITLE_SHADOW_GROUP, panel ? "Panel" : "Shadow");
    SetDlgItemText(IDC_TITLE_SHADOW_X_LABEL, panel ? "Size:" : "Offset X:");
    SetDlgItemText(IDC_TITLE_SHADOW_Y_LABEL, panel ? "Thickness:" : "Offset Y:");
}

// The text and its font

void CTitleGeneratorDialog::OnTextChanged() {
    // Only the member is cut to size, not the edit, which may show more than is kept until
    // InitControls next fills it.
    m_titleText = FitTitleText(GetDlgItemText(IDC_TITLE_TEXT));
    StoreWholeClipSettings();
}

void CTitleGeneratorDialog::OnLoadTitle() {
    CTextFileDialog picker(CTextFileDialog::Purpose::Load);
    if (picker.DoModal() != IDOK) return;
    auto text = ReadTitleFile(picker.GetPathName());
    if (!text) {
        // A name that leads to no file gets a different message from a file that is there but
        // cannot be read. Either way the present title stays.
        ShowMessage(LoadString(FileExists(picker.GetPathName()) ? int{IDS_TITLE_CANNOT_LOAD} : IDS_NOT_A_VALID_FILE));
        return;
    }
    m_titleText = std::move(*text);
    StoreWholeClipSettings();
    InitControls();
}

void CTitleGeneratorDialog::OnSaveTitle() {
    CTextFileDialog picker(CTextFileDialog::Purpose::Save);
    if (picker.DoModal() != IDOK) return;
    // What is written is the title as kept, already cut to size, and not the contents of the edit.
    if (!ReplaceFile(picker.GetPathName(), m_titleText)) ShowMessage(LoadString(IDS_TITLE_CANNOT_SAVE));
}

void CTitleGeneratorDialog::OnFonts() {
    CTitleFontDialog picker(m_font);
    if (picker.DoModal() != IDOK) return;
    m_font = picker.GetCurrentFont();
    StoreChange();
}

// Styles and keyframes

void CTitleGeneratorDialog::OnStyleChosen() {
    // Choosing the still style puts back the default offsets and colour of the shadow, even over
    // values that the user has set.
    if (m_style == kStillStyle) ResetShadow();
    StoreWholeClipSettings();
    InitControls();
}

void CTitleGeneratorDialog::OnOtherStyle() {
    constexpr int kStylesPerSet = 3;
    // The six styles form two sets of three, and this moves to the same place in the other set:
    // roll (0) and vanish (3), crawl (1) and circle (4), still (2) and panel (5) change places. It
    // relies on the order of TitleStyle.
    m_style += m_style < kStylesPerSet ? kStylesPerSet : -kStylesPerSet;
    // ResetShadow reads the style, so it must follow the change above and come before the store.
    ResetShadow();
    StoreChange();
    InitControls();
}

// The same members mean a shadow in one style and a panel in another, so values made for one do
// not suit the other. Those for a shadow repeat the initial values in BindSidePanel and must stay
// in step with them.
void CTitleGeneratorDialog::ResetShadow() {
    const bool panel = m_style == kPanelStyle;
    m_shadowOffsetX = kShadowOffset;
    m_shadowOffsetY = panel ? kShadowOffset : -kShadowOffset;
    m_shadowColour = panel ? kLightGrey : kBlack;
}

void CTitleGeneratorDialog::OnKeyframesToggle() {
    OnKeyframesButton();
    // The caption follows the state found after the button has done its work, rather than assuming
    // that the state has flipped.
    SetDlgItemText(IDC_TITLE_KEYFRAMES, Keys().KeyframesOn() ? kTurnKeyframesOff : kTurnKeyframesOn);
}

}  // namespace lumox::fx
