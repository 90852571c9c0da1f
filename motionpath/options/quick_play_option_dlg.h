// "Quick Play Option": in how many steps a quick play covers the effect.
#pragma once

#include <algorithm>

#include "platform/ui/dialog.h"

namespace lumox::anim {

inline constexpr int kMaxQuickPlaySteps = 25;

class CQuickPlayOptionDlg : public CDialog {
public:
    // `frames` is the length of the effect, which sets the steps first offered and the limit of the spin button.
    explicit CQuickPlayOptionDlg(int frames, CWnd* parent = nullptr);

    // From 1 to `kMaxQuickPlaySteps`, though the edit takes a few more.
    int Steps() const { return std::min(m_steps, kMaxQuickPlaySteps); }

protected:
    void DoDataExchange(CDataExchange& exchange) override;

private:
    void OnSpinUp();
    void OnSpinDown();
    int TypedSteps() const;

    int m_maximum;
    int m_steps;
};

}  // namespace lumox::anim
