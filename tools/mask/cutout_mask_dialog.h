// "Make Cut-out Mask": the user outlines areas on a frame of the clip, and saves them as a black and white picture.
#pragma once

#include <string_view>

#include "platform/ui/dialog.h"
#include "tools/mask/cut_editor.h"
#include "tools/mask/cutout_mask.h"
#include "tools/mask/marching_ants.h"
#include "tools/preview/edited_clip.h"
#include "tools/preview/frame_slider.h"
#include "tools/preview/picture_box.h"

namespace lumox::tools {

// Cuts are kept in the dialog's coordinates, so the mask has the size of the preview and not that of the source.
class CCutoutMaskDialog : public CDialog {
public:
    explicit CCutoutMaskDialog(const EditedClip& clip, CWnd* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override { m_preview.Paint(dc); }
    void OnTimer(int timerId) override;
    int OnSetCursor(Point point) override;
    void OnLButtonDown(Point point) override;
    void OnMouseMove(Point point) override { m_editor.OnMouseMove(point); }
    void OnLButtonUp(Point point) override;
    void OnLButtonDblClk(Point point) override;
    void OnCancelMode() override;

private:
    void OnReverse();
    void OnClearAllCuts();
    void OnSave();

    void FetchFrame(int position);
    bool SaveMask(std::string_view path) const;
    // Sets the buttons and the animation by the cuts that there are.
    void FollowCuts();
    void Animate(bool animate);

    EditedClip m_clip;
    CutoutMask m_mask;
    CPictureBox m_preview;
    CFrameSlider m_frameSlider;
    CCutEditor m_editor;
    CMarchingAnts m_ants;
    bool m_animating = false;
};

}  // namespace lumox::tools
