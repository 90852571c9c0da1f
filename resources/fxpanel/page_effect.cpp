/*
 * Builds a large effect dialog from small functions that each return one part of the layout, and
 * registers the strings that go with it. The template puts the main settings in a column, the
 * split choices under the preview and the light and profile settings in a side panel. The backside
 * and the border share one layout function, which is given a different set of ids for each.
 */
#include "resources/fxpanel/page_effect.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// Radius and Phase have label ids, so their captions can be changed at run time; the string table
// holds both "Radius:" and "Size:". Angle has no label id and keeps its caption.
Item Turn() {
    Item effect = Row({Label("Page Effect:"), ComboBox(IDC_PAGE_EFFECT, {"Page Flip", "Page Roll "}).Grow()});
    Item sliders = CompactSliders({
        {.label = "Angle:", .slider = IDC_PAGE_ANGLE, .readout = IDC_PAGE_ANGLE_READOUT, .unit = "°"},
        {.label = "Radius:",
         .slider = IDC_PAGE_RADIUS,
         .readout = IDC_PAGE_RADIUS_READOUT,
         .labelId = IDC_PAGE_RADIUS_LABEL},
        {.label = "Phase:",
         .slider = IDC_PAGE_PHASE,
         .readout = IDC_PAGE_PHASE_READOUT,
         .labelId = IDC_PAGE_PHASE_LABEL},
    });
    return Column({std::move(effect), std::move(sliders)}).Gap(8);
}

// Lays out the controls for either set of ids. It leaves out pickerTitle, which names a string and
// not a control.
Item Surface(const PageSurfaceIds& ids, std::vector<std::string> sources) {
    return Column({Row({ComboBox(ids.source, std::move(sources)).Width(116).Grow(),
                        Button(ids.button, "Pick Color").Width(88), Swatch(ids.swatch)}),
                   Row({FileLabel(ids.fileName).Grow()})});
}

Item Border() {
    // Two labels in place of one, each with its own id, set closer together than the other parts
    // of the row.
    Item caption = Row({Label(IDC_PAGE_BORDER_LABEL, "Border"), Label(IDC_PAGE_THICKNESS_LABEL, "Thickness:")}).Gap(2);
    Item thickness = Row({std::move(caption), Track(IDC_PAGE_THICKNESS).Grow(), Readout(IDC_PAGE_THICKNESS_READOUT)});
    return Group("Border", Column({Surface(kPageBorder, {"Color", "Selected Clip"}), std::move(thickness)}));
}

// The pattern list is created without entries, so it has to be filled at run time. Its width is
// stated here for that reason.
Item Split() {
    Item split = ComboBox(IDC_PAGE_SPLIT, {"No Split", "2 Row", "3 Row", "4 Row", "2 Column", "3 Column", "4 Column",
                                           "2 x 2", "3 x 3", "4 x 4"});
    return Grid({
        {Label(IDC_PAGE_SPLIT_LABEL, "Split Page:"), std::move(split).Grow()},
        {Label(IDC_PAGE_PATTERN_LABEL, "Flip Pattern:"), ComboBox(IDC_PAGE_PATTERN).Width(120).Grow()},
    });
}

// The line at the left divides this panel from the rest of the dialog.
Item Advanced() {
    Item profile = Column({Row({Label("Border Profile:"), Stretch(), CheckBox(IDC_PAGE_PROFILE_SMOOTH, "Curve")}),
                           Frame(IDC_PAGE_PROFILE, {200, 200})});
    Item sliders = Sliders({
        {.label = "Light Intensity:", .slider = IDC_PAGE_LIGHT, .readout = IDC_PAGE_LIGHT_READOUT},
        {.label = "Transparency:", .slider = IDC_PAGE_TRANSPARENCY, .readout = IDC_PAGE_TRANSPARENCY_READOUT},
    });
    return Row({VerticalLine(), Column({std::move(profile), std::move(sliders)}).Gap(10)})
        .Gap(12)
        .Aligned(Align::Start);
}

const DialogResource kDialog(kModule, IDD_PAGE, [] {
    Item backside = Group("Page Backside", Surface(kPageBackside, {"Color ", "Selected Clip ", "Current Clip"}));
    return EffectDialog(
        "Page Effect", Column({Turn(), std::move(backside), Border()}).Gap(10),
        {.underPreview = Split(), .sidePanel = Advanced(), .moreButtons = {Button(IDC_PAGE_ADVANCED, "Ad&vanced>>")}});
});

const StringResource kStrings(kModule, "page effect", [] {
    return StringTable{
        {IDS_PAGE_RADIUS, "Radius:"},
        {IDS_PAGE_SIZE, "Size:"},
        {IDS_PAGE_PICK_BACKSIDE, "Pick Page Effect Backside Image"},
        {IDS_PAGE_PICK_COLOR, "Pick Color"},
        {IDS_PAGE_FILE, "File..."},
        {IDS_PAGE_GRADIENT, "Gradient..."},
        {IDS_PAGE_PICK_BORDER, "Pick Page Effect Border Image"},
        {IDS_PAGE_REPEAT, "Repeat"},
        {IDS_PAGE_H_MIRROR, "H mirror"},
        {IDS_PAGE_V_MIRROR, "V mirror"},
        {IDS_PAGE_HV_MIRROR, "H&V mirror"},
    };
});

}  // namespace
}  // namespace lumox::fx
