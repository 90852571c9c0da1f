/*
 * Collects the settings of a bouncing path and turns them into a path on OK. The whole-number
 * edits are checked while the user types, each by a handler that writes good values straight into
 * the settings, and the damping edit has a pair of handlers of its own. OK reads the controls once
 * more, builds the path, and closes the dialog only if that gave one.
 */
#include "motionpath/options/gravity_path_dlg.h"

#include "platform/base/text.h"
#include "platform/ui/desktop.h"
#include "resources/pathanim/option_ids.h"

namespace lumox::anim {
namespace {

constexpr int kMaxBounces = 10;
constexpr int kMaxCoordinate = 1000;

}  // namespace

CGravityPathDlg::CGravityPathDlg(const GravitySettings& settings, CWnd* parent)
    : CDialog(IDD_GRAVITY_PATH, parent), m_settings(settings) {
    MapMessages(this, {
                          {Changed(IDC_GRAVITY_DAMPING), &CGravityPathDlg::OnChangeDamping},
                          {KillFocus(IDC_GRAVITY_DAMPING), &CGravityPathDlg::OnKillFocusDamping},
                      });
    WatchEdit(IDC_GRAVITY_BOUNCES, m_settings.bounces, 1, kMaxBounces, "Please enter number between 1-10 !");
    const auto watchCoordinate = [this](int id, int16_t& value) {
        WatchEdit(id, value, -kMaxCoordinate, kMaxCoordinate, "Please enter number between -1000-1000 !");
    };
    watchCoordinate(IDC_GRAVITY_LEFT, m_settings.left);
    watchCoordinate(IDC_GRAVITY_TOP, m_settings.top);
    watchCoordinate(IDC_GRAVITY_RIGHT, m_settings.right);
    watchCoordinate(IDC_GRAVITY_BOTTOM, m_settings.bottom);
}

void CGravityPathDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Text(IDC_GRAVITY_BOUNCES, m_settings.bounces);
    exchange.Text(IDC_GRAVITY_DAMPING, m_settings.damping);
    exchange.Check(IDC_GRAVITY_REFLECT, m_settings.reflect);
    exchange.Text(IDC_GRAVITY_LEFT, m_settings.left);
    exchange.Text(IDC_GRAVITY_TOP, m_settings.top);
    exchange.Text(IDC_GRAVITY_RIGHT, m_settings.right);
    exchange.Text(IDC_GRAVITY_BOTTOM, m_settings.bottom);
}

void CGravityPathDlg::OnOK() {
    if (!ReadControls()) return;
    GravityPath built = BuildGravityPath(m_settings);
    if (!built.path) {
        MessageBox(
            "Invalid data! Make sure bounce is not zero, left does not equal right and top does not equal bottom!");
        return;
    }
    if (built.reduced) MessageBox(" Bounces automatically reduced due to small damping factor! ");
    m_path = std::move(built.path);
    EndDialog(IDOK);
}

// The handler keeps a reference to value and a view of complaint, so the setting must stay at its
// address and the text must outlive the handler. The callers here pass members and literals.
void CGravityPathDlg::WatchEdit(int id, int16_t& value, int minimum, int maximum, std::string_view complaint) {
    MapCommand(Changed(id), [=, this, &value] {
        const std::optional<int> typed = GetDlgItemInt(id);
        // An edit that gives no number is left alone, and the setting keeps its last good value.
        if (!typed) return;
        if (*typed >= minimum && *typed <= maximum) {
            value = static_cast<int16_t>(*typed);
            return;
        }
        MessageBox(complaint);
        SetDlgItemInt(id, value);
    });
}

// Every factor below 1 starts as a zero, so a zero is only refused once the user leaves it standing.
void CGravityPathDlg::OnChangeDamping() {
    // Text that does not parse counts as 0 and so passes here, which lets the user go through
    // unfinished input.
    const double typed = ParseDouble(GetDlgItemText(IDC_GRAVITY_DAMPING)).value_or(0);
    if (typed < 0 || typed > 1) RefuseDamping();
}

void CGravityPathDlg::OnKillFocusDamping() {
    // Text that does not parse gives an empty optional, which does not equal 0.0, so only a real
    // zero is refused.
    if (ParseDouble(GetDlgItemText(IDC_GRAVITY_DAMPING)) == 0.0) RefuseDamping();
}

void CGravityPathDlg::RefuseDamping() {
    MessageBox("Please enter number between 0.1-1.0 !");
    // The factor put back is the default, not the one that stood there before.
    SetDlgItemText(IDC_GRAVITY_DAMPING, Format("%g", GravitySettings().damping));
}

}  // namespace lumox::anim
