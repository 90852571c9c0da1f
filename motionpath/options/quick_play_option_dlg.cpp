/*
 * Asks for a number of steps, which the user types or changes with spin buttons that start from
 * what stands in the edit.
 */
#include "motionpath/options/quick_play_option_dlg.h"

#include "resources/pathanim/option_ids.h"

namespace lumox::anim {
namespace {

constexpr int kUsualSteps = 10;
constexpr int kMaxTypedSteps = 30;
constexpr int kSpinStep = 5;

}  // namespace

// With enough frames to reach the cap it opens at 10, otherwise at the frame count, but at least
// at 1. The class must declare m_maximum before m_steps, which is worked out from it.
CQuickPlayOptionDlg::CQuickPlayOptionDlg(int frames, CWnd* parent)
    : CDialog(IDD_QUICK_PLAY_OPTION, parent),
      m_maximum(std::clamp(frames, 1, kMaxQuickPlaySteps)),
      m_steps(m_maximum == kMaxQuickPlaySteps ? kUsualSteps : m_maximum) {
    MapMessages(this, {
                          {SpinUp(IDC_QUICK_PLAY_STEPS_SPIN), &CQuickPlayOptionDlg::OnSpinUp},
                          {SpinDown(IDC_QUICK_PLAY_STEPS_SPIN), &CQuickPlayOptionDlg::OnSpinDown},
                      });
}

void CQuickPlayOptionDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Text(IDC_QUICK_PLAY_STEPS, m_steps, 1, kMaxTypedSteps);
}

void CQuickPlayOptionDlg::OnSpinUp() {
    m_steps = TypedSteps();
    if (m_steps < m_maximum) m_steps += kSpinStep;
    WriteControls();
}

void CQuickPlayOptionDlg::OnSpinDown() {
    m_steps = TypedSteps();
    // From 6 this goes to 1, while 5 or less stays.
    if (m_steps > kSpinStep) m_steps -= kSpinStep;
    WriteControls();
}

int CQuickPlayOptionDlg::TypedSteps() const {
    return GetDlgItemInt(IDC_QUICK_PLAY_STEPS).value_or(m_steps);
}

}  // namespace lumox::anim
