// "Node Style": how the control vectors of one node, or of all, are tied.
#pragma once

#include "motionpath/model/path.h"
#include "platform/ui/dialog.h"

namespace lumox::anim {

enum class NodeStyle { Line, Symmetric, Smooth, Corner };

class CNodeStyleDlg : public CDialog {
public:
    // Opens with the style of `node`.
    explicit CNodeStyleDlg(const CPathNode& node, CWnd* parent = nullptr);

    // For the owner, after IDOK: opens the node's path, and gives the style to the node or to all on its path.
    void ApplyTo(CPathNode& node) const;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    void OnInitDialog() override;

private:
    void Choose(NodeStyle style);

    NodeStyle m_style;
    bool m_applyToAll = false;
};

}  // namespace lumox::anim
