// "Video Vector Scope": a frame of the clip beside its vectorscope and waveform, with adjustments to try on it.
#pragma once

#include "platform/ui/dialog.h"
#include "tools/preview/edited_clip.h"
#include "tools/preview/frame_slider.h"
#include "tools/preview/picture_box.h"
#include "tools/scope/scope_job.h"

namespace lumox::tools {

class CVectorScopeDialog : public CDialog {
public:
    explicit CVectorScopeDialog(const EditedClip& clip, CWnd* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;

private:
    void OnDefault();
    void OnShowEffect();

    void InitControls();
    void FetchFrame(int position);
    void RefreshScopes();

    EditedClip m_clip;
    ScopeSettings m_settings;  // as the scopes show them; the sliders may have moved on
    GlobalBlock m_sourceDib;   // the frame as rendered
    CPictureBox m_shownFrame;
    CPictureBox m_vectorscope;
    CPictureBox m_waveform;
    CFrameSlider m_frameSlider;
};

}  // namespace lumox::tools
