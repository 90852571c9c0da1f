/*
 * Builds the cel animation dialog: a menu, a column of buttons and a block of node and speed
 * fields, which PathPanel arranges around the editing area and the key-frame controls. Commands
 * and controls that the screen dialog has too take their ids from path_ids.h, the others from
 * cel_ids.h.
 */
#include "platform/ui/resources.h"
#include "resources/pathanim/cel_ids.h"
#include "resources/pathanim/module.h"
#include "resources/pathanim/path_ids.h"
#include "resources/pathanim/path_layout.h"

namespace lumox::anim {
namespace {

using namespace layout;

constexpr int kNumberWidth = 44;

// clang-format off
std::vector<MenuItem> Menu() {
    // The checked items state how the view starts: curve and cel shown, window at 320x240. They
    // name their members because .checked has to be set; the plain items give text and id by
    // position.
    return {
        Submenu("&Path", {
            {"&Load Path... ", ID_CEL_LOAD_PATH},
            {"&Save Path...", ID_SAVE_PATH},
            {"&Preference...", ID_PREFERENCE},
            MenuSeparator(),
            {"&Generate Gravity Path...", ID_GRAVITY_PATH},
            {"&No Motion", ID_NO_MOTION},
            MenuSeparator(),
            {"Flip Path &Horizontally", ID_CEL_FLIP_HORIZONTALLY},
            {"Flip Path &Vertically", ID_CEL_FLIP_VERTICALLY},
            {"&Reverse Path", ID_CEL_REVERSE_PATH},
        }),
        Submenu("&View", {
            {.text = "Show C&urve", .id = ID_CEL_SHOW_CURVE, .checked = true},
            {.text = "Show C&el", .id = ID_SHOW_CEL, .checked = true},
            Submenu("&Window size", {
                {.text = "&320x240", .id = ID_CEL_SMALL_WINDOW, .checked = true},
                {"&Full Screen", ID_CEL_FULL_SCREEN},
            }),
        }),
    };
}

Item Buttons() {
    // OK is not made the default button, because PathPanel already contains a hidden default one
    // that takes Enter. The final stretch keeps the buttons at the top when PathPanel grows this
    // column.
    return Column({Button(IDOK, "&OK"), Button(IDCANCEL, "&Cancel"), Button(IDC_CEL_HELP, "&Help"), Stretch()});
}

Item Fields() {
    return Column({
        Row({Button(IDC_ATTACH_CEL, " &Attach New Cel...").Grow(), Button(IDC_CEL_QUICK_PLAY, "&QuickPlay").Grow()}),
        Row({
            Label("#"), Edit(IDC_CEL_NODE_NUMBER).Width(kNumberWidth).ReadOnly(), Label("node at (x,y):"),
            Edit(IDC_CEL_NODE_X).Width(kNumberWidth).Grow(), Edit(IDC_CEL_NODE_Y).Width(kNumberWidth).Grow(),
        }),
        Group("Animation Speed", Grid({
            {Label("Use sequence"), Edit(IDC_CEL_REPEAT).Width(kNumberWidth), Label("times")},
            {Label("Each cel"), Edit(IDC_FRAMES_PER_CEL).Width(kNumberWidth), Label("frames")},
        })),
    });
}
// clang-format on

const DialogResource kCelAnimation(kModule, IDD_CEL_ANIMATION, [] {
    // The last argument, 0, leaves out the dialog's own margin, since PathPanel brings its margins
    // along. No icon id is passed, so the key-frame icon keeps IDC_STATIC.
    DialogTemplate dialog = Dialog("Cel Animation Filter", PathPanel({Buttons(), Fields(), IDC_CEL_KEY_SLIDER}), 0);
    dialog.menu = Menu();
    return dialog;
});

}  // namespace
}  // namespace lumox::anim
