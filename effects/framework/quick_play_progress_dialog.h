// The progress bar that is up while the frames of a quick play are rendered.
#pragma once

#include <string_view>

#include "platform/ui/dialog.h"

namespace lumox::fx {

// Modeless: its window is open for as long as the object lives.
class CQuickPlayProgressDialog final : public CDialog {
public:
    explicit CQuickPlayProgressDialog(CWnd* parent = nullptr);
    ~CQuickPlayProgressDialog() override;

    void SetCaption(std::string_view caption) { SetWindowText(caption); }

    // Both draw at once and take one waiting key press. False when that was Esc.
    bool DrawProgress(int percent);
    bool DrawProgressFraction(float fraction);

protected:
    void OnPaint(CDC& dc) override;
    // Only the loop that draws the progress can end it.
    void OnOK() override {}
    void OnCancel() override {}

private:
    int m_percent = 0;
};

}  // namespace lumox::fx
