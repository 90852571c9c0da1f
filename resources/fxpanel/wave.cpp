/*
 * Builds the Wave dialog from three parts: parameters for one direction, the wave form, and
 * strength, predictability and edge choices under the preview. The keyframe controls belong to the
 * frame that EffectDialog makes; this dialog only replaces their captions.
 */
#include "resources/fxpanel/wave.h"

#include <utility>

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// The labels have one width, so that the sliders line up across the separators.
Item ParameterRow(std::string label, int slider, int readout) {
    // The label and the readout keep their widths and the track takes what is left, so every row
    // has its slider in the same place.
    return Row({Label(std::move(label)).RightAligned().Width(104), Track(slider).Grow(), Readout(readout)});
}

// The line grows to fill the row after its title, and has an id like the other controls of the
// direction.
Item RangeHeading(std::string title, int lineId) {
    return Row({Label(std::move(title)), HorizontalLine(lineId).Grow()});
}

// One set of sliders serves both directions. The title matches the first item of the direction
// list, and the group has an id so that code can change the title with the choice.
Item DirectionParameters() {
    return Group(IDC_WAVE_DIRECTION_GROUP, "Horizontal",
                 Column({
                     ParameterRow("number of waves", IDC_WAVE_COUNT, IDC_WAVE_COUNT_READOUT),
                     RangeHeading("Intensity", IDC_WAVE_INTENSITY_LINE),
                     ParameterRow("max:", IDC_WAVE_MAX_INTENSITY, IDC_WAVE_MAX_INTENSITY_READOUT),
                     ParameterRow("min:", IDC_WAVE_MIN_INTENSITY, IDC_WAVE_MIN_INTENSITY_READOUT),
                     RangeHeading("Wavelength", IDC_WAVE_LENGTH_LINE),
                     ParameterRow("max:", IDC_WAVE_MAX_LENGTH, IDC_WAVE_MAX_LENGTH_READOUT),
                     ParameterRow("min:", IDC_WAVE_MIN_LENGTH, IDC_WAVE_MIN_LENGTH_READOUT),
                     HorizontalLine(IDC_WAVE_SPEED_LINE),
                     ParameterRow("speed:", IDC_WAVE_SPEED, IDC_WAVE_SPEED_READOUT),
                 }));
}

Item Settings() {
    Item direction =
        Row({Label("Parameters For Direction:"), ComboBox(IDC_WAVE_DIRECTION, {"Horizontal", "Vertical"}).Grow()});
    // The three choices all grow, so they spread over the width of the group.
    Item form = Row({Radio(IDC_WAVE_SINE, "Sine").Grow(), Radio(IDC_WAVE_SQUARE, "Square").Grow(),
                     Radio(IDC_WAVE_TRIANGLE, "Triangle").Grow()});
    return Column({direction, DirectionParameters(), Group("Wave Form:", form)});
}

// The strength slider spans the whole width, and the two groups below it share that width, as both
// grow.
Item UnderPreview() {
    Item predictability = Column({Radio(IDC_WAVE_MORE_PREDICTABLE, "More"), Radio(IDC_WAVE_LESS_PREDICTABLE, "Less")});
    Item edge =
        OutsideEdgeChoices(Radio(IDC_WAVE_MIRRORED_TILES, "Use Mirrored Tiles"), IDC_WAVE_SOLID_COLOR, IDC_WAVE_SWATCH);
    return Column({CompactSliders({{"Effect Strength:", IDC_WAVE_STRENGTH, IDC_WAVE_STRENGTH_READOUT, "%"}}),
                   Row({Group("Predictability", predictability).Grow(), Group("Outside the Edge", edge).Grow()})});
}

const DialogResource kDialog(kModule, IDD_WAVE, [] {
    // Captions are matched to controls by id, not by place. Their mnemonics are A, D, C, P, T and
    // K, and a changed caption should not repeat one of them.
    return EffectDialog("Wave", Settings(),
                        {.underPreview = UnderPreview(),
                         .captions = {{IDC_ADD_KEYFRAME, "&Add"},
                                      {IDC_DELETE_KEYFRAME, "&Delete"},
                                      {IDC_COPY_SETTINGS, "&Copy Setting"},
                                      {IDC_PASTE_SETTINGS, "&Paste Setting"},
                                      {IDC_INTERPOLATION, "Op&tion..."},
                                      {IDC_KEYFRAMES, "&Key Frame"}}});
});

}  // namespace
}  // namespace lumox::fx
