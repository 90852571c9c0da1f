// Asks how the settings are to change between keyframes.
#pragma once

#include "platform/ui/dialog.h"
#include "rendershell/records/filter_records.h"

namespace lumox::fx {

class CAdvancedOptionDialog : public CDialog {
public:
    explicit CAdvancedOptionDialog(InterpMode mode, CWnd* parent = nullptr);

    InterpMode Mode() const { return m_mode; }

protected:
    void OnInitDialog() override;

private:
    InterpMode m_mode;
};

}  // namespace lumox::fx
