// The pictures of the clip player's buttons: a glyph each, on a bevelled key in its four states.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/ui/dc.h"
#include "platform/ui/resources.h"
#include "resources/clipdeck/ids.h"

namespace lumox::player {
namespace {

// clang-format off
CBitmap PlayMarkedGlyph() {
    // At 20 columns this is the widest glyph. On a 35 by 23 key it leaves 7 pixels on the left and
    // 8 on the right.
    return CBitmap::FromArt({
        "rrrr..g.........rrrr",
        "rr....ggg.........rr",
        "rr....gggg........rr",
        "rr....gggggg......rr",
        "rr....ggggggg.....rr",
        "rr....ggggggggg...rr",
        "rr....ggggggg.....rr",
        "rr....gggggg......rr",
        "rr....gggg........rr",
        "rr....ggg.........rr",
        "rrrr..g.........rrrr",
    });
}

CBitmap RepeatGlyph() {
    return CBitmap::FromArt({
        "...........#.....",
        "...........##....",
        "..############...",
        ".##........##..#.",
        "##.........#...##",
        "##.............##",
        "##...#.........##",
        ".#..##........##.",
        "...############..",
        "....##...........",
        ".....#...........",
    });
}

CBitmap RewindGlyph() {
    // Also drawn in reverse for `face::kSeekEnd`, so a change here shows on both buttons.
    return CBitmap::FromArt({
        "##......#.....#",
        "##.....##....##",
        "##....###...###",
        "##...####..####",
        "##..#####.#####",
        "##.############",
        "##..#####.#####",
        "##...####..####",
        "##....###...###",
        "##.....##....##",
        "##......#.....#",
    });
}

CBitmap StepBackGlyph() {
    // Serves `face::kFrameForward` too, through `Mirrored`.
    return CBitmap::FromArt({
        ".....#..###",
        "....##..###",
        "...###..###",
        "..####..###",
        ".#####..###",
        "######..###",
        ".#####..###",
        "..####..###",
        "...###..###",
        "....##..###",
        ".....#..###",
    });
}

CBitmap PlayGlyph() {
    return CBitmap::FromArt({
        "g...........",
        "ggg.........",
        "ggggg.......",
        "ggggggg.....",
        "gggggggg....",
        "gggggggggg..",
        "gggggggggggg",
        "gggggggggg..",
        "gggggggg....",
        "ggggggg.....",
        "ggggg.......",
        "ggg.........",
        "g...........",
    });
}

CBitmap PauseGlyph() {
    return CBitmap::FromArt({
        "####...####",
        "####...####",
        "####...####",
        "####...####",
        "####...####",
        "####...####",
        "####...####",
        "####...####",
        "####...####",
        "####...####",
        "####...####",
    });
}

CBitmap StopGlyph() {
    return CBitmap::FromArt({
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
        "rrrrrrrrrrr",
    });
}

CBitmap TimeInGlyph() {
    // The bracket and arrow are turned round for `face::kTimeOut`, so this art must read well both
    // ways.
    return CBitmap::FromArt({
        "rrrr....",
        "rr......",
        "rr..#...",
        "rr..##..",
        "rr..###.",
        "rr..###.",
        "rr..##..",
        "rr..#...",
        "rr......",
        "rrrr....",
    });
}

CBitmap VideoGlyph() {
    return CBitmap::FromArt({
        "############",
        "#o#CCCCCC#o#",
        "###CCCCYC###",
        "#o#CCCCCC#o#",
        "###CgCCCC###",
        "#o#gggCgg#o#",
        "###gggggg###",
        "#o#gggggg#o#",
        "############",
    });
}

CBitmap AudioGlyph() {
    return CBitmap::FromArt({
        ".....#....b.",
        "....##.....b",
        "...###..b..b",
        "######...b.b",
        "######...b.b",
        "######...b.b",
        "...###..b..b",
        "....##.....b",
        ".....#....b.",
    });
}

CBitmap VideoAudioGlyph() {
    // Three columns wider than the other two mode glyphs, yet it goes on a key of the same size:
    // 20 - 15 leaves 5, split into 2 on the left and 3 on the right.
    return CBitmap::FromArt({
        "########....b..",
        "#CCCCCC#....bb.",
        "#CCCCYC#....b.b",
        "#CCCCCC#....b..",
        "#CgCCCC#....b..",
        "#gggCgg#..bbb..",
        "#gggggg#.bbbb..",
        "#gggggg#.bbbb..",
        "########..bb...",
    });
}
// clang-format on

using Glyph = CBitmap (*)();

// The glyph is a template argument and not a parameter, so each instance is itself a plain
// function without arguments and fits in `Key::glyph` like the hand-drawn ones.
template <Glyph Original>
CBitmap Mirrored() {
    CBitmap glyph = Original();
    // Only the columns change places, so an arrow to the left becomes one to the right at the same
    // height. The bitmap was made by this call, so the original glyph is not touched.
    for (int y = 0; y < glyph.GetSize().height; ++y) std::ranges::reverse(glyph.Row(y));
    return glyph;
}

// The letter is the last character of the bitmap's resource name: "FLCP" has "FLCPU", "FLCPD",
// "FLCPF" and "FLCPX". Changing a value therefore renames pictures.
enum class State : char { Up = 'U', Down = 'D', Focused = 'F', Disabled = 'X' };

// All that `DrawKey` has to know about a button besides its state. It is small and owns nothing,
// so it is passed on by copy.
struct Key {
    Size size;
    // Must be set, since `DrawKey` calls it without a check.
    Glyph glyph = nullptr;
    bool selected = false;  // stays down
};

// With a `color`, only the glyph's dark parts are drawn, all in that colour.
void Stamp(CDC& dc, const CBitmap& glyph, Point at, std::optional<COLORREF> color = {}) {
    for (int y = 0; y < glyph.GetSize().height; ++y) {
        for (int x = 0; x < glyph.GetSize().width; ++x) {
            const COLORREF pixel = glyph.Row(y)[x];
            // A pixel is light when its green value is 255. Without a `color` only the transparent
            // ones are skipped, and the rest keep their own colours.
            if (pixel == kTransparent || (color && GetGValue(pixel) == 255)) continue;
            dc.SetPixel(at + Point{x, y}, color.value_or(pixel));
        }
    }
}

// Paints from the back to the front: the face, a one-pixel outline that shows the state, the bevel
// just inside it, and the glyph on top.
CBitmap DrawKey(const Key& key, State state) {
    // A disabled key ignores `selected`, so the disabled pictures of a button and of its selected
    // twin are the same.
    const bool lit = key.selected && state != State::Disabled;
    // Sunken is about the bevel only. A selected key looks pressed in its up and focused states as
    // well, but its glyph moves only in the down state.
    const bool sunken = lit || state == State::Down;
    CBitmap bitmap(key.size, lit ? kWhite : kLightGrey);
    CDC dc(bitmap);
    const COLORREF outline = state == State::Disabled ? kGrey : state == State::Focused ? kBlue : kBlack;
    dc.Draw3dRect(bitmap.Bounds(), outline, outline);
    // The first colour goes to the top and left sides, the second to the bottom and right. Light
    // above and dark below looks raised, and the reverse looks pressed in.
    dc.Draw3dRect(bitmap.Bounds().Inflated(-1, -1), sunken ? kGrey : kWhite, sunken ? kLightGrey : kGrey);

    const CBitmap glyph = key.glyph();
    // Centres the glyph, with an odd pixel left over on the right or at the bottom. A 15 by 11
    // glyph on a 35 by 23 key starts at (10, 6).
    const Point at{(key.size.width - glyph.GetSize().width) / 2, (key.size.height - glyph.GetSize().height) / 2};
    const Point shifted = at + Point{1, 1};
    if (state == State::Disabled) {
        // The white copy goes first, one pixel to the right and down, so that the grey one covers
        // all but its rim and the glyph looks engraved. The other way round, white would cover the
        // grey.
        Stamp(dc, glyph, shifted, kWhite);
        Stamp(dc, glyph, at, kGrey);
    } else {
        Stamp(dc, glyph, state == State::Down ? shifted : at);
    }
    return bitmap;
}

// Keeps the four bitmap resources of one button together, one for each `State`, for as long as the
// object lives.
class Face {
public:
    Face(std::string_view name, const Key& key)
        : m_bitmaps{Register(name, key, State::Up), Register(name, key, State::Down),
                    Register(name, key, State::Focused), Register(name, key, State::Disabled)} {}

private:
    static BitmapResource Register(std::string_view name, const Key& key, State state) {
        // Hands over a function that draws the picture, not the picture itself. It captures `key`
        // by copy, because the `Key` given to the constructor is a temporary that is gone once the
        // `Face` is built.
        return {kModule, std::string(name) + static_cast<char>(state), [key, state] { return DrawKey(key, state); }};
    }

    std::array<BitmapResource, 4> m_bitmaps;
};

// Building this array registers the pictures, so a new button face needs only a line here. The
// sizes are the constants that the dialog template gives its buttons, which keeps picture and
// button equal. A selected face shares its glyph and size with the plain one and differs only in
// name and `selected`.
const Face kFaces[] = {
    {face::kPlayMarked, {face::kTransportSize, PlayMarkedGlyph}},
    {face::kRepeat, {face::kTransportSize, RepeatGlyph}},
    {face::kRewind, {face::kTransportSize, RewindGlyph}},
    {face::kStepBack, {face::kTransportSize, StepBackGlyph}},
    {face::kPlay, {face::kTransportSize, PlayGlyph}},
    {face::kPause, {face::kTransportSize, PauseGlyph}},
    {face::kFrameForward, {face::kTransportSize, Mirrored<StepBackGlyph>}},
    {face::kSeekEnd, {face::kTransportSize, Mirrored<RewindGlyph>}},
    {face::kStop, {face::kTransportSize, StopGlyph}},
    {face::kTimeIn, {face::kMarkSize, TimeInGlyph}},
    {face::kTimeOut, {face::kMarkSize, Mirrored<TimeInGlyph>}},
    {face::kVideo, {face::kAvModeSize, VideoGlyph}},
    {face::kVideoSelected, {.size = face::kAvModeSize, .glyph = VideoGlyph, .selected = true}},
    {face::kAudio, {face::kAvModeSize, AudioGlyph}},
    {face::kAudioSelected, {.size = face::kAvModeSize, .glyph = AudioGlyph, .selected = true}},
    {face::kVideoAudio, {face::kAvModeSize, VideoAudioGlyph}},
    {face::kVideoAudioSelected, {.size = face::kAvModeSize, .glyph = VideoAudioGlyph, .selected = true}},
};

}  // namespace
}  // namespace lumox::player
