// "Gravity Path Generator": asks for the settings of a bouncing path, and builds it.
#pragma once

#include <string_view>
#include <utility>

#include "motionpath/model/gravity_path.h"
#include "platform/ui/dialog.h"

namespace lumox::anim {

class CGravityPathDlg : public CDialog {
public:
    explicit CGravityPathDlg(const GravitySettings& settings, CWnd* parent = nullptr);

    // Both after IDOK. The times in the path's header are the caller's to set.
    const GravitySettings& Settings() const { return m_settings; }
    MotionPathPtr TakePath() { return std::move(m_path); }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override;

private:
    // Checks the edit at each keystroke, and puts the last good value back after one that is out of range.
    void WatchEdit(int id, int16_t& value, int minimum, int maximum, std::string_view complaint);
    void OnChangeDamping();
    void OnKillFocusDamping();
    void RefuseDamping();

    GravitySettings m_settings;
    MotionPathPtr m_path;
};

}  // namespace lumox::anim
