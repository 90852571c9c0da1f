#include "effects/dialogs/pan_zoom_dialog.h"

#include "effects/framework/effect_utils.h"
#include "imaging/dib_buffer.h"
#include "resources/fxpanel/pan_zoom.h"

namespace lumox::fx {

CPanZoomDialog::CPanZoomDialog(CWnd* parent) : CBoundEffectDialog(IDD_PAN_ZOOM, parent), m_rectangle(*this, m_zoom) {
    constexpr Fraction kCorner{.unit = 16383, .lowest = 0, .highest = 16383};
    BindPoint(m_zoom.lowerLeft, &KeyframeRecord::param0, &KeyframeRecord::param1, {4095, 4095}, kCorner);
    BindPoint(m_zoom.upperRight, &KeyframeRecord::param2, &KeyframeRecord::param3, {12285, 12285}, kCorner);
    Bind(m_movieQuality, &KeyframeRecord::param4, WholeClip).Check(IDC_PAN_ZOOM_MOVIE_QUALITY);
    BindUnstored(m_zoom.keepAspect).Check(IDC_PAN_ZOOM_KEEP_ASPECT);
    MapCommand(Clicked(IDC_PAN_ZOOM_FULL_IMAGE), [this] { CoverMiddle(1); });
    MapCommand(Clicked(IDC_PAN_ZOOM_QUARTER_IMAGE), [this] { CoverMiddle(2); });
}

// The buttons place the rectangle afresh, so its corners are stored as placed even where they land on the pixels
// that they were loaded onto: what a button stores does not depend on what came before.
void CPanZoomDialog::CoverMiddle(int divisor) {
    for (const Point* corner : {&m_zoom.lowerLeft, &m_zoom.upperRight}) {
        ForgetLoadedWord(corner->x);
        ForgetLoadedWord(corner->y);
    }
    m_rectangle.CoverMiddle(divisor);
}

void CPanZoomDialog::OnInitDialog() {
    CBoundEffectDialog::OnInitDialog();
    m_rectangle.RememberAspect();

    const Rect room = GetDlgItemRect(IDC_PAN_ZOOM_RESULT);
    m_resultArea = room.Inflated(kPanZoomResultMargin, kPanZoomResultMargin);
    GetDlgItem(IDC_PAN_ZOOM_RESULT).MoveWindow(CPictureRect(room, Clip().FittedSize(room.GetSize())).Bounds());
}

int CPanZoomDialog::PositionSliderAnchor() const {
    return IDC_PAN_ZOOM_RESULT;
}

void CPanZoomDialog::OnClipRendered() {
    HGLOBAL rendered = PreviewFrame();
    CDibBuffer(m_sourceFrame.Holder()).CopyFrom(CDibBuffer(&rendered));
}

void CPanZoomDialog::InvalidatePreview() {
    CBoundEffectDialog::InvalidatePreview();
    InvalidateRect(GetDlgItemRect(IDC_PAN_ZOOM_RESULT), false);
}

void CPanZoomDialog::DrawPreview(CDC& dc) {
    DrawFramedPicture(dc, m_sourceFrame.Handle());
    DrawFramedDib(dc, m_resultArea, GetDlgItemRect(IDC_PAN_ZOOM_RESULT), PreviewFrame());
}

}  // namespace lumox::fx
