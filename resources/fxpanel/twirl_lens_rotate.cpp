/*
 * Builds the Twirl/Lens/Rotate dialog: lens type, lens shape and rotation in the main column, and
 * the treatment of the outside edge under the preview. The rotation rows come from
 * TurnsAndAngleRows, with ids from kTwirlRotation.
 */
#include "resources/fxpanel/twirl_lens_rotate.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// Circular lenses fill the left column and pinches the right. The Space in the last row holds the
// left cell, without which "Rectangular Pinch" would move under the lenses.
Item LensType() {
    return Group(
        IDC_TWIRL_LENS_GROUP, "Lens Type",
        Grid({
            {Radio(IDC_TWIRL_CUSTOM_LENS, "Circular Lens Custom Size"), Radio(IDC_TWIRL_CUSTOM_PINCH, "Custom Pinch")},
            {Radio(IDC_TWIRL_FITTED_LENS, "Circular Lens Fit to Frame"), Radio(IDC_TWIRL_PINCH, "Pinch")},
            {Space(), Radio(IDC_TWIRL_RECTANGULAR_PINCH, "Rectangular Pinch")},
        }));
}

// The outer captions have equal widths of 56, so "none" stays centered between them. The Space
// before the captions puts them in the track's column, not under the labels.
Item LensShape() {
    Item captions =
        Row({Label("concave").Width(56), Label("none").Centered().Grow(), Label("convex").RightAligned().Width(56)});
    return Group("Lens Effect",
                 Grid({
                          {Label("strength:"), Track(IDC_TWIRL_STRENGTH).Grow(), Readout(IDC_TWIRL_STRENGTH_READOUT)},
                          {Space(), captions},
                          {Label(IDC_TWIRL_DISTANCE_LABEL, "distance:"), Track(IDC_TWIRL_DISTANCE),
                           Readout(IDC_TWIRL_DISTANCE_READOUT)},
                      })
                     .Gap(4));
}

const DialogResource kDialog(kModule, IDD_TWIRL, [] {
    Item rotation = TurnsAndAngleRows(kTwirlRotation, CheckBox(IDC_TWIRL_TWIRL, "Twirl"));
    Item edge = OutsideEdgeChoices(Radio(IDC_TWIRL_MIRRORED_TILES, "Use Mirrored Tiles"), IDC_TWIRL_SOLID_COLOR,
                                   IDC_TWIRL_SWATCH);
    return EffectDialog("Twirl/Lens/Rotate",
                        Column({LensType(), LensShape(), Group(IDC_TWIRL_ROTATION_GROUP, "Rotation/Twirl", rotation)}),
                        {.underPreview = Group(IDC_TWIRL_EDGE_GROUP, "Outside Edge", edge)});
});

}  // namespace
}  // namespace lumox::fx
