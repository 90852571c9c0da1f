/*
 * Draws the nodes of a mesh with their links and control vectors, and a path's wire model as a
 * grid of copies. For the model, the node's transform is composed with the header's other two, and
 * then each copy passes through transformation, projection and screen mapping before its edges are
 * drawn.
 */
#include "motionpath/mesh_drawing.h"

#include "motionpath/model/box_model.h"
#include "motionpath/model/mesh.h"
#include "motionpath/model/transform.h"
#include "motionpath/path_drawing.h"

namespace lumox::anim {
namespace {

constexpr float kEyeDistance = 700;

void DrawLink(CDC& dc, const CPathNode& from, const CPathNode* to, decltype(SegmentBetween) curveBetween) {
    if (!to) return;
    // One curved end is enough to make the whole link a curve.
    if (IsCurvedLink(from) || IsCurvedLink(*to)) {
        DrawBezier(dc, curveBetween(from, *to));
    } else {
        dc.Line(from.position, to->position);
    }
}

// Takes the model by value, because the offset and every later stage are written into its points;
// the header's model stays as it was for the next copy.
void DrawModelCopy(CDC& dc, BoxModel model, PointF offset, const CTransformRecord& transform) {
    for (ModelPoint& point : model.points) {
        // Shifting in object space, before the transform, makes the grid turn and scale as one
        // body.
        point.object.x += offset.x;
        point.object.y += offset.y;
    }
    TransformModelPoints(transform, model);
    // A single point in the plane of the eye leaves out the whole copy.
    if (!ProjectModelPoints(kEyeDistance, model)) return;
    ModelToScreen(ModelView::Large, model);

    for (const ModelFace& face : model.faces) {
        // The remainder closes the face: with four vertices, edge 3 runs from vertex 3 to vertex 4
        // % 4 = 0.
        const auto vertex = [&](size_t k) { return model.points.at(face.vertices[k % face.vertices.size()]).screen; };
        for (size_t k = 0; k < face.vertices.size(); ++k) {
            if (face.edgeVisible[k]) dc.Line(vertex(k), vertex(k + 1));
        }
    }
}

}  // namespace

void DrawMeshNode(CDC& dc, const CPathNode& node, MeshNodeLook look, MeshLinks links) {
    if (look == MeshNodeLook::Nothing) return;
    if (look != MeshNodeLook::Square) {
        if (links != MeshLinks::ToNextPath) DrawLink(dc, node, node.next, SegmentBetween);
        if (links != MeshLinks::ToNextNode) DrawLink(dc, node, node.nextPath, LinkBetween);
    }
    if (look != MeshNodeLook::Links) dc.Rectangle(SquareAround(node.position, 3));
    if (look != MeshNodeLook::Everything) return;
    for (const Point vector : {node.in, node.out, node.up, node.down}) {
        dc.Line(node.position, vector + node.position);
        dc.Ellipse(SquareAround(vector + node.position, 2));
    }
}

void DrawBox3D(CDC& dc, const CPathNode& node, const PathHeader& header) {
    const auto [before, transform, after] = header.modelTransforms;
    *transform = *node.transform;
    Compose(*transform, *before);
    Compose(*transform, *after);
    // Built only after both compositions, since TransformModelPoints reads the matrix.
    BuildMatrix(*transform);
    // Replaces whatever translation the composition gave. At depth 700 the projection factor is
    // 700 / 700 = 1, so points there keep their x and y.
    transform->translation = {0, 0, kEyeDistance};

    const auto& model = *static_cast<const BoxModel*>(header.model);
    for (int row = 0; row < model.rows; ++row) {
        for (int column = 0; column < model.columns; ++column) {
            const PointF cell = PointF::From({column, row});
            DrawModelCopy(dc, model, {cell.x * model.spacing.x, cell.y * model.spacing.y}, *transform);
        }
    }
}

}  // namespace lumox::anim
