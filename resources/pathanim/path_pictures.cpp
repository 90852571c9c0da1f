// The icon and the cursors of the path editors.
#include "platform/ui/resources.h"
#include "resources/pathanim/module.h"
#include "resources/pathanim/path_ids.h"

namespace lumox::anim {
namespace {

// clang-format off
const BitmapResource kKeyFrameIcon(kModule, IDB_KEY_FRAME, [] {
    // The picture is 20 by 11, the size that KeyFrameControls gives its icon. The blank last row
    // counts towards that height, so a change to the art must keep both measures in step.
    return CBitmap::FromArt({
        "..#####.............",
        ".#YYYYY#............",
        "#YYYYYYY#...........",
        "#YY##YYY###########.",
        "#Y#..#YYYYYYYYYYYYY#",
        "#Y#..#YYyyyyyYYyYYy#",
        "#YY##YYY#####YY#YY#.",
        "#YYYYYYy#...#YY#YY#.",
        ".#yyyyy#....#yy#yy#.",
        "..#####......##.##..",
        "....................",
    });
});

// A double-headed horizontal arrow of 17 by 9, with the hot spot {8, 4} at its centre.
const CursorResource kKeyCursor(kModule, IDC_KEY_CURSOR, [] {
    return CursorImage{CBitmap::FromArt({
        "....o.......o....",
        "...o#o.....o#o...",
        "..o##o.....o##o..",
        ".o###ooooooo###o.",
        "o###############o",
        ".o###ooooooo###o.",
        "..o##o.....o##o..",
        "...o#o.....o#o...",
        "....o.......o....",
    }), {8, 4}};
});

// IDC_MOVE_CURSOR has the same number as the control IDC_DURATION, 113; cursor resources and
// dialog controls are looked up separately. The picture is 15 by 15, so {7, 7} is the middle
// pixel.
const CursorResource kMoveCursor(kModule, IDC_MOVE_CURSOR, [] {
    return CursorImage{CBitmap::FromArt({
        ".......o.......",
        "......o#o......",
        ".....o###o.....",
        "....o#####o....",
        "...o.oo#oo.o...",
        "..o#o.o#o.o#o..",
        ".o##ooo#ooo##o.",
        "o#############o",
        ".o##ooo#ooo##o.",
        "..o#o.o#o.o#o..",
        "...o.oo#oo.o...",
        "....o#####o....",
        ".....o###o.....",
        "......o#o......",
        ".......o.......",
    }), {7, 7}};
});
// clang-format on

}  // namespace
}  // namespace lumox::anim
