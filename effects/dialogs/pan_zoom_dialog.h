// Pan-Zoom: enlarges a part of the picture to the whole frame. The preview's place shows the source, with the zoom
// rectangle on it; whatever was rendered last shows in a second view beside it.
#pragma once

#include "effects/dialogs/zoom_rectangle.h"
#include "effects/framework/bound_effect_dialog.h"

namespace lumox::fx {

class CPanZoomDialog : public CBoundEffectDialog {
public:
    explicit CPanZoomDialog(CWnd* parent);

    void InvalidatePreview() override;

private:
    void OnInitDialog() override;
    void OnClipRendered() override;
    int PositionSliderAnchor() const override;
    void DrawPreview(CDC& dc) override;
    void CoverMiddle(int divisor);

    ZoomSettings m_zoom;
    int m_movieQuality = 0;

    GlobalBlock m_sourceFrame;  // the clip at the cursor, never with the effect
    Rect m_resultArea;          // with its border; the view itself is fitted to the clip's shape
    CZoomRectangle m_rectangle;
};

}  // namespace lumox::fx
