// One closed outline of a cut-out mask.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"

namespace lumox::tools {

// The inside is whatever the outline winds around, however often. As with a rectangle, its left and top edges belong
// to it and its right and bottom edges do not, so a point or a line has no inside.
class Cut {
public:
    // The columns from `left` up to, but without, `right`.
    struct Run {
        int left;
        int right;
    };

    explicit Cut(std::vector<Point> vertices) : m_vertices(std::move(vertices)) {}

    std::span<const Point> Vertices() const { return m_vertices; }
    void Offset(Point by);

    std::vector<Run> RunsInRow(int y) const;
    bool Contains(Point point) const;

private:
    std::vector<Point> m_vertices;
};

// Calls `visit(from, to)` for each edge of the closed outline through `vertices`.
template <class Visitor>
void ForEachEdge(std::span<const Point> vertices, Visitor visit) {
    for (size_t i = 0; i < vertices.size(); ++i) visit(vertices[i], vertices[(i + 1) % vertices.size()]);
}

}  // namespace lumox::tools
