// The slider and two arrows with which the user chooses a frame of the clip.
#pragma once

#include <functional>

#include "controls/arrow/arrow_button.h"
#include "platform/ui/dialog.h"

namespace lumox::tools {

class CFrameSlider {
public:
    // `onChosen` gets a position from 0 to 100, and runs under the wait cursor.
    CFrameSlider(CDialog& dialog, std::function<void(int position)> onChosen);

    // Once the dialog's controls exist.
    void Init();

private:
    void Step(int by);
    void Choose();

    CSlider& Slider() const;

    CDialog& m_dialog;
    std::function<void(int)> m_onChosen;
    CArrowButton m_leftArrow{CArrowButton::Direction::Left};
    CArrowButton m_rightArrow{CArrowButton::Direction::Right};
};

}  // namespace lumox::tools
