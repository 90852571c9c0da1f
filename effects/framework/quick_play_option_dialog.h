// Asks in how many steps a quick play is to cross the clip.
#pragma once

#include "platform/ui/dialog.h"

namespace lumox::fx {

class CQuickPlayOptionDialog : public CDialog {
public:
    explicit CQuickPlayOptionDialog(int steps, CWnd* parent = nullptr);

    int Steps() const { return m_steps; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;

private:
    void Spin(int change);

    int m_steps;
};

}  // namespace lumox::fx
