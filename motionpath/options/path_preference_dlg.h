// "Path Preference": which nodes and control vectors are drawn.
#pragma once

#include "motionpath/model/path.h"
#include "motionpath/path_display_prefs.h"
#include "platform/ui/dialog.h"

namespace lumox::anim {

class CPathPreferenceDlg : public CDialog {
public:
    CPathPreferenceDlg(const PathDisplayPrefs& prefs, const CPathNode& selected, CWnd* parent = nullptr);

    const PathDisplayPrefs& Prefs() const { return m_prefs; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;

private:
    PathDisplayPrefs m_prefs;
    VectorStyle m_nodeStyle;
};

}  // namespace lumox::anim
