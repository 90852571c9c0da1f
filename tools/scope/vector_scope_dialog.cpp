/*
 * Keeps the rendered frame in m_sourceDib and derives the rest from it: the shown picture, which
 * Show Effect replaces with an adjusted one, and the two scopes. Choosing a frame renders it,
 * copies it to the shown picture and refreshes the scopes, while releasing a setting slider
 * refreshes the scopes alone. RefreshScopes carries the slider positions into m_settings, so Show
 * Effect works with the values of the last refresh.
 */
#include "tools/scope/vector_scope_dialog.h"

#include <algorithm>

#include "platform/ui/desktop.h"
#include "resources/optpanel/ids.h"
#include "tools/preview/slider_release.h"

namespace lumox::tools {
namespace {

// A slider counts steps up from its setting's lowest value.
struct SettingSlider {
    int sliderId;
    int textId;
    int16_t ScopeSettings::*setting;
    int lowest = 0;
    int step = 1;

    int16_t ValueIn(const CDialog& dialog) const {
        // Hue starts at -180 and goes in steps of 5, so position 36 reads as -180 + 36 * 5 = 0.
        // InitControls does the reverse.
        return static_cast<int16_t>(lowest + dialog.Control<CSlider>(sliderId).GetValue() * step);
    }
};

constexpr SettingSlider kSliders[] = {
    {IDC_BLACK_BALANCE, IDC_BLACK_BALANCE_TEXT, &ScopeSettings::blackBalance},
    {IDC_WHITE_BALANCE, IDC_WHITE_BALANCE_TEXT, &ScopeSettings::whiteBalance},
    {IDC_HUE, IDC_HUE_TEXT, &ScopeSettings::hue, -180, 5},
    {IDC_SATURATION, IDC_SATURATION_TEXT, &ScopeSettings::saturation, -100},
    {IDC_BRIGHTNESS, IDC_BRIGHTNESS_TEXT, &ScopeSettings::brightness, -100},
    {IDC_CONTRAST, IDC_CONTRAST_TEXT, &ScopeSettings::contrast, -100},
    {IDC_SHARPNESS, IDC_SHARPNESS_TEXT, &ScopeSettings::sharpness},
    {IDC_INTENSITY, IDC_INTENSITY_TEXT, &ScopeSettings::intensity},
};

}  // namespace

CVectorScopeDialog::CVectorScopeDialog(const EditedClip& clip, CWnd* parent)
    : CDialog(IDD_VECTOR_SCOPE, parent),
      m_clip(clip),
      m_shownFrame(*this, IDC_VIDEO_FRAME),
      m_vectorscope(*this, IDC_VECTORSCOPE),
      m_waveform(*this, IDC_WAVEFORM),
      m_frameSlider(*this, [this](int position) { FetchFrame(position); }) {
    MapMessages(this, {
                          {Clicked(IDC_DEFAULT), &CVectorScopeDialog::OnDefault},
                          {Clicked(IDC_SHOW_EFFECT), &CVectorScopeDialog::OnShowEffect},
                      });
    MapCommand(Clicked(IDC_TOOL_HELP), [] { ShowHelp(kHelpFile, IDH_VECTOR_SCOPE); });
    for (const SettingSlider& slider : kSliders) {
        // The number beside the slider follows each change, whereas the scopes wait for the
        // release.
        MapCommand(Changed(slider.sliderId), [this, slider] { SetDlgItemInt(slider.textId, slider.ValueIn(*this)); });
        MapSliderRelease(*this, slider.sliderId, [this] { RefreshScopes(); });
    }
}

void CVectorScopeDialog::OnInitDialog() {
    m_frameSlider.Init();
    // The sliders must show the defaults before FetchFrame runs, because its RefreshScopes reads
    // them back into m_settings.
    InitControls();
    m_shownFrame.Create(m_clip.FitInto(m_shownFrame.GetRect()));
    m_vectorscope.Create(m_vectorscope.GetRect());
    m_waveform.Create(m_waveform.GetRect());
    // The copy has the size of the fitted picture, which lets FetchFrame copy the bytes straight
    // across. It is made only from an existing picture, so a filled m_sourceDib also vouches for
    // the shown one.
    if (m_shownFrame.Dib()) m_sourceDib = CopyDib(m_shownFrame.Dib());
    FetchFrame(0);
}

void CVectorScopeDialog::OnPaint(CDC& dc) {
    for (const CPictureBox* picture : {&m_shownFrame, &m_vectorscope, &m_waveform}) picture->Paint(dc);
}

void CVectorScopeDialog::OnDefault() {
    // The reset comes first: InitControls sets the sliders from m_settings, and RefreshScopes then
    // reads them back.
    m_settings = {};
    InitControls();
    RefreshScopes();
}

void CVectorScopeDialog::OnShowEffect() {
    if (!m_sourceDib) return;
    const CWaitCursor wait;
    // It starts from the frame as rendered, so a second click does not pile one adjustment on
    // another.
    AdjustFrame(m_shownFrame.Dib(), m_sourceDib, m_settings);
    m_shownFrame.Invalidate();
}

// The texts follow by the sliders' notifications.
void CVectorScopeDialog::InitControls() {
    for (const SettingSlider& slider : kSliders)
        Control<CSlider>(slider.sliderId).SetValue((m_settings.*slider.setting - slider.lowest) / slider.step);
}

void CVectorScopeDialog::FetchFrame(int position) {
    if (!m_sourceDib) return;
    m_clip.Render(m_sourceDib, position);
    // This also removes an adjustment that OnShowEffect had drawn.
    std::ranges::copy(m_sourceDib.Bytes(), m_shownFrame.Dib().Data());
    m_shownFrame.Invalidate();
    RefreshScopes();
}

void CVectorScopeDialog::RefreshScopes() {
    // The settings are read ahead of the check, so they follow the sliders even when a picture is
    // lacking.
    for (const SettingSlider& slider : kSliders) m_settings.*slider.setting = slider.ValueIn(*this);
    if (!m_sourceDib || !m_vectorscope.Dib() || !m_waveform.Dib()) return;
    const CWaitCursor wait;
    ComputeScopes(m_vectorscope.Dib(), m_waveform.Dib(), m_sourceDib, m_settings);
    m_vectorscope.Invalidate();
    m_waveform.Invalidate();
}

}  // namespace lumox::tools
