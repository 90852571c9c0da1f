// A wire model in three dimensions, as a path's header can point to, and its way onto the screen.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "rendershell/records/path_records.h"

namespace lumox {

struct ModelPoint {
    Vector3 object;
    Vector3 world;
    Vector3 projected;
    Point screen;
};

// Edge k leads from vertex k to the next.
struct ModelFace {
    std::array<size_t, 4> vertices{};
    std::array<bool, 4> edgeVisible{true, true, true, true};
};

struct BoxModel {
    std::vector<ModelPoint> points;
    std::vector<ModelFace> faces;
    // A grid of copies of it is drawn.
    int columns = 1;
    int rows = 1;
    PointF spacing;
};

// Surrounds the model's first four points and first face, which run clockwise from the upper left, with four faces:
// `side` wide to the left and right, and `top` high above and below.
void BoxSetup(BoxModel& model, float side, float top);

// Each takes the points one stage on.
void TransformModelPoints(const CTransformRecord& transform, BoxModel& model);
// False when a point lies in the plane of the eye.
bool ProjectModelPoints(float distance, BoxModel& model);
enum class ModelView { Small, Large };
void ModelToScreen(ModelView view, BoxModel& model);

}  // namespace lumox
