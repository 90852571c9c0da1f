// The pictures of a button that a dialog draws itself: its name and "U" when raised, and "D" when pressed.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/dc.h"
#include "platform/ui/resources.h"

namespace lumox::fx {

inline constexpr Size kPictureButtonSize{41, 41};

// Names hold for the whole module: dialogs that show the same picture share one of these.
class ButtonPictures {
public:
    // Pen and brush are set to the ink.
    using DrawMotif = std::function<void(CDC& dc, Point middle)>;

    ButtonPictures(const std::string& name, const DrawMotif& drawMotif);

private:
    BitmapResource m_raised;
    BitmapResource m_pressed;
};

}  // namespace lumox::fx
