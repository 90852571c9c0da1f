/*
 * Describes the Channel Map dialog, a grid with one input box for each of the three colour
 * channels.
 */
#include "resources/fxpanel/channel_map.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// Each box offers the same four choices, so one input can feed several channels.
Item Input(int id) {
    return ComboBox(id, {"Red", "Green", "Blue", "None"}).Grow();
}

const DialogResource kDialog(kModule, IDD_CHANNEL_MAP, [] {
    Item inputs = Grid({
        {Input(IDC_MAP_TO_RED), Label("To Red Channel")},
        {Input(IDC_MAP_TO_GREEN), Label("To Green Channel")},
        {Input(IDC_MAP_TO_BLUE), Label("To Blue Channel")},
    });
    return EffectDialog("Channel Map", Group("Select Input for Each Channel", inputs));
});

}  // namespace
}  // namespace lumox::fx
