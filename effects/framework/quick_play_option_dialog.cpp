/*
 * Lets the user type or spin a step count, held in one member that the data exchange and the spin
 * buttons both change. The caller reads it after the dialog closes with OK.
 */
#include "effects/framework/quick_play_option_dialog.h"

#include <algorithm>

#include "resources/fxpanel/quick_play.h"

namespace lumox::fx {
namespace {

constexpr int kMinSteps = 5;
constexpr int kMaxSteps = 50;
constexpr int kSpinChange = 5;

}  // namespace

CQuickPlayOptionDialog::CQuickPlayOptionDialog(int steps, CWnd* parent)
    : CDialog(IDD_QUICK_PLAY_OPTION, parent), m_steps(steps) {
    MapCommand(SpinUp(IDC_QUICK_STEPS_SPIN), [this] { Spin(kSpinChange); });
    MapCommand(SpinDown(IDC_QUICK_STEPS_SPIN), [this] { Spin(-kSpinChange); });
}

void CQuickPlayOptionDialog::DoDataExchange(CDataExchange& exchange) {
    exchange.Text(IDC_QUICK_STEPS, m_steps, kMinSteps, kMaxSteps);
}

void CQuickPlayOptionDialog::Spin(int change) {
    // Stops at the limits instead of refusing the change: 48 goes up to 50, and from there down to
    // 45.
    m_steps = std::clamp(m_steps + change, kMinSteps, kMaxSteps);
    WriteControls();
}

}  // namespace lumox::fx
