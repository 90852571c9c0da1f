/*
 * Builds a dialog with one slider, and a table of strings for effects that have a single value.
 * The dialog starts with the texts of Solarize.
 */
#include "resources/fxpanel/single_value_effect.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_SINGLE_VALUE, [] {
    // The label and both end captions have ids, so that code holding the dialog can give them
    // other texts, such as those in the table below.
    const SliderRow value{
        .label = "Level:",
        .slider = IDC_SINGLE_VALUE,
        .readout = IDC_SINGLE_VALUE_READOUT,
        .low = "min",
        .high = "max",
        .labelId = IDC_SINGLE_VALUE_LABEL,
        .lowId = IDC_SINGLE_VALUE_LOW,
        .highId = IDC_SINGLE_VALUE_HIGH,
    };
    return EffectDialog("Solarize", Sliders({value}));
});

const StringResource kStrings(kModule, "single value", [] {
    return StringTable{
        {IDS_SHARPEN, "Sharpen"},      {IDS_SMOOTHEN, "Smoothen"},     {IDS_BINARY_COLOR, "Binary Color"},
        {IDS_SOLARIZE, "Solarize"},    {IDS_THRESHOLD, "Threshold:"},  {IDS_ALL_WHITE, "all white"},
        {IDS_ALL_BLACK, "all black"},  {IDS_SOLARIZE_LEVEL, "Level:"}, {IDS_CRYSTALLIZE, "Crystallize"},
        {IDS_CELL_SIZE, "Cell Size:"}, {IDS_LEVEL, "Level:"},
    };
});

}  // namespace
}  // namespace lumox::fx
