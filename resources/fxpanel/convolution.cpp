#include "resources/fxpanel/convolution.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

Item Kernel() {
    std::vector<std::vector<Item>> rows(kKernelSide);
    for (int index = 0; index < kKernelSide * kKernelSide; ++index) {
        rows[index / kKernelSide].push_back(
            Edit(IDC_CONVOLUTION_FIRST_COEFFICIENT + index).Centered().Width(44).Grow());
    }
    return Grid(std::move(rows)).Gap(4);
}

// Leaving the offset sets the scale afresh, so the scale comes after it: a typed one then survives the Tab key.
const DialogResource kDialog(kModule, IDD_CONVOLUTION, [] {
    Item settings = Column({
        Group("Kernel", Kernel()),
        Row({Label("Offset:"), Edit(IDC_CONVOLUTION_OFFSET).Width(56), Stretch(), Label("Scale:"),
             Edit(IDC_CONVOLUTION_SCALE).Width(56)}),
        Row({Stretch(), Button(IDC_CONVOLUTION_RESET, "Reset")}),
    });
    return EffectDialog("Convolution", settings);
});

}  // namespace
}  // namespace lumox::fx
