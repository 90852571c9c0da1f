// CAnim2DDlg: the pictures in its editing area and its thumbnail, and the frames of its two quick plays.
#include <utility>

#include "animation/screen/anim_2d_dlg.h"
#include "animation/screen/screen_drawing.h"
#include "platform/base/user_hooks.h"
#include "platform/ui/desktop.h"
#include "resources/pathanim/screen_ids.h"
#include "texturemap/quadwarp.h"

namespace lumox::anim {

void CAnim2DDlg::OnPaint(CDC& dc) {
    CPathDlg::OnPaint(dc);
    // The thumbnail belongs to the panel, so it is painted only while the panel is out.
    if (!m_moreExpanded) return;
    const Rect thumbnail = GetDlgItemRect(IDC_THUMBNAIL).Inflated(-1, -1);
    if (m_showClip) {
        dc.DrawDib(thumbnail, SelectedPicture());
    } else {
        dc.FillRect(thumbnail, kBlack);
    }
}

void CAnim2DDlg::DrawPicture(CDC& dc) {
    dc.FillRect(kEditArea, kBlack);
    // The flag is reset before drawing, so the effect is tried once even if memory runs out. The
    // outline is not drawn over it.
    if (std::exchange(m_showEffect, false)) {
        const CWaitCursor wait;
        StoreMapMode(m_settings.movieQuality);
        // The mode must already be in the header, since rendering takes it from there and not from
        // an argument.
        DrawEffect(dc, kFrameArea.TopLeft(), SelectedTime());
        return;
    }
    if (m_showClip) DrawMappedClip(dc);
    DrawScreen(dc);
}

void CAnim2DDlg::DrawScreen(CDC& dc) const {
    DrawScreenQuad(dc, Selected(), m_settings.edgeMode);
}

DibView CAnim2DDlg::SelectedPicture() {
    return m_source.LoadSourceFrame(Selected().transform->keyTime);
}

// Maps the bare clip straight onto the selected node's pose, without the effect chain. The target
// is as large as the editing area rather than the frame, so parts of the screen outside the frame
// can show too.
void CAnim2DDlg::DrawMappedClip(CDC& dc) {
    const CWaitCursor wait;  // the mapper has no windows, so it cannot show one itself
    QuadParams params = FillMappingRecord(PoseAt(Selected()), m_settings.edgeMode);
    const GlobalBlock preview = AllocDib(kEditArea.GetSize());
    const QuadResult result = _QUADRILATER(SelectedPicture().Data(), preview.Data(), &params,
                                           MapModeOf(m_settings.edgeMode, m_settings.movieQuality));
    // A failed mapping still draws the picture if it was allocated, and the message follows.
    if (preview) dc.DrawDib(kEditArea, preview);
    if (result != QuadResult::Ok) ShowMessage("Not enough memory to display the image!");
}

bool CAnim2DDlg::DrawEffect(CDC& dc, Point topLeft, int32_t time) const {
    const GlobalBlock frame = AllocDib(kFrameArea.GetSize());
    if (!frame) {
        ShowMessage(" Not enough memory! ");
        return false;
    }
    // The chain ends with this effect, so the frame shows the earlier effects as well, unlike
    // SelectedPicture.
    RenderClip(time, frame, Context().chain);
    dc.DrawDib(Rect::At(topLeft, kFrameArea.GetSize()), frame);
    return true;
}

// For the filter engine to read. A box keeps the mode that it came with, which may be a filtered one.
void CAnim2DDlg::StoreMapMode(bool filtered) const {
    if (m_settings.edgeMode == EdgeMode::Face) return;
    Header().mode = static_cast<int16_t>(MapModeOf(m_settings.edgeMode, filtered));
}

std::optional<QuickPlayRecipe> CAnim2DDlg::PrepareQuickPlay() {
    return m_showClip ? ClipQuickPlay() : OutlineQuickPlay();
}

QuickPlayRecipe CAnim2DDlg::ClipQuickPlay() const {
    // Done once before the first frame, because DrawEffect does not set the mode. It is unfiltered
    // even when movie quality is ticked.
    StoreMapMode(false);
    // Each frame has its own device context, so the picture starts at its origin and not at the
    // frame area's corner.
    return {.drawFrame = [this](CDC& frame, const QuickPlayStep& step) { return DrawEffect(frame, {}, step.time); },
            .barColor = kBlue};
}

QuickPlayRecipe CAnim2DDlg::OutlineQuickPlay() {
    const auto drawFrame = [this](CDC& frame, const QuickPlayStep& step) {
        // Samples the path between its nodes by `keyTime`, whereas the clip's quick play renders
        // by `time`.
        DrawScreenOutline(frame, PoseAt(SamplePath(Path().First(), step.keyTime)), m_settings.edgeMode);
        return true;
    };
    return {
        .drawFrame = drawFrame, .cutToSize = true, .outOfMemory = "Not enough memory to create quick play sequence !"};
}

}  // namespace lumox::anim
