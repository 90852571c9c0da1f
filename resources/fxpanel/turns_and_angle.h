// The controls of a rotation that is set in turns and degrees.
#pragma once

#include "platform/ui/layout.h"

namespace lumox::fx {

struct TurnsAndAngleIds {
    int angle = 0;
    int angleReadout = 0;
    int turns = 0;
    int turnsReadout = 0;
    int total = 0;
    // For texts that the dialog disables.
    int angleLabel = IDC_STATIC;
    int angleUnit = IDC_STATIC;
    int turnsLabel = IDC_STATIC;
    int totalUnit = IDC_STATIC;
};

// The two sliders, and under them the total, with `besideTotal` to its left.
layout::Item TurnsAndAngleRows(const TurnsAndAngleIds& ids, layout::Item besideTotal = layout::Space());

}  // namespace lumox::fx
