#include "resources/fxpanel/edge_detection.h"

#include <span>

#include "platform/ui/dc.h"
#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

constexpr Size kButton{41, 41};

// Arrows from the middle of a button: one that points up, and one that points up and to the right.
constexpr Point kStraightArrow[] = {{0, -12}, {9, -3}, {3, -3}, {3, 11}, {-3, 11}, {-3, -3}, {-9, -3}};
constexpr Point kSlantedArrow[] = {{9, -9}, {9, 4}, {5, 0}, {-5, 10}, {-10, 5}, {0, -5}, {-4, -9}};
// A quarter of the cross that stands for all directions.
constexpr Point kShortArrow[] = {{0, -14}, {5, -9}, {1, -9}, {1, 0}, {-1, 0}, {-1, -9}, {-5, -9}};

// The arrow is drawn once for each number of clockwise quarter turns.
CBitmap DrawButton(std::span<const Point> arrow, const std::vector<int>& quarterTurns, bool pressed) {
    CBitmap picture(kButton, pressed ? RGB(224, 224, 224) : kLightGrey);
    CDC dc(picture);
    dc.Draw3dRect(picture.Bounds(), kBlack, kBlack);
    for (const int ring : {1, 2}) {
        dc.Draw3dRect(picture.Bounds().Inflated(-ring, -ring), pressed ? kGrey : kWhite, pressed ? kWhite : kGrey);
    }

    const Point middle = picture.Bounds().Center() + (pressed ? Point{1, 1} : Point{});
    const COLORREF ink = pressed ? RGB(192, 0, 0) : RGB(0, 0, 128);
    dc.SetPen({ink});
    dc.SetBrush({ink});
    for (const int turns : quarterTurns) {
        std::vector<Point> outline;
        for (Point corner : arrow) {
            for (int turn = 0; turn < turns; ++turn) corner = {-corner.y, corner.x};
            outline.push_back(middle + corner);
        }
        dc.Polygon(outline);
    }
    return picture;
}

// Raised and pressed.
struct ButtonPictures {
    ButtonPictures(const char* name, std::span<const Point> arrow, const std::vector<int>& turns)
        : up(kModule, name + std::string("U"), [=] { return DrawButton(arrow, turns, false); }),
          down(kModule, name + std::string("D"), [=] { return DrawButton(arrow, turns, true); }) {}

    BitmapResource up;
    BitmapResource down;
};

const ButtonPictures kButtons[] = {
    {"N", kStraightArrow, {0}}, {"NE", kSlantedArrow, {0}}, {"E", kStraightArrow, {1}},
    {"SE", kSlantedArrow, {1}}, {"S", kStraightArrow, {2}}, {"SW", kSlantedArrow, {2}},
    {"W", kStraightArrow, {3}}, {"NW", kSlantedArrow, {3}}, {"ALL", kShortArrow, {0, 1, 2, 3}},
};

Item Cell(int id) {
    return Placeholder(id, kButton).Sized(kButton);
}

const DialogResource kDialog(kModule, IDD_EDGE_DETECTION, [] {
    Item buttons = Grid({
        {Cell(IDC_EDGE_NORTH_WEST), Cell(IDC_EDGE_NORTH), Cell(IDC_EDGE_NORTH_EAST)},
        {Cell(IDC_EDGE_WEST), Cell(IDC_EDGE_ALL), Cell(IDC_EDGE_EAST)},
        {Cell(IDC_EDGE_SOUTH_WEST), Cell(IDC_EDGE_SOUTH), Cell(IDC_EDGE_SOUTH_EAST)},
    });
    return EffectDialog(
        "Edge Detection",
        Group("Direction:", Column({Space(), std::move(buttons).Gap(4).Aligned(Align::Center), Space()})));
});

}  // namespace
}  // namespace lumox::fx
