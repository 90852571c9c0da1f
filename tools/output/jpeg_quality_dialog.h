// "JPG File Output Quality".
#pragma once

#include <cstdint>

#include "platform/ui/dialog.h"

namespace lumox::tools {

class CJpegQualityDialog : public CDialog {
public:
    explicit CJpegQualityDialog(int16_t quality);

    // Follows the bar and the edit while the dialog is open, even if it is then cancelled, so it
    // counts only after IDOK.
    int16_t Quality() const { return m_quality; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void TakeQualityFromBar();
    void TakeTypedQuality();

    CScrollBar& QualityBar() const;

    int16_t m_quality;
};

}  // namespace lumox::tools
