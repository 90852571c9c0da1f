/*
 * Reports a position to its owner when the slider is released or an arrow is clicked. Both paths
 * end in Choose, which reads the position back from the slider, so the control itself holds the
 * state.
 */
#include "tools/preview/frame_slider.h"

#include <utility>

#include "platform/ui/desktop.h"
#include "resources/optpanel/ids.h"
#include "tools/preview/slider_release.h"

namespace lumox::tools {

CFrameSlider::CFrameSlider(CDialog& dialog, std::function<void(int)> onChosen)
    : m_dialog(dialog), m_onChosen(std::move(onChosen)) {
    MapSliderRelease(dialog, IDC_FRAME_SLIDER, [this] { Choose(); });
    dialog.MapCommand(Clicked(IDC_FRAME_BACK), [this] { Step(-1); });
    dialog.MapCommand(Clicked(IDC_FRAME_FORWARD), [this] { Step(1); });
}

void CFrameSlider::Init() {
    m_leftArrow.SubclassDlgItem(IDC_FRAME_BACK, m_dialog);
    m_rightArrow.SubclassDlgItem(IDC_FRAME_FORWARD, m_dialog);
}

void CFrameSlider::Step(int by) {
    // Moving the thumb from code is not a release, so Step has to call Choose itself.
    Slider().SetValue(Slider().GetValue() + by);
    Choose();
}

void CFrameSlider::Choose() {
    const CWaitCursor wait;
    m_onChosen(Slider().GetValue());
}

CSlider& CFrameSlider::Slider() const {
    return m_dialog.Control<CSlider>(IDC_FRAME_SLIDER);
}

}  // namespace lumox::tools
