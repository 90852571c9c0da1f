/*
 * Ties the three style buttons and the box for all corners to two members, which the owner reads
 * to change the corners itself.
 */
#include "motionpath/options/curve_node_style_dlg.h"

#include "resources/pathanim/option_ids.h"

namespace lumox::anim {

CCurveNodeStyleDlg::CCurveNodeStyleDlg(VectorStyle style, CWnd* parent)
    : CDialog(IDD_CURVE_NODE_STYLE, parent), m_style(style) {}

void CCurveNodeStyleDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Radio(m_style, {{IDC_CURVE_STYLE_SYMMETRIC, VectorStyle::Symmetric},
                             {IDC_CURVE_STYLE_SMOOTH, VectorStyle::Smooth},
                             {IDC_CURVE_STYLE_CORNER, VectorStyle::Corner}});
    exchange.Check(IDC_CURVE_STYLE_ALL, m_applyToAll);
}

}  // namespace lumox::anim
