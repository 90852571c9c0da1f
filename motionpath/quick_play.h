// The quick play of the animation dialogs: builds a few frames of the whole effect, then shows them in a loop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "motionpath/model/clip_timing.h"
#include "motionpath/model/path.h"
#include "platform/ui/dialog.h"

namespace lumox::anim {

struct QuickPlayStep {
    int index = 0;
    bool isLast = false;
    int32_t time = 0;   // inside the clip
    float keyTime = 0;  // stays 0 in a clip that is shorter than one frame
};

// What sets one kind of quick play apart.
struct QuickPlayRecipe {
    // Draws a frame, which is black and as large as `kFrameArea`. After a failure it tells the user and returns false.
    std::function<bool(CDC& frame, const QuickPlayStep& step)> drawFrame;
    COLORREF barColor = kRed;
    // A frame is shown this large, just inside the outline of the frame area; it is cut to that size, or else shrunk.
    Size shownSize{158, 118};
    bool cutToSize = false;
    std::string_view outOfMemory = "Out of memory to create quickplay sequence!";
};

class QuickPlay {
public:
    // The dialog hands this timer to `ShowNextFrame`.
    static constexpr int kTimerId = 0;

    // The button reads "Stop", and holds the pointer, while frames are built or shown.
    QuickPlay(CDialog& dialog, int buttonId) : m_dialog(dialog), m_buttonId(buttonId) {}

    // Asks for the number of steps, and builds the frames unless the user cancels there or presses Esc.
    void Start(const ClipTiming& clip, QuickPlayRecipe recipe);
    // Does nothing unless it is playing.
    void Stop();
    bool IsPlaying() const { return !m_frames.empty(); }

    void ShowNextFrame();
    // Fills the editing area, while it is playing.
    void Draw(CDC& dc) const;

private:
    // Empty after Esc or a failure.
    std::vector<CBitmap> BuildFrames(const ClipTiming& clip, int steps) const;
    void ShowProgress(int percent) const;
    void HandBack();

    CDialog& m_dialog;
    int m_buttonId;
    QuickPlayRecipe m_recipe;
    std::vector<CBitmap> m_frames;
    std::optional<size_t> m_shownFrame;
};

}  // namespace lumox::anim
