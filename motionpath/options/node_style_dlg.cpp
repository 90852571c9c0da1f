/*
 * Shows the style of a node, lets the user pick another, and applies the pick to that node or to
 * all on its path. The constructor reads the style from the node, each click goes through Choose,
 * and the owner calls ApplyTo once the dialog has closed. The radio buttons are set by hand,
 * outside the data exchange, which carries only the box for all nodes.
 */
#include "motionpath/options/node_style_dlg.h"

#include <utility>

#include "resources/pathanim/option_ids.h"

namespace lumox::anim {
namespace {

constexpr std::pair<int, NodeStyle> kRadios[] = {{IDC_NODE_STYLE_CORNER, NodeStyle::Corner},
                                                 {IDC_NODE_STYLE_SMOOTH, NodeStyle::Smooth},
                                                 {IDC_NODE_STYLE_SYMMETRIC, NodeStyle::Symmetric}};

NodeStyle CurrentStyle(const CPathNode& node) {
    // Symmetry is asked first, so a node that passes both tests counts as symmetric. Line is never
    // the answer.
    if (IsSymmetric(node)) return NodeStyle::Symmetric;
    return IsSmooth(node) ? NodeStyle::Smooth : NodeStyle::Corner;
}

void Restyle(CPathNode& node, NodeStyle style) {
    switch (style) {
        case NodeStyle::Line: return AutoHandles(node);
        case NodeStyle::Symmetric: return MakeSymmetric(node);
        case NodeStyle::Smooth: return MakeSmooth(node);
        case NodeStyle::Corner: return MakeCorner(node);
    }
}

}  // namespace

CNodeStyleDlg::CNodeStyleDlg(const CPathNode& node, CWnd* parent)
    : CDialog(IDD_NODE_STYLE, parent), m_style(CurrentStyle(node)) {
    for (const auto& radio : kRadios) MapCommand(Clicked(radio.first), [this, radio] { Choose(radio.second); });
    MapCommand(Clicked(IDC_NODE_STYLE_LINE), [this] { Choose(NodeStyle::Line); });
}

void CNodeStyleDlg::ApplyTo(CPathNode& node) const {
    SetOpen(First(node));
    if (!m_applyToAll) return Restyle(node, m_style);
    for (CPathNode& each : Linked(&First(node))) Restyle(each, m_style);
}

void CNodeStyleDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Check(IDC_NODE_STYLE_ALL, m_applyToAll);
}

void CNodeStyleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Choose(m_style);
}

void CNodeStyleDlg::Choose(NodeStyle style) {
    m_style = style;
    // Line has no entry among the radios, so choosing it clears all three.
    for (const auto& [id, radioStyle] : kRadios) CheckDlgButton(id, radioStyle == style);
}

}  // namespace lumox::anim
