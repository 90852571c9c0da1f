/*
 * Builds the faces around a box model's front and carries its points from object space to the
 * screen. Each stage reads what the one before wrote into the same points, so the order is
 * transform, project, then map to the screen.
 */
#include "motionpath/model/box_model.h"

#include <utility>

#include "motionpath/model/transform.h"
#include "platform/base/numeric.h"

namespace lumox {

void BoxSetup(BoxModel& model, float side, float top) {
    // Dropping all but the first four points, and below all but the first face, lets the setup be
    // repeated with other sizes.
    model.points.resize(4);
    const auto derive = [&model](size_t base, float dx, float dy) {
        const Vector3 from = model.points[base].object;
        model.points.push_back({.object = {from.x + dx, from.y + dy, 0}});
    };
    derive(0, -side, top);
    derive(1, side, top);
    derive(1, side, 0);
    derive(0, -side, 0);
    derive(3, -side, 0);
    derive(2, side, 0);
    derive(2, side, -top);
    derive(3, -side, -top);

    model.faces.resize(1, {{0, 1, 2, 3}});
    // In order: above, right, below and left. The faces above and below also span the width of the
    // side faces.
    model.faces.insert(model.faces.end(), {{{4, 5, 6, 7}}, {{1, 6, 9, 2}}, {{8, 9, 10, 11}}, {{7, 0, 3, 8}}});
}

void TransformModelPoints(const CTransformRecord& transform, BoxModel& model) {
    for (ModelPoint& point : model.points) {
        const auto column = [&p = point.object, &m = transform.matrix](size_t k) {
            // The point is a row vector, so each result takes one column of the matrix.
            return p.x * m[0][k] + p.y * m[1][k] + p.z * m[2][k];
        };
        const Vector3& shift = transform.translation;
        point.world = {column(0) + shift.x, column(1) + shift.y, column(2) + shift.z};
    }
}

bool ProjectModelPoints(float distance, BoxModel& model) {
    for (ModelPoint& point : model.points) {
        // Guards the division. Points after this one keep their old projection, so on false the
        // caller must not draw the model.
        if (IsNearZero(point.world.z)) return false;
        const float factor = distance / point.world.z;
        point.projected = {point.world.x * factor, point.world.y * factor, distance};
    }
    return true;
}

void ModelToScreen(ModelView view, BoxModel& model) {
    const auto [scale, center] =
        view == ModelView::Large ? std::pair(0.625, Point{210, 160}) : std::pair(0.1875001172, Point{190, 145});
    // Model y points up and screen y down, hence the subtraction. In the large view, (80, 40)
    // lands at 210 + 50 = 260 and 160 - 25 = 135.
    for (ModelPoint& point : model.points) {
        point.screen = {Saturate<int16_t>(center.x + point.projected.x * scale),
                        Saturate<int16_t>(center.y - point.projected.y * scale)};
    }
}

}  // namespace lumox
