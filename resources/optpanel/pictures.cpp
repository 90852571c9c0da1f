/*
 * Draws a two-colour pattern tile and a move cursor from text, one character for each pixel.
 */
#include "platform/ui/resources.h"
#include "resources/optpanel/ids.h"

namespace lumox::tools {
namespace {

// clang-format off
const BitmapResource kAnts(kModule, IDB_ANTS, [] {
    // The 8 by 8 tile is a checkerboard of 4 by 4 blocks, so it repeats without a seam, and
    // shifting it by four pixels along either axis swaps the two colours.
    return CBitmap::FromArt({
        "RRRRoooo",
        "RRRRoooo",
        "RRRRoooo",
        "RRRRoooo",
        "ooooRRRR",
        "ooooRRRR",
        "ooooRRRR",
        "ooooRRRR",
    });
});

const CursorResource kMoveCursor(kModule, IDC_MOVE_CURSOR, [] {
    // The picture is 19 by 19, so the zero-based hot spot {9, 9} is its exact centre, where the
    // arrows cross.
    return CursorImage{CBitmap::FromArt({
        ".........o.........",
        "........o#o........",
        ".......o###o.......",
        "......o#####o......",
        "......ooo#ooo......",
        "........o#o........",
        "...oo...o#o...oo...",
        "..o#o...o#o...o#o..",
        ".o##ooooo#ooooo##o.",
        "o#################o",
        ".o##ooooo#ooooo##o.",
        "..o#o...o#o...o#o..",
        "...oo...o#o...oo...",
        "........o#o........",
        "......ooo#ooo......",
        "......o#####o......",
        ".......o###o.......",
        "........o#o........",
        ".........o.........",
    }), {9, 9}};
});
// clang-format on

}  // namespace
}  // namespace lumox::tools
