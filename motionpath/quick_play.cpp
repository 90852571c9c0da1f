/*
 * Renders a clip into a list of bitmaps up front, then loops through them on a timer. `Start` asks
 * for the number of steps, builds the frames behind a progress bar and sets the timer;
 * `ShowNextFrame` then advances and draws one frame per call. A non-empty `m_frames` is what
 * counts as playing, so a cancelled or failed build needs no flag of its own. Both `Stop` and an
 * unsuccessful `Start` end in `HandBack`, which restores the button and the pointer.
 */
#include "motionpath/quick_play.h"

#include <algorithm>
#include <new>
#include <utility>

#include "motionpath/options/quick_play_option_dlg.h"
#include "motionpath/progress_bar.h"
#include "platform/base/user_hooks.h"
#include "platform/ui/window_dc.h"

namespace lumox::anim {
namespace {

constexpr Milliseconds kFrameInterval{500};

QuickPlayStep StepOf(const ClipTiming& clip, int index, int steps) {
    // Both ends count, so 4 steps make 5 frames, with indexes 0 to 4. In a span of 1000, index 1
    // asks for the start plus 250, which `Inside` then adjusts.
    return {.index = index,
            .isLast = index == steps,
            .time = clip.Inside(clip.start + int64_t{clip.Span()} * index / steps),
            .keyTime = clip.FramesAt(1) > 0 ? static_cast<float>(index) / static_cast<float>(steps) : 0};
}

}  // namespace

void QuickPlay::Start(const ClipTiming& clip, QuickPlayRecipe recipe) {
    CQuickPlayOptionDlg options(std::max(1, clip.FramesAt(1)), &m_dialog);
    if (options.DoModal() != IDOK) return;

    // Stored before the build, which takes `drawFrame` and the bar's colour from the member.
    m_recipe = std::move(recipe);
    m_dialog.SetDlgItemText(m_buttonId, "Stop");
    m_dialog.ClipCursor(m_dialog.GetDlgItemRect(m_buttonId));
    try {
        m_frames = BuildFrames(clip, options.Steps());
    } catch (const std::bad_alloc&) {
        ShowMessage(m_recipe.outOfMemory);
    }
    if (!IsPlaying()) {
        HandBack();
        return;
    }
    // With no frame chosen, `Draw` paints just the black area and the outline until the first tick
    // picks frame 0.
    m_shownFrame.reset();
    m_dialog.InvalidateRect(kEditArea, false);
    m_dialog.SetTimer(kTimerId, kFrameInterval);
}

std::vector<CBitmap> QuickPlay::BuildFrames(const ClipTiming& clip, int steps) const {
    std::vector<CBitmap> frames;
    {
        CClientDC dc(m_dialog);
        DrawProgressFrame(dc);
    }
    for (int index = 0; index <= steps; ++index) {
        if (PollKeyDown() == VK_ESCAPE) return {};
        const QuickPlayStep step = StepOf(clip, index, steps);
        // This device context ends with each pass, before the next `emplace_back` can move the
        // bitmaps.
        CDC frame(frames.emplace_back(kFrameArea.GetSize()));
        if (!m_recipe.drawFrame(frame, step)) return {};
        ShowProgress(ProgressPercent(step.time, clip.start, clip.end));
    }
    // The last frame lies just inside the clip, so the bar fills only now.
    ShowProgress(ProgressPercent(clip.end, clip.start, clip.end));
    return frames;
}

void QuickPlay::ShowProgress(int percent) const {
    CClientDC dc(m_dialog);
    DrawProgress(dc, percent, m_recipe.barColor);
}

void QuickPlay::Stop() {
    if (!IsPlaying()) return;
    m_dialog.KillTimer(kTimerId);
    m_frames.clear();
    HandBack();
}

void QuickPlay::HandBack() {
    m_recipe = {};
    CWnd::UnclipCursor();
    m_dialog.SetDlgItemText(m_buttonId, "Quick Play...");
    m_dialog.Invalidate(false);
}

void QuickPlay::ShowNextFrame() {
    if (!IsPlaying()) return;
    // Wraps after the last frame: with 5 frames, 4 is followed by 0.
    m_shownFrame = m_shownFrame ? (*m_shownFrame + 1) % m_frames.size() : 0;
    CClientDC dc(m_dialog);
    Draw(dc);
}

void QuickPlay::Draw(CDC& dc) const {
    dc.FillRect(kEditArea, kBlack);
    dc.Draw3dRect({kFrameArea.left, kFrameArea.top, kFrameArea.right + 1, kFrameArea.bottom + 1}, kWhite, kWhite);
    if (!m_shownFrame) return;
    const CBitmap& frame = m_frames[*m_shownFrame];
    dc.StretchBlt(Rect::At(kFrameArea.TopLeft() + Point{1, 1}, m_recipe.shownSize), frame,
                  m_recipe.cutToSize ? Rect::At({}, m_recipe.shownSize) : frame.Bounds());
}

}  // namespace lumox::anim
