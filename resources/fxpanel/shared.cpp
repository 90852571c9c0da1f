/*
 * Registers what the effect dialogs have in common: a string table, the keyframe icon and three
 * cursors. The pictures are written as rows of text, one character to a pixel, and each cursor
 * adds a hot spot, given as column and row from zero. A change to a cursor's drawing must
 * therefore keep its hot spot on the right pixel.
 */
#include "resources/fxpanel/shared.h"

#include "platform/ui/resources.h"

namespace lumox::fx {
namespace {

// In a button's caption the ampersand is not shown but marks the next letter as the access key, S
// for "&Stop" and Q for "&Quick Play...".
const StringResource kStrings(kModule, "shared", [] {
    return StringTable{
        {IDS_STOP, "&Stop"},
        {IDS_QUICK_PLAY, "&Quick Play..."},
        {IDS_KEYFRAMES, "Keyframes>>"},
        {IDS_NO_KEYFRAMES, "<<No Keyframes"},
        {IDS_REMOVE_KEYFRAMES, "All keyframes will be removed, OK?"},
        {IDS_MIN, "min"},
        {IDS_MAX, "max"},
        {IDS_NOT_A_VALID_FILE, "Not a valid file"},
        {IDS_CANNOT_FINISH_QUICK_PLAY, "Unable to Finish Quick Play"},
        {IDS_CANNOT_UPDATE_IMAGE, "Unable to Update Image"},
        {IDS_CANNOT_INITIALIZE_IMAGE, "Unable to Initialize Image"},
        {IDS_CANNOT_GENERATE_KEYFRAMES, "Unable to Generate Key Frames"},
        {IDS_CANNOT_GENERATE_NEW_KEYFRAME, "Unable to Generate New Key Frame"},
    };
});

// A key with its round head at the left. All 11 rows have 24 characters, and an edit should keep
// them equal. The number 110 is also a control id, which does no harm, since pictures and controls
// are looked up apart.
const BitmapResource kKeyframeIcon(kModule, IDI_KEYFRAME, [] {
    return CBitmap::FromArt({
        "...#####................",
        "..#YYYYY#...............",
        ".#YoYYYYY#..............",
        "#YoY###YYY#############.",
        "#YY#...#YYYoooooooooooY#",
        "#YY#...#YYYYYYYYYYYYYYY#",
        "#YY#...#YYy####Yy#Yy###.",
        "#YYY###YYy#...#Yy#Yy#...",
        ".#YYYYYYy#....#Yy####...",
        "..#yyyyy#......##.......",
        "...#####................",
    });
});

// Four arrowheads round a gap of three by three pixels. The hot spot (7, 7) is the middle of the
// 15 by 15 picture and falls in that gap, so the drawing does not hide the pixel being pointed at.
const CursorResource kPointCursor(kModule, IDC_POINT_CURSOR, [] {
    return CursorImage{CBitmap::FromArt({
                           ".......o.......",
                           "......o#o......",
                           ".....o###o.....",
                           "....o#####o....",
                           "...o.oo#oo.o...",
                           "..o#o.o#o.o#o..",
                           ".o##oo...oo##o.",
                           "o#####...#####o",
                           ".o##oo...oo##o.",
                           "..o#o.o#o.o#o..",
                           "...o.oo#oo.o...",
                           "....o#####o....",
                           ".....o###o.....",
                           "......o#o......",
                           ".......o.......",
                       }),
                       {7, 7}};
});

// Two arrowheads point away from each other, with three clear columns between them. The hot spot
// (8, 4) is the middle of the 17 by 9 picture, in the clear part.
const CursorResource kMarkerCursor(kModule, IDC_MARKER_CURSOR, [] {
    return CursorImage{CBitmap::FromArt({
                           "....o.......o....",
                           "...o#o.....o#o...",
                           "..o##o.....o##o..",
                           ".o###oo...oo###o.",
                           "o######...######o",
                           ".o###oo...oo###o.",
                           "..o##o.....o##o..",
                           "...o#o.....o#o...",
                           "....o.......o....",
                       }),
                       {8, 4}};
});

// A pipette lying aslant, with its tip at the lower left. The hot spot (1, 14) is in the tip, in
// the last row but one of 16, so the colour is picked where the tip points and not at the
// picture's middle.
const CursorResource kPickCursor(kModule, IDC_PICK_CURSOR, [] {
    return CursorImage{CBitmap::FromArt({
                           "............ooo.",
                           "...........o###o",
                           "........o.o####o",
                           ".......o#o#####o",
                           "........o#####o.",
                           ".......o#o###o..",
                           "......o#ooo#o...",
                           ".....o#ooo#o#o..",
                           "....o#ooo#o.o...",
                           "...o#ooo#o......",
                           "..o#ooo#o.......",
                           ".o#ooo#o........",
                           ".o#oo#o.........",
                           "o#o##o..........",
                           "o##oo...........",
                           ".oo.............",
                       }),
                       {1, 14}};
});

}  // namespace
}  // namespace lumox::fx
