#include "resources/fxpanel/color_filter.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

Item Filter(int id, const char* name) {
    return Row({Space(), Placeholder(id, {36, 24}), Label(name)}).Gap(8).Grow();
}

const DialogResource kDialog(kModule, IDD_COLOR_FILTER, [] {
    Item filters = Grid({
        {Filter(IDC_FILTER_RED, "Red"), Filter(IDC_FILTER_YELLOW, "Yellow")},
        {Filter(IDC_FILTER_GREEN, "Green"), Filter(IDC_FILTER_MAGENTA, "Magenta")},
        {Filter(IDC_FILTER_BLUE, "Blue"), Filter(IDC_FILTER_CYAN, "Cyan")},
    });
    return EffectDialog("Color Filter", Group("Filter Color", Column({Space(), std::move(filters).Gap(14), Space()})));
});

}  // namespace
}  // namespace lumox::fx
