/*
 * Ties three radio buttons to interpolation modes through one table, which serves both to tick the
 * present mode and to record a click.
 */
#include "effects/framework/advanced_option_dialog.h"

#include "resources/fxpanel/advanced_option.h"

namespace lumox::fx {
namespace {

constexpr struct {
    int id;
    InterpMode mode;
} kModeRadios[] = {
    {IDC_MODE_LINEAR, InterpMode::Linear},
    {IDC_MODE_SPLINE, InterpMode::Spline},
    {IDC_MODE_DISCONTINUOUS, InterpMode::Discontinuous},
};

}  // namespace

CAdvancedOptionDialog::CAdvancedOptionDialog(InterpMode mode, CWnd* parent)
    : CDialog(IDD_ADVANCED_OPTION, parent), m_mode(mode) {
    // Capturing `radio` by reference is sound because it refers to an element of the static table,
    // which outlives the dialog.
    for (const auto& radio : kModeRadios) MapCommand(Clicked(radio.id), [this, &radio] { m_mode = radio.mode; });
}

void CAdvancedOptionDialog::OnInitDialog() {
    for (const auto& radio : kModeRadios) CheckDlgButton(radio.id, radio.mode == m_mode);
}

}  // namespace lumox::fx
