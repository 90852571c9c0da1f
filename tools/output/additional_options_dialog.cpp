/*
 * Lets the user edit two numbers, each with an edit and a spin button. Typing copies the edits
 * into the members, while a spin button changes the member and writes it back to the edit. OK
 * reads the controls once more and closes the dialog only if both numbers pass their range checks.
 * The caller then takes them from the members.
 */
#include "tools/output/additional_options_dialog.h"

#include "resources/optpanel/ids.h"
#include "tools/output/dialog_helpers.h"

namespace lumox::tools {
namespace {

constexpr int16_t kMaxInterleave = 999;
constexpr int16_t kMaxDataRate = 8000;
constexpr int kDataRateStep = 50;

}  // namespace

CAdditionalOptionsDialog::CAdditionalOptionsDialog(int16_t interleave, int16_t dataRate, bool custom)
    : CDialog(IDD_ADDITIONAL_OPTIONS), m_interleave(interleave), m_dataRate(dataRate), m_custom(custom) {
    MapMessages(this, {
                          {Clicked(IDC_USE_INTERLEAVE), &CAdditionalOptionsDialog::OnUseInterleave},
                          {Clicked(IDC_USE_DATA_RATE), &CAdditionalOptionsDialog::OnUseDataRate},
                      });
    ReadControlsOnEdit(*this, IDC_INTERLEAVE);
    ReadControlsOnEdit(*this, IDC_DATA_RATE);
    StepOnSpin(*this, IDC_INTERLEAVE_SPIN, m_interleave, 1, kMaxInterleave);
    StepOnSpin(*this, IDC_DATA_RATE_SPIN, m_dataRate, kDataRateStep, kMaxDataRate);
}

void CAdditionalOptionsDialog::DoDataExchange(CDataExchange& exchange) {
    // The exchange admits 0, but `OnOK` demands at least 1, so a 0 can be typed on the way and
    // still not be accepted.
    exchange.Text(IDC_INTERLEAVE, m_interleave, 0, kMaxInterleave);
    exchange.Text(IDC_DATA_RATE, m_dataRate, 0, kMaxDataRate);
}

void CAdditionalOptionsDialog::OnInitDialog() {
    ShowDlgItems({IDC_DATA_RATE_LABEL, IDC_DATA_RATE, IDC_DATA_RATE_SPIN}, m_custom);
    // The user could not mend a hidden value that fails the check.
    if (!m_custom && m_dataRate < 1) m_dataRate = 1;
    CheckDlgButton(IDC_USE_INTERLEAVE, true);
    WriteControls();
    // Three digits cannot exceed 999. Four can exceed the data rate's limit, as 9999 does, so the
    // range check is still needed there.
    Control<CEdit>(IDC_INTERLEAVE).LimitText(3);
    Control<CEdit>(IDC_DATA_RATE).LimitText(4);
}

void CAdditionalOptionsDialog::OnOK() {
    // The getters return the members, so these must catch up with the edits before the dialog
    // ends. The checks below read the edits themselves and keep the dialog open on a bad number.
    ReadControls();
    if (CheckEdit(*this, IDC_INTERLEAVE, 1, kMaxInterleave, "Wrong Audio Video Interleave Number") &&
        CheckEdit(*this, IDC_DATA_RATE, 1, kMaxDataRate, "Wrong Data Transfer Rate"))
        EndDialog(IDOK);
}

void CAdditionalOptionsDialog::OnUseInterleave() {
    EnableDlgItems({IDC_INTERLEAVE}, IsDlgButtonChecked(IDC_USE_INTERLEAVE));
}

void CAdditionalOptionsDialog::OnUseDataRate() {
    EnableDlgItems({IDC_DATA_RATE, IDC_DATA_RATE_SPIN}, IsDlgButtonChecked(IDC_USE_DATA_RATE));
}

}  // namespace lumox::tools
