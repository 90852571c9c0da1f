#include "resources/fxpanel/cut_out.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_CUT_OUT, [] {
    Item choice =
        Column({PickedColor(IDC_CUT_OUT_CHOOSE, "Pick Color", IDC_CUT_OUT_SWATCH), Label(IDC_CUT_OUT_FILE_NAME)});
    Item note = Label(IDC_CUT_OUT_NO_SETTINGS, "This effect has no settings.").Hidden().Aligned(Align::Center);
    return EffectDialog("Cut Out", Stack({choice, note}).Grow());
});

const StringResource kStrings(kModule, "cut out", [] {
    return StringTable{
        {IDS_PICK_THREE_D_MASK, "Pick Three-D Effect Mask"},
        {IDS_PICK_CUT_OUT_MASK, "Pick Cut-out Mask"},
        {IDS_COLOR_TO_GRAY, "Color To Gray"},
        {IDS_INVERT, "Invert"},
        {IDS_OLD_MOVIE, "Old Movie"},
        {IDS_CUT_OUT, "Cut Out"},
        {IDS_THREE_D_EFFECT, "Three-D Effect"},
        {IDS_TINT, "Tint"},
        {IDS_CUT_OUT_FILE, "File..."},
        {IDS_CUT_OUT_PICK_COLOR, "Pick Color"},
    };
});

}  // namespace
}  // namespace lumox::fx
