// The controls that every effect dialog has: their readouts, which of them are enabled, and the two layouts.
#pragma once

#include "controls/arrow/arrow_button.h"
#include "effects/framework/edited_clip.h"
#include "effects/keyframes/keyframe_list.h"
#include "platform/ui/dialog.h"

namespace lumox::fx {

// What the enabling of the buttons depends on, besides the keyframes.
struct PanelState {
    bool playing = false;
    bool pasteEnabled = false;
    bool optionEnabled = true;
};

// It only shows; the dialog acts.
class CKeyframePanel {
public:
    CKeyframePanel(CDialog& dialog, const CKeyframeList& keys, const EditedClip& clip)
        : m_dialog(dialog), m_keys(keys), m_clip(clip) {}

    // The position slider will end under the right edge of control `anchorId`.
    void Init(int anchorId);
    // The whole dialog with keyframes on; without, one that is cut off above the panel and has a position slider.
    void ApplyLayout();

    // Moves the thumb of whichever slider stands for the cursor. The slider notifies the dialog.
    void SetThumb(int position) const;
    void ShowCursorTime() const;
    void UpdateKeyframeButtons(const PanelState& state) const;
    void UpdateDisabledLabel() const;

private:
    void ShowTime(int id, int32_t milliseconds) const;
    // Where the row of OK, Cancel and the position slider ends when keyframes are off.
    int ShortLayoutBottom() const;
    void PlacePositionSlider(int anchorId) const;
    void LayoutWithKeyframes();
    void LayoutWithoutKeyframes();
    void SetHeight(int height);

    CDialog& m_dialog;
    const CKeyframeList& m_keys;
    const EditedClip& m_clip;
    CArrowButton m_btnLeft{CArrowButton::Direction::Left};
    CArrowButton m_btnRight{CArrowButton::Direction::Right};
    // As the template has them.
    int m_fullHeight = 0;
    Rect m_rcOk;
    Rect m_rcCancel;
};

}  // namespace lumox::fx
