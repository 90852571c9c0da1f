// The slider's two looks.
#pragma once

#include "controls/slider_geometry.h"
#include "platform/ui/dc.h"

namespace lumox::ctl {

void DrawSlider(CDC& dc, const SliderGeometry& slider, bool focused);

}  // namespace lumox::ctl
