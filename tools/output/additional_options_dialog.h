// "Additional Options": how sound is interleaved with the video, and a custom data rate.
#pragma once

#include <cstdint>

#include "platform/ui/dialog.h"

namespace lumox::tools {

class CAdditionalOptionsDialog : public CDialog {
public:
    // The data rate is offered only when `custom`.
    CAdditionalOptionsDialog(int16_t interleave, int16_t dataRate, bool custom);

    int16_t Interleave() const { return m_interleave; }
    int16_t DataRate() const { return m_dataRate; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    void OnUseInterleave();
    void OnUseDataRate();

    int16_t m_interleave;  // video frames
    int16_t m_dataRate;    // KB a second
    bool m_custom;
};

}  // namespace lumox::tools
