// The one-step arrows beside a position slider, in the effect dialogs and the tool dialogs alike.
#pragma once

#include "platform/ui/owner_draw_button.h"

namespace lumox {

class CArrowButton : public COwnerDrawButton {
public:
    enum class Direction { Left, Right };

    // The size to give the button in its template.
    static constexpr Size kSize{17, 17};

    explicit CArrowButton(Direction direction) : m_direction(direction) {}

protected:
    void DrawItem(CDC& dc, ButtonState state) override;

private:
    Direction m_direction;
};

}  // namespace lumox
