/*
 * Describes two dialogs and their strings: the main one picks a trail style and its decay, and the
 * small one holds a single option. Texts that depend on the style are in the string table, not in
 * the templates.
 */
#include "resources/fxpanel/trailing_effect.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_TRAILING_EFFECT, [] {
    Item style = Row({Label("Trail Style:"), ComboBox(IDC_TRAIL_STYLE, {"No Trail", "Defocus"}).Grow(),
                      Button(IDC_TRAIL_OPTIONS, "Options...")});
    // The label has no text yet, so its size is fixed to leave room for a description.
    Item description = Group("Description:", Label(IDC_TRAIL_DESCRIPTION).Sized({240, 48}));
    Item decay = Sliders({{"Decay:", IDC_TRAIL_DECAY, IDC_TRAIL_DECAY_READOUT, "%", "min", "max"}});
    // The three hidden controls come from EffectDialog's frame; nothing in this column creates
    // them.
    return EffectDialog("Trailing Effect", Column({style, description, decay}).Gap(14),
                        {.hidden = {IDC_SHOW_EFFECT, IDC_QUICK_PLAY, IDC_KEYFRAMES}});
});

const DialogResource kOption(kModule, IDD_TRAILING_OPTION, [] {
    // The row has a label id but no label text, so one template can serve different options, such
    // as "Defocusing strength:" or "Hue variation rate:".
    const SliderRow strength{
        .slider = IDC_TRAIL_OPTION, .readout = IDC_TRAIL_OPTION_READOUT, .labelId = IDC_TRAIL_OPTION_LABEL};
    return Dialog("Trailing Option", Column({Sliders({strength}), OkCancelRow()}).Gap(16).Width(280));
});

const StringResource kStrings(kModule, "trailing effect", [] {
    return StringTable{
        {IDS_DEFOCUS_OPTIONS, "Defocus Trailing Options"},
        {IDS_RAINBOW_OPTIONS, "Rainbow Trailing Options"},
        {IDS_DEFOCUSING_STRENGTH, "Defocusing strength:"},
        {IDS_HUE_VARIATION_RATE, "Hue variation rate:"},
        {IDS_ABOUT_SWEEP, "Generate sweeping, wind-like fading trailing effects"},
        {IDS_ABOUT_DEFOCUS, "Generate fading/blurring trailing edge effects"},
        {IDS_ABOUT_RAINBOW, "Generate fading trailing edge effects which cycle through the color spectrum "},
    };
});

}  // namespace
}  // namespace lumox::fx
