/*
 * Builds the Title Generator dialog and its strings. EffectDialog receives the text and its look
 * as the main part, the motion styles for the place under the preview, and the text, border and
 * shadow groups as a side panel. Helpers build each part and hand it over by value, so the parts
 * share no state.
 */
#include "resources/fxpanel/title_generator.h"

#include <utility>

#include "resources/fxpanel/effect_layout.h"
#include "resources/fxpanel/picture_button.h"

namespace lumox::fx {
namespace {

using namespace layout;

// The edit and the column around it both grow, so spare height reaches the text and not the rows
// below. The buttons use the mnemonics L, V and F, while the dialog adds K and R; a new button
// needs a letter of its own.
Item TextAndLook() {
    return Column({
        Column({Label("Enter Text:"), MultiLineEdit(IDC_TITLE_TEXT, {268, 150}).Grow()}).Gap(3).Grow(),
        Row({Button(IDC_TITLE_LOAD, "&Load").Grow(), Button(IDC_TITLE_SAVE, "Sa&ve").Grow(),
             Button(IDC_TITLE_FONTS, " &Fonts...").Grow()}),
        Space(2),
        Grid({
            {Label("Alignment:"), ComboBox(IDC_TITLE_ALIGNMENT).Grow()},
            {Label("Color:"),
             Row({Swatch(IDC_TITLE_COLOR), Stretch(), CheckBox(IDC_TITLE_ANTIALIASED, "Antialiased")})},
        }),
    });
}

// Reserves the room of a picture button under the given id; no picture is set here.
Item StyleButton(int id) {
    return Placeholder(id, kPictureButtonSize);
}

// The six styles are split into two rows stacked in one place. The second row starts hidden, so
// the first four styles show at first.
Item Motion() {
    Item styles = Row({StyleButton(IDC_TITLE_ROLL), StyleButton(IDC_TITLE_CRAWL), StyleButton(IDC_TITLE_STILL),
                       StyleButton(IDC_TITLE_VANISH)});
    Item otherStyles = Row(
        {StyleButton(IDC_TITLE_CIRCLE), StyleButton(IDC_TITLE_PANEL), CheckBox(IDC_TITLE_OTHER_STYLE, "Other Style")});
    // The speeds run from slowest to fastest, so "Normal" is item 2 of 0 to 4.
    Item speed =
        Column({Label("Speed:"), ComboBox(IDC_TITLE_SPEED, {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"})});
    return Group("Motion", Row({Stack({std::move(styles).Gap(4), std::move(otherStyles).Gap(0).Hidden()}),
                                std::move(speed).Gap(3).Grow()}));
}

Item TextGroup() {
    Item sliders = CompactSliders({{"Transparency:", IDC_TITLE_TRANSPARENCY, IDC_TITLE_TRANSPARENCY_READOUT, "%"},
                                   {"Margin:", IDC_TITLE_MARGIN, IDC_TITLE_MARGIN_READOUT, "%"}});
    return Group("Text",
                 Column({std::move(sliders), Row({Radio(IDC_TITLE_MARGIN_H, "H"), Radio(IDC_TITLE_MARGIN_V, "V")})}));
}

// Puts a color row under a block of sliders. The border and shadow groups both use it, each with
// its own swatch id.
Item OverSwatch(Item sliders, int swatchId) {
    return Column({std::move(sliders), Row({Label("Color:"), Swatch(swatchId)})});
}

Item BorderGroup() {
    Item sliders = CompactSliders({{"Thickness:", IDC_TITLE_THICKNESS, IDC_TITLE_THICKNESS_READOUT},
                                   {"Softness:", IDC_TITLE_SOFTNESS, IDC_TITLE_SOFTNESS_READOUT}});
    return Group("Border", OverSwatch(std::move(sliders), IDC_TITLE_BORDER_COLOR));
}

// The group and the two offset labels have ids, so code can address these texts too; the
// transparency label has none.
Item ShadowGroup() {
    Item sliders = CompactSliders({
        {"Transparency:", IDC_TITLE_SHADOW_TRANSPARENCY, IDC_TITLE_SHADOW_TRANSPARENCY_READOUT},
        {.label = "Offset X:",
         .slider = IDC_TITLE_SHADOW_X,
         .readout = IDC_TITLE_SHADOW_X_READOUT,
         .labelId = IDC_TITLE_SHADOW_X_LABEL},
        {.label = "Offset Y:",
         .slider = IDC_TITLE_SHADOW_Y,
         .readout = IDC_TITLE_SHADOW_Y_READOUT,
         .labelId = IDC_TITLE_SHADOW_Y_LABEL},
    });
    return Group(IDC_TITLE_SHADOW_GROUP, "Shadow", OverSwatch(std::move(sliders), IDC_TITLE_SHADOW_COLOR));
}

const DialogResource kDialog(kModule, IDD_TITLE, [] {
    return EffectDialog("Title Generator", TextAndLook().Grow(),
                        {.underPreview = Motion(),
                         .sidePanel = Column({TextGroup(), BorderGroup(), ShadowGroup()}).Aligned(Align::Start),
                         .keyframesButton = Button(IDC_TITLE_KEYFRAMES, "&Keyframes>>"),
                         .moreButtons = {Button(IDC_TITLE_MARK_START, "Ma&rk Start")}});
});

// IDS_TITLE_CENTER and IDS_TITLE_MIDDLE hold the same word, one between Left and Right, the other
// between Top and Bottom. They need separate ids because each belongs to its own set of three.
const StringResource kStrings(kModule, "title", [] {
    return StringTable{
        {IDS_TITLE_OUTSIDE_CW, "OutSide, CW"},
        {IDS_TITLE_OUTSIDE_CCW, "Outside, CCW"},
        {IDS_TITLE_INSIDE_CW, "Inside, CW"},
        {IDS_TITLE_INSIDE_CCW, "Inside, CCW"},
        {IDS_TITLE_SAVE, "Save Title As Text File"},
        {IDS_TITLE_LOAD, "Load Text File As Title"},
        {IDS_TITLE_LEFT, "Left"},
        {IDS_TITLE_CENTER, "Center"},
        {IDS_TITLE_RIGHT, "Right"},
        {IDS_TITLE_TOP, "Top"},
        {IDS_TITLE_MIDDLE, "Center"},
        {IDS_TITLE_BOTTOM, "Bottom"},
        {IDS_TITLE_CANNOT_LOAD, "Unable to Read Text File"},
        {IDS_TITLE_CANNOT_SAVE, "Unable to Save Text File"},
    };
});

}  // namespace
}  // namespace lumox::fx
