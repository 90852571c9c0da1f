// A slider with its readout, and the scale between its positions and the values that they stand for.
#pragma once

#include <functional>
#include <optional>

#include "platform/ui/dialog.h"

namespace lumox::fx {

struct SliderScale {
    // From `first` at the left or top to `last`, which may be the smaller, a `step` apart.
    static SliderScale Linear(int first, int last, int step = 1);

    int lastPosition = 0;  // the first is 0
    std::function<int(int position)> toValue;
    std::function<int(int value)> toPosition;
};

inline constexpr int kNoReadout = 0;

struct ValueSlider {
    int id = 0;
    int readoutId = kNoReadout;
    SliderScale scale;

    // A value beyond the scale shows in the readout only. The slider notifies the dialog, as if it had been moved.
    void Show(CDialog& dialog, int value) const;
    // After a move by the user: shows the value that was taken, and puts the thumb back if that is another.
    void Follow(CDialog& dialog, int value) const;
    // The value at `position`. Nothing when `value` is shown there already: it may be finer than the slider.
    std::optional<int> ValueAfterMove(int position, int value) const;
};

}  // namespace lumox::fx
