/*
 * Lays out the Star Highlight dialog as four sliders in the frame that EffectDialog supplies.
 */
#include "resources/fxpanel/star_highlight.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_STAR_HIGHLIGHT, [] {
    // Short rows are positional: label, slider, readout. The angle names its members, so that it
    // can set `unitId` without filling the places for the end captions and the label's id.
    Item sliders = Sliders({
        {"intensity:", IDC_STAR_HIGHLIGHT_INTENSITY, IDC_STAR_HIGHLIGHT_INTENSITY_READOUT},
        {"number of arms:", IDC_STAR_HIGHLIGHT_ARMS, IDC_STAR_HIGHLIGHT_ARMS_READOUT},
        {.label = "angle of rotation:",
         .slider = IDC_STAR_HIGHLIGHT_ANGLE,
         .readout = IDC_STAR_HIGHLIGHT_ANGLE_READOUT,
         .unit = "°",
         .unitId = IDC_STAR_HIGHLIGHT_ANGLE_UNIT},
        {"thickness of arm:", IDC_STAR_HIGHLIGHT_THICKNESS, IDC_STAR_HIGHLIGHT_THICKNESS_READOUT},
    });
    return EffectDialog("Star Highlight", sliders);
});

}  // namespace
}  // namespace lumox::fx
