/*
 * Builds the two dialogs in which cels are collected, and the cursor for picking a key colour.
 * Both dialogs share the preview size, the key colour group and the closing button row. They
 * differ in how files are found: one embeds a file browser, while the other has its own type list
 * and entry list.
 */
#include "platform/ui/file_dialog.h"
#include "platform/ui/resources.h"
#include "resources/pathanim/cel_picker_ids.h"
#include "resources/pathanim/module.h"

namespace lumox::anim {
namespace {

using namespace layout;

// The picture inside the outline is 160 by 120.
constexpr Size kPreview{162, 122};
constexpr int kNumberWidth = 48;

// clang-format off
Item KeyColorGroup(int pickId) {
    // The swatch has the same id in both dialogs, but the pick button does not, so the caller
    // passes that one in.
    return Group("Key Color", Row({Frame(IDC_KEY_COLOR_SWATCH, {40, 24}), Button(pickId, "&Pick Key Color")}));
}

Item OkAndCancel() {
    return Row({Stretch(), Button(IDOK, "OK").Default(), Button(IDCANCEL, "Cancel")});
}

const DialogResource kCollectCelFiles(kModule, IDD_COLLECT_CEL_FILES, [] {
    // The browser is asked not to show a file name, and picked files are gathered in the list
    // below it through Add and Remove. The cel size is given here as a percentage of the output
    // screen, not in pixels as in the other dialog.
    return Dialog("Open", Column({
        Row({
            FileBrowser(/*showName=*/false).Grow(),
            Column({
                Frame(IDC_CEL_PREVIEW, kPreview).Aligned(Align::Center),
                KeyColorGroup(IDC_PICK_KEY_COLOR),
                Group("Cel Size", Row({Edit(IDC_CEL_PERCENT).Width(kNumberWidth), Label("% Output Screen")})),
            }),
        }).Gap(12),
        Row({Label("Files Collected:"), Stretch(), Button(IDC_ADD_CEL, "&Add"), Button(IDC_REMOVE_CEL, "&Remove")}),
        ListBox(IDC_COLLECTED_CELS, {400, 96}).Grow(),
        OkAndCancel(),
    }));
});

const DialogResource kCollectCels(kModule, IDD_COLLECT_CELS, [] {
    // The upper row reads from left to right: entries found, the Add and Delete buttons, entries
    // chosen. Stretches above and below the two buttons centre them between the lists. Below, the
    // output size can be edited, while the actual size is read-only.
    return Dialog("Collect Cels", Column({
        Row({
            Column({
                ComboBox(IDC_CELS_FILE_TYPE).Width(170),
                ListBox(IDC_CELS_ENTRIES, {170, 140}),
                Row({Label("Files found:"), Label(IDC_CELS_FOUND, "0").Width(kNumberWidth)}),
            }),
            Column({Stretch(), Button(IDC_CELS_ADD, "&Add "), Button(IDC_CELS_DELETE, "&Delete"), Stretch()}),
            Column({Label("Selected:"), ListBox(IDC_CELS_CHOSEN, {240, 140}).Grow()}),
        }),
        Row({
            Frame(IDC_CEL_PREVIEW, kPreview),
            Column({
                Group("Cel Size", Grid({
                    {Label("Output size:"), Edit(IDC_CELS_OUTPUT_WIDTH).Width(kNumberWidth), Label("by"),
                     Edit(IDC_CELS_OUTPUT_HEIGHT).Width(kNumberWidth)},
                    {Label("Actual size:"), Edit(IDC_CELS_ACTUAL_WIDTH).Width(kNumberWidth).ReadOnly(), Label("by"),
                     Edit(IDC_CELS_ACTUAL_HEIGHT).Width(kNumberWidth).ReadOnly()},
                })),
                KeyColorGroup(IDC_CELS_PICK_KEY_COLOR),
            }).Grow(),
        }).Gap(12),
        OkAndCancel(),
    }));
});

const CursorResource kKeyColorCursor(kModule, IDC_KEY_COLOR_CURSOR, [] {
    // The picture is 16 by 15. Its hot spot {0, 14} is the bottom left pixel, the tip of the
    // dropper, so the pixel under the tip is the one that is pointed at.
    return CursorImage{CBitmap::FromArt({
        "............###.",
        "...........#####",
        "........#.######",
        ".......########.",
        "........######..",
        ".......#oo###...",
        "......#ooo####..",
        ".....#ooo#..#...",
        "....#ooo#.......",
        "...#ooo#........",
        "..#ooo#.........",
        ".#ooo#..........",
        ".#oo#...........",
        "#o##............",
        "##..............",
    }), {0, 14}};
});
// clang-format on

}  // namespace
}  // namespace lumox::anim
