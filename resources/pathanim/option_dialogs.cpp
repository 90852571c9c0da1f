/*
 * Builds six small dialogs for the path editors: two for node styles and one each for path
 * preferences, quick play, face clips and gravity paths. Each passes its content to OptionDialog,
 * which appends the row with OK and Cancel, so the lambdas contain nothing but their own controls.
 * Just the layout is given here; no radio button or check box is preset.
 */
#include <string>
#include <utility>

#include "platform/ui/resources.h"
#include "resources/pathanim/module.h"
#include "resources/pathanim/option_ids.h"

namespace lumox::anim {
namespace {

using namespace layout;

constexpr int kNumberWidth = 56;
constexpr Size kFacePreview{120, 90};

// Both arguments are moved into the template. The stretch pushes the buttons to the right, and OK
// is the default, so Enter accepts the dialog.
DialogTemplate OptionDialog(std::string caption, Item content) {
    return Dialog(std::move(caption),
                  Column({std::move(content), Space(2),
                          Row({Stretch(), Button(IDOK, "OK").Default(), Button(IDCANCEL, "Cancel")})}));
}

Item Number(int id) {
    return Edit(id).Width(kNumberWidth);
}

// clang-format off
const DialogResource kNodeStyle(kModule, IDD_NODE_STYLE, [] {
    // Changing a curve to a line is a push button rather than a fourth radio button, so it is an
    // action and not a style that stays selected.
    return OptionDialog("Node Style", Column({
        Group("Node Style", Column({
            Radio(IDC_NODE_STYLE_CORNER, "Curve corner"),
            Radio(IDC_NODE_STYLE_SMOOTH, "Smooth curve"),
            Radio(IDC_NODE_STYLE_SYMMETRIC, "Symmetric curve"),
            Button(IDC_NODE_STYLE_LINE, "Change curve to line"),
        })),
        CheckBox(IDC_NODE_STYLE_ALL, "Apply to all nodes"),
    }).Width(220));
});

const DialogResource kCurveNodeStyle(kModule, IDD_CURVE_NODE_STYLE, [] {
    // The styles run in the opposite order to those of the Node Style dialog and have other ids,
    // so a position or an id from one dialog does not carry over to the other. "S&mooth" takes M
    // because "&Symmetric" already uses S.
    return OptionDialog("Curve-based Node Style", Column({
        Group("Style", Column({
            Radio(IDC_CURVE_STYLE_SYMMETRIC, "&Symmetric"),
            Radio(IDC_CURVE_STYLE_SMOOTH, "S&mooth"),
            Radio(IDC_CURVE_STYLE_CORNER, "&Curve corner"),
        })),
        CheckBox(IDC_CURVE_STYLE_ALL, "Apply to All Corners"),
    }).Width(260));
});

const DialogResource kPathPreference(kModule, IDD_PATH_PREFERENCE, [] {
    // The default node style group lies in the same place as the vector options and starts hidden,
    // so only the first group is seen. Its radio buttons exist all the same and keep their ids.
    return OptionDialog("Path Preference", Stack({
        Group("Draw Control Vector Option", Column({
            Radio(IDC_DRAW_ALL_VECTORS, "Draw all control vectors on curve"),
            Radio(IDC_DRAW_SELECTED_VECTORS, "Draw control vectors at selected node"),
            Radio(IDC_DRAW_NO_VECTORS, "Do not draw control vectors"),
            Radio(IDC_DRAW_END_NODES, "Draw only head and tail nodes"),
            Radio(IDC_DRAW_NO_NODES, "Do not draw node"),
        })),
        Group("Default Node Style", Column({
            Radio(IDC_DEFAULT_LINE, "Line Segments"),
            Radio(IDC_DEFAULT_CORNER, "Cornered Curve"),
            Radio(IDC_DEFAULT_SMOOTH, "Smooth Curve"),
            Radio(IDC_DEFAULT_SYMMETRIC, "Symmetric Curve"),
        })).Hidden(),
    }));
});

const DialogResource kQuickPlayOption(kModule, IDD_QUICK_PLAY_OPTION, [] {
    // The zero gap sets the spin control directly against its edit, so that the two look like one
    // field.
    return OptionDialog("Quick Play Option", Row({
        Label("Quick Play Steps:"),
        Stretch(),
        Row({Number(IDC_QUICK_PLAY_STEPS), Spin(IDC_QUICK_PLAY_STEPS_SPIN)}).Gap(0),
    }).Width(220));
});

const DialogResource kAssignFaceClip(kModule, IDD_ASSIGN_FACE_CLIP, [] {
    // The second button is "S&elect" so that Alt+E reaches it, while Alt+S reaches the first; the
    // same letter on both would be ambiguous.
    return OptionDialog("Assign Face Clip", Row({
        Column({Label("Top/Bottom Face:"), Frame(IDC_TOP_FACE_PREVIEW, kFacePreview),
                Button(IDC_TOP_FACE_SELECT, "&Select")}),
        Column({Label("Left/Right Face:"), Frame(IDC_SIDE_FACE_PREVIEW, kFacePreview),
                Button(IDC_SIDE_FACE_SELECT, "S&elect")}),
    }).Gap(16));
});

const DialogResource kGravityPath(kModule, IDD_GRAVITY_PATH, [] {
    // Each area row holds two label and number pairs: left and top describe one corner of the
    // rectangle, right and bottom the opposite one.
    return OptionDialog("Gravity Path Generator", Row({
        Group("Motion", Column({
            Grid({
                {Label("Bounces:"), Number(IDC_GRAVITY_BOUNCES)},
                {Label("Damping factor:"), Number(IDC_GRAVITY_DAMPING)},
            }),
            CheckBox(IDC_GRAVITY_REFLECT, "Reflect"),
        })),
        Group("Area", Grid({
            {Label("Left"), Number(IDC_GRAVITY_LEFT), Label("Top"), Number(IDC_GRAVITY_TOP)},
            {Label("Right"), Number(IDC_GRAVITY_RIGHT), Label("Bottom"), Number(IDC_GRAVITY_BOTTOM)},
        })),
    }));
});
// clang-format on

}  // namespace
}  // namespace lumox::anim
