// What the templates of the effect dialogs are built from: the frame that they all share, and the usual rows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {

// What the preview's placeholder measures: a picture of 320 by 240 and its margin.
inline constexpr Size kPreviewArea{330, 250};

// The ways in which a dialog may depart from the shared frame.
struct FrameOptions {
    std::optional<layout::Item> besidePreview;
    std::optional<layout::Item> underPreview;
    // To the right of everything, beyond the end of the separator, where narrowing the dialog cuts it off.
    std::optional<layout::Item> sidePanel;
    // In the place of the shared button, which is then hidden.
    std::optional<layout::Item> keyframesButton;
    // Below Help.
    std::vector<layout::Item> moreButtons;
    // Of shared controls, by id.
    std::map<int, std::string> captions;
    std::vector<int> hidden;
};

// `settings` on the left, then the preview and its buttons, and the keyframe panel under them all. Settings look best
// when they are no taller than the preview; they are given the width that they need, and at least 268 pixels.
DialogTemplate EffectDialog(std::string caption, layout::Item settings, FrameOptions options = {});

// Bare sliders. One that is longer than 300 pixels is drawn as a scale, like the timeline.
layout::Item Track(int id);
layout::Item VerticalTrack(int id, int height);
// Room for a signed number of three digits.
layout::Item Readout(int id);

// A slider with what stands around it. Texts that are empty and have no id are left out.
struct SliderRow {
    std::string label;
    int slider = IDC_STATIC;
    int readout = IDC_STATIC;
    std::string unit;
    std::string low;  // under its ends
    std::string high;
    // For texts that the dialog changes, hides or disables.
    int labelId = IDC_STATIC;
    int unitId = IDC_STATIC;
    int lowId = IDC_STATIC;
    int highId = IDC_STATIC;
    std::optional<COLORREF> color;  // of label, readout and unit
};

// Each slider on a line of its own, under its label and readout.
layout::Item Sliders(const std::vector<SliderRow>& rows);
// For crowded dialogs: label, slider and readout on one line.
layout::Item CompactSliders(const std::vector<SliderRow>& rows);

layout::Item Swatch(int id);
// The button of an eyedropper, with its swatch.
layout::Item PickedColor(int buttonId, std::string caption, int swatchId);
layout::Item SpinEdit(int editId, int spinId);
// Where a file slot names its file: alone, and after the button that chooses it.
layout::Item FileLabel(int id);
layout::Item FileChoice(int buttonId, std::string caption, int labelId);

// What fills the frame around a distorted picture: one other thing, or the colour of the swatch.
layout::Item OutsideEdgeChoices(layout::Item otherRadio, int solidColorId, int swatchId);

// Cancel and OK, for the small dialogs.
layout::Item OkCancelRow();

}  // namespace lumox::fx
