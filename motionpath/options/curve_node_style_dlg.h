// "Curve-based Node Style": how the edge vectors of one corner of a screen, or of all four, are tied.
#pragma once

#include "motionpath/model/path.h"
#include "platform/ui/dialog.h"

namespace lumox::anim {

class CCurveNodeStyleDlg : public CDialog {
public:
    explicit CCurveNodeStyleDlg(VectorStyle style, CWnd* parent = nullptr);

    VectorStyle Style() const { return m_style; }
    bool AppliesToAll() const { return m_applyToAll; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;

private:
    VectorStyle m_style;
    bool m_applyToAll = true;
};

}  // namespace lumox::anim
