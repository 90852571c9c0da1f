/*
 * Translates between slider positions, which count up from 0, and the values they stand for. Show
 * sets up range, thumb and readout; after a move, ValueAfterMove yields the new value and Follow
 * displays what became of it.
 */
#include "effects/framework/value_slider.h"

#include <cstdlib>

#include "controls/qrvctl.h"

namespace lumox::fx {
namespace {

void SetPosition(const CWnd& slider, int position) {
    // A position that doesn't fit 16 bits is ignored and the thumb stays put; the cast would turn
    // -1 into 65535.
    if (position >= 0 && position <= UINT16_MAX) MSWCURRENTPOSSET(slider.Handle(), static_cast<uint16_t>(position));
}

}  // namespace

SliderScale SliderScale::Linear(int first, int last, int step) {
    // The signed change lets a scale run downwards: from 100 to 0 in steps of 10, position 3 is
    // 70, and 70 is position 3 again. `step` must be positive.
    const int change = last < first ? -step : step;
    return {.lastPosition = std::abs(last - first) / step,
            .toValue = [=](int position) { return first + position * change; },
            .toPosition = [=](int value) { return (value - first) / change; }};
}

void ValueSlider::Show(CDialog& dialog, int value) const {
    CWnd& slider = dialog.GetDlgItem(id);
    if (readoutId != kNoReadout) dialog.SetDlgItemInt(readoutId, value);
    MSDWRANGESET(slider.Handle(), 0, static_cast<uint16_t>(scale.lastPosition));
    SetPosition(slider, scale.toPosition(value));
    slider.Invalidate();
}

void ValueSlider::Follow(CDialog& dialog, int value) const {
    const CWnd& slider = dialog.GetDlgItem(id);
    if (readoutId != kNoReadout) dialog.SetDlgItemInt(readoutId, value);
    // Where several positions stand for one value, the thumb may rest on any of them.
    if (scale.toValue(MSWCURRENTPOSGET(slider.Handle())) != value) SetPosition(slider, scale.toPosition(value));
}

std::optional<int> ValueSlider::ValueAfterMove(int position, int value) const {
    // On a scale from 0 to 100 in steps of 10, the value 57 sits at position 5, so a move to 5
    // yields nothing and a move to 6 yields 60.
    if (position == scale.toPosition(value)) return std::nullopt;
    return scale.toValue(position);
}

}  // namespace lumox::fx
