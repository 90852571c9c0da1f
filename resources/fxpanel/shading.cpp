/*
 * Builds a dialog in two parts and registers it with the title of a file picker. The basic
 * settings form the main column, while the advanced ones go to a side panel, and an extra button
 * is added for them.
 */
#include "resources/fxpanel/shading.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

Item BasicSettings() {
    Item light = Sliders({
        {"Shading Brightness:", IDC_SHADING_BRIGHTNESS, IDC_SHADING_BRIGHTNESS_READOUT},
        {"Distance", IDC_SHADING_DISTANCE, IDC_SHADING_DISTANCE_READOUT},
        {"Surface Depth:", IDC_SHADING_DEPTH, IDC_SHADING_DEPTH_READOUT},
    });
    // The mask can come from the clip itself or from a file, so the checkbox stands with the file
    // button and the file's name.
    Item shape = Column({CheckBox(IDC_SHADING_SHAPE_FROM_CLIP, "Use Original Clip"),
                         FileChoice(IDC_SHADING_MASK, "File ...", IDC_SHADING_MASK_NAME)});
    return Column({light, Group("Surface Shape", shape)}).Gap(14);
}

// There are two separate pairs of radio buttons here, one for the kind of light and one for the
// source of the surface colour. Each pair sits in a group of its own.
Item AdvancedSettings() {
    Item source = Row({Radio(IDC_SHADING_PARALLEL, "Parallel"), Radio(IDC_SHADING_POINT, "Point"), Stretch(),
                       Swatch(IDC_SHADING_LIGHT_SWATCH)});
    // The slider grows to fill the row, which leaves the swatch at the right edge.
    Item ambient = Row({CompactSliders({{"Intensity:", IDC_SHADING_AMBIENT, IDC_SHADING_AMBIENT_READOUT}}).Grow(),
                        Swatch(IDC_SHADING_AMBIENT_SWATCH)});
    Item surface = Column({
        CompactSliders({
            {"Reflection Level:", IDC_SHADING_REFLECTION, IDC_SHADING_REFLECTION_READOUT},
            {"Glossiness:", IDC_SHADING_GLOSSINESS, IDC_SHADING_GLOSSINESS_READOUT},
        }),
        Radio(IDC_SHADING_COLOR_FROM_CLIP, "Use Original Clip"),
        Row({Radio(IDC_SHADING_SOLID_COLOR, "Use Solid Color"), Stretch(), Swatch(IDC_SHADING_SURFACE_SWATCH)}),
    });
    return Column({Group("Light Source", source), Group("Ambient Light", ambient), Group("Surface", surface)});
}

const DialogResource kDialog(kModule, IDD_SHADING, [] {
    return EffectDialog(
        "Shading", BasicSettings(),
        {.sidePanel = AdvancedSettings(), .moreButtons = {Button(IDC_SHADING_ADVANCED, "Ad&vanced>>")}});
});

const StringResource kStrings(kModule, "shading", [] {
    return StringTable{{IDS_PICK_SHADING_MASK, "Pick Shading Effect Surface Shape Mask"}};
});

}  // namespace
}  // namespace lumox::fx
