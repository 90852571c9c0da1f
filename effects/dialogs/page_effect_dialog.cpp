/*
 * Binds the turning of a page, the look of its back and its border to keyframe fields and
 * controls. The back and the border each have a source, a colour and a path, with a helper that
 * reacts to a new source and runs the one button that they share. UpdateControlStates then derives
 * captions and enabled controls from the page effect, the split and the sources, so it holds the
 * rules on which settings go together.
 */
#include "effects/dialogs/page_effect_dialog.h"

#include "platform/ui/resources.h"

namespace lumox::fx {
namespace {

enum PageTurn : int { PageFlip, PageRoll };

}  // namespace

CPageEffectDialog::CPageEffectDialog(CWnd* parent) : CBoundEffectDialog(IDD_PAGE, parent) {
    BindTurn();
    BindBackside();
    BindBorder();
}

void CPageEffectDialog::BindTurn() {
    const Storage hundredths = Storage::Times(100);
    Bind(m_pageEffect, &KeyframeRecord::param0, WholeClip).Combo(IDC_PAGE_EFFECT);
    // The initial value is in stored units: 2250 / 50 shows as 45 degrees, and the top of the
    // slider, 360, is stored as 18000.
    Bind(m_angle, &KeyframeRecord::param2, Animated, {.initial = 2250, .min = 0, .max = 360, .step = 5})
        .Stored(Storage::Times(50))
        .Slider(IDC_PAGE_ANGLE, IDC_PAGE_ANGLE_READOUT);
    Bind(m_pageRadius, &KeyframeRecord::param3, Animated, {.initial = 5000, .min = 0, .max = 100})
        .Stored(hundredths)
        .Slider(IDC_PAGE_RADIUS, IDC_PAGE_RADIUS_READOUT);
    Bind(m_phase, &KeyframeRecord::param5, Animated, {.initial = 5000, .min = 0, .max = 100})
        .Stored(hundredths)
        .Slider(IDC_PAGE_PHASE, IDC_PAGE_PHASE_READOUT);
    // The size has no slider of its own in these bindings, and takes its limits from the page
    // guide.
    Bind(m_pageSize, &KeyframeRecord::param4, Animated,
         {.initial = 5000, .min = CPageGuide::kMinSize, .max = CPageGuide::kMaxSize})
        .Stored(hundredths);
    BindPoint(m_grab, &ColorTables::word5, &ColorTables::word6, {4095, 28671}, {});
    Bind(m_light, &ColorTables::word0, Animated, {.initial = 50, .min = 0, .max = 100})
        .Slider(IDC_PAGE_LIGHT, IDC_PAGE_LIGHT_READOUT);
    // The pattern list depends on the split, so it is rebuilt whenever the split changes.
    Bind(m_split, &ColorTables::word2, WholeClip).Combo(IDC_PAGE_SPLIT).OnChange([this] { m_patternList.Refresh(); });
    Bind(m_flipPattern, &ColorTables::word3, WholeClip);
}

void CPageEffectDialog::BindBackside() {
    Bind(m_backside.source, &KeyframeRecord::param1, WholeClip).Combo(kPageBackside.source).OnChange([this] {
        m_backsideControls.OnSourceChanged();
    });
    Bind(m_backside.colour, &KeyframeRecord::color1, Animated, kMagenta);
    Bind(m_backside.path, &KeyframeRecord::text1, Animated, kNoFile).FillsBlanks(kNoFile);
    // The other button's pick is cancelled first, so that the back and the border are never both
    // waiting for a colour. The border's button does the same in reverse.
    MapCommand(Clicked(kPageBackside.button), [this] {
        m_borderControls.CancelPick();
        m_backsideControls.OnButton();
    });
}

void CPageEffectDialog::BindBorder() {
    Bind(m_border.source, &ColorTables::word7, WholeClip).Combo(kPageBorder.source).OnChange([this] {
        m_borderControls.OnSourceChanged();
    });
    Bind(m_border.colour, &KeyframeRecord::color2, Animated, kYellow);
    Bind(m_border.path, &KeyframeRecord::text2, Animated, kNoFile).FillsBlanks(kNoFile);
    MapCommand(Clicked(kPageBorder.button), [this] {
        m_backsideControls.CancelPick();
        m_borderControls.OnButton();
    });

    Bind(m_borderWidth, &ColorTables::word8, Animated, {.min = 0, .max = 100})
        .Stored(Storage::Times(100))
        .Slider(IDC_PAGE_THICKNESS, IDC_PAGE_THICKNESS_READOUT);
    Bind(m_borderTransparency, &ColorTables::word1, Animated, {.min = 0, .max = 100})
        .Slider(IDC_PAGE_TRANSPARENCY, IDC_PAGE_TRANSPARENCY_READOUT);
    Bind(m_profileSmooth, &ColorTables::word4, WholeClip).Check(IDC_PAGE_PROFILE_SMOOTH).OnChange([this] {
        m_profile.Refresh();
    });
    BindCustom(Animated, m_profile.Access());
}

void CPageEffectDialog::UpdateControlStates() {
    const bool flips = m_pageEffect == PageFlip;
    // The radius slider serves every page effect, but for those that neither flip nor roll, it is
    // labelled as a size.
    SetDlgItemText(IDC_PAGE_RADIUS_LABEL,
                   LoadString(flips || m_pageEffect == PageRoll ? IDS_PAGE_RADIUS : IDS_PAGE_SIZE));
    // The phase can be set only while keyframes are on.
    EnableDlgItems({IDC_PAGE_PHASE_LABEL, IDC_PAGE_PHASE, IDC_PAGE_PHASE_READOUT}, Keys().KeyframesOn());
    EnableDlgItems({IDC_PAGE_SPLIT_LABEL, IDC_PAGE_SPLIT}, flips);
    // Patterns apply to a flip that is split; a roll or an unsplit page has none to choose.
    EnableDlgItems({IDC_PAGE_PATTERN_LABEL, IDC_PAGE_PATTERN}, flips && m_split != NoSplit);

    m_backsideControls.CaptionButton();
    EnableDlgItems({kPageBackside.button}, m_backside.source != PageCover::CurrentClip);
    // CaptionButton returns false when it has no caption for the source, and the button then gets
    // the gradient's.
    if (!m_borderControls.CaptionButton()) SetDlgItemText(kPageBorder.button, LoadString(IDS_PAGE_GRADIENT));
    // The border's label and thickness are available only for a page that is not split.
    EnableDlgItems({IDC_PAGE_BORDER_LABEL, IDC_PAGE_THICKNESS_LABEL, IDC_PAGE_THICKNESS, IDC_PAGE_THICKNESS_READOUT},
                   m_split == NoSplit);
}

}  // namespace lumox::fx
