// The template and the menu of "Video Screen Animation".
#include "platform/ui/resources.h"
#include "resources/pathanim/module.h"
#include "resources/pathanim/path_ids.h"
#include "resources/pathanim/path_layout.h"
#include "resources/pathanim/screen_ids.h"

namespace lumox::anim {
namespace {

using namespace layout;

// An edit, for values the user may type; Readout is the counterpart for values that are merely
// shown.
Item Coordinate(int id) {
    return Edit(id).Width(48);
}

// A label, so the user cannot type into it. It reads "0" until the dialog sets a text, and the
// right alignment keeps the digits of changing numbers in place.
Item Readout(int id) {
    return Label(id, "0").Width(40).RightAligned().Sunken();
}

// clang-format off
Item Buttons() {
    // The stretches divide the column into groups and share out the spare height. As in the cel
    // dialog, OK is not the default button, because Enter belongs to the hidden one in PathPanel.
    return Column({
        Button(IDOK, "&OK"),
        Button(IDCANCEL, "&Cancel"),
        Button(IDC_SCREEN_HELP, "&Help"),
        Stretch(),
        Button(IDC_EDIT_CURVE, "Edi&t Curve"),
        Button(IDC_FIT_TO_SCREEN, "&Fit to Screen"),
        Button(IDC_NO_MOTION, "&No Motion"),
        Stretch(),
        Button(IDC_SHOW_EFFECT, "Show &Effect"),
        Button(IDC_SCREEN_QUICK_PLAY, "&Quick Play..."),
        Stretch(),
        Button(IDC_MORE, "&More>>"),
    }).Gap(4);
}

Item NodeControls() {
    // Goes below the editing area as the `below` part, so it has to fit within that area's width.
    return Column({
        Row({
            Label("Node"), Readout(IDC_SCREEN_NODE_NUMBER),
            Space(), Label("x:"), Coordinate(IDC_SCREEN_NODE_X),
            Space(), Label("y:"), Coordinate(IDC_SCREEN_NODE_Y),
        }),
        Row({CheckBox(IDC_SNAP_CORNER, "Snap Corner"), Space(), CheckBox(IDC_MOVIE_QUALITY, "Movie Quality")}),
    });
}

// For a box. Nothing shows them.
Item FaceControls() {
    // Hidden here already, so MorePanel can stack it with the thumbnail. MorePanel also sets its
    // width to 162, the width of the thumbnail's frame.
    return Column({
        ComboBox(IDC_FACE_VALUE, {"Rotate-X axis( degree )", "Rotate-Y axis( degree )", "Rotate-Z axis( degree )",
                                  "Scale in X ( % )", "Scale in Y ( % )", "Scale in Z ( % )", "Resize ( % )"}),
        Slider(IDC_FACE_SLIDER, 0, 100),
    }).Hidden();
}

Item MorePanel() {
    // The corners are listed by side, upper left, lower left, upper right, lower right, and not
    // clockwise; each row has x before y. In the rotation grid, the Space() in the last row fills
    // the first column, which lines the total up under the other two readouts.
    return Column({
        Row({
            Stack({Frame(IDC_THUMBNAIL, {162, 122}), FaceControls().Width(162)}),
            Group("Cursor at (x,y)", Grid({
                {Label("x:"), Readout(IDC_MOUSE_X)},
                {Label("y:"), Readout(IDC_MOUSE_Y)},
            })).Grow(),
        }),
        Group("Corners", Grid({
            {Label("Upper left corner:").Grow(), Coordinate(IDC_UPPER_LEFT_X), Coordinate(IDC_UPPER_LEFT_Y)},
            {Label("Lower left corner:"), Coordinate(IDC_LOWER_LEFT_X), Coordinate(IDC_LOWER_LEFT_Y)},
            {Label("Upper right corner:"), Coordinate(IDC_UPPER_RIGHT_X), Coordinate(IDC_UPPER_RIGHT_Y)},
            {Label("Lower right corner:"), Coordinate(IDC_LOWER_RIGHT_X), Coordinate(IDC_LOWER_RIGHT_Y)},
        })),
        Row({
            Label("Resize Corners").Grow(),
            ComboBox(IDC_RESIZE_CORNERS, {"20 %", "25 %", "30 %", "40 %", "50 %", "75%", "100 %", "200 %"}).Width(102),
        }),
        Group("Rotation", Grid({
            {Label("Degrees"), Slider(IDC_DEGREES_SLIDER, 0, 100).Grow(), Readout(IDC_DEGREES)},
            {Label("Turns"), Slider(IDC_TURNS_SLIDER, 0, 100), Readout(IDC_TURNS)},
            {Space(), Label("Total:").RightAligned(), Readout(IDC_TOTAL_DEGREES)},
        })).Grow(),
    });
}

std::vector<MenuItem> Menu() {
    // The curve and the 320x240 window start checked, whereas "Show Clip" starts unchecked.
    // Saving, preferences and the gravity path use the ids shared with the cel dialog; loading,
    // flipping and reversing have their own here. "Option" is written out instead of built with
    // Submenu because it also sets .atRight.
    return {
        Submenu("&Path", {
            {"&Load Path...", ID_SCREEN_LOAD_PATH},
            {"&Save Path...", ID_SAVE_PATH},
            {"&Preference...", ID_PREFERENCE},
            MenuSeparator(),
            {"&Generate Gravity Path...", ID_GRAVITY_PATH},
            MenuSeparator(),
            {"Flip Path &Horizontally", ID_SCREEN_FLIP_HORIZONTALLY},
            {"Flip Path &Vertically", ID_SCREEN_FLIP_VERTICALLY},
            {"&Reverse Path", ID_SCREEN_REVERSE_PATH},
        }),
        Submenu("&View", {
            {.text = "&Show Curve", .id = ID_SCREEN_SHOW_CURVE, .checked = true},
            {"S&how Clip", ID_SHOW_CLIP},
            Submenu("&Window Size", {
                {.text = "&320x240", .id = ID_SCREEN_NORMAL_SIZE, .checked = true},
                {"&Full Screen", ID_SCREEN_FULL_SCREEN},
            }),
        }),
        Submenu("&Edges", {{"&Lines", ID_LINES}, {"&Curve", ID_CURVE}}),
        {.text = "Opt&ion",
         .items = {{"&Rectangle", ID_RECTANGLE}, {"&Circle", ID_CIRCLE}, {"&Ellipse", ID_ELLIPSE}},
         .atRight = true},
    };
}

const DialogResource kScreenAnimation(kModule, IDD_SCREEN_ANIMATION, [] {
    // PathPanel comes first, with no dialog margin and no gap, so that it sits in the top left
    // corner as its layout expects. The edge line, which has an id of its own, and MorePanel
    // follow to its right, and the spaces around MorePanel stand in for the missing dialog margin.
    // Unlike the cel dialog, this one gives the key-frame icon an id.
    DialogTemplate dialog = Dialog("Video Screen Animation", Row({
        PathPanel({Buttons(), NodeControls(), IDC_SCREEN_KEY_SLIDER, IDC_SCREEN_KEY_ICON}),
        VerticalLine(IDC_PANEL_EDGE),
        Space(kDialogMargin),
        Column({Space(kDialogMargin), MorePanel().Grow(), Space(kDialogMargin)}).Gap(0),
        Space(kDialogMargin),
    }).Gap(0), 0);
    dialog.menu = Menu();
    return dialog;
});
// clang-format on

}  // namespace
}  // namespace lumox::anim
