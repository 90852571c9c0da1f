#include "resources/fxpanel/edge_detection.h"

#include <span>

#include "platform/ui/dc.h"
#include "resources/fxpanel/effect_layout.h"
#include "resources/fxpanel/picture_button.h"

namespace lumox::fx {
namespace {

using namespace layout;

// Arrows from the middle of a button: one that points up, and one that points up and to the right.
constexpr Point kStraightArrow[] = {{0, -12}, {9, -3}, {3, -3}, {3, 11}, {-3, 11}, {-3, -3}, {-9, -3}};
constexpr Point kSlantedArrow[] = {{9, -9}, {9, 4}, {5, 0}, {-5, 10}, {-10, 5}, {0, -5}, {-4, -9}};
// A quarter of the cross that stands for all directions.
constexpr Point kShortArrow[] = {{0, -14}, {5, -9}, {1, -9}, {1, 0}, {-1, 0}, {-1, -9}, {-5, -9}};

// The arrow is drawn once for each number of clockwise quarter turns.
ButtonPictures::DrawMotif Arrows(std::span<const Point> arrow, const std::vector<int>& quarterTurns) {
    return [=](CDC& dc, Point middle) {
        for (const int turns : quarterTurns) {
            std::vector<Point> outline;
            for (Point corner : arrow) {
                for (int turn = 0; turn < turns; ++turn) corner = {-corner.y, corner.x};
                outline.push_back(middle + corner);
            }
            dc.Polygon(outline);
        }
    };
}

const ButtonPictures kButtons[] = {
    {"N", Arrows(kStraightArrow, {0})}, {"NE", Arrows(kSlantedArrow, {0})}, {"E", Arrows(kStraightArrow, {1})},
    {"SE", Arrows(kSlantedArrow, {1})}, {"S", Arrows(kStraightArrow, {2})}, {"SW", Arrows(kSlantedArrow, {2})},
    {"W", Arrows(kStraightArrow, {3})}, {"NW", Arrows(kSlantedArrow, {3})}, {"ALL", Arrows(kShortArrow, {0, 1, 2, 3})},
};

Item Cell(int id) {
    return Placeholder(id, kPictureButtonSize).Sized(kPictureButtonSize);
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
