// Edge Detection: keeps only the edges of the picture, those that face one way or all of them.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/choice_grid.h"

namespace lumox::fx {

class CEdgeDetectionDialog : public CBoundEffectDialog {
public:
    explicit CEdgeDetectionDialog(CWnd* parent);

private:
    int m_direction = 0;  // all, and then clockwise from the north-west
    CChoiceGrid m_buttons;
};

}  // namespace lumox::fx
