// Paths that lie side by side as a mesh, linked by `nextPath` and `prevPath`, and paths as runs of pixels.
#pragma once

#include <vector>

#include "rendershell/records/path_records.h"

namespace lumox {

// The links of a marked node are drawn as curves.
void MarkCurvedLink(CPathNode& node);
bool IsCurvedLink(const CPathNode& node);
// Marks the node, and derives its four vectors from where its four neighbours lie.
void AutoSmoothMesh(CPathNode& node);

enum class MeshDirection { AlongPath, AcrossPaths };
// One point for each column along a path, or for each row across paths, and then the last node. Each curve is sampled
// in `steps`.
std::vector<Point> RasterisePath(MeshDirection direction, const CPathNode& first, int steps);

enum class TraceDensity { EveryPoint, OnePerColumn, OnePerRow };
// Appends the straight line, without its start.
void TraceLine(Point from, Point to, TraceDensity density, std::vector<Point>& points);
// The first node, and the straight lines through the others.
std::vector<Point> TraceNodeLines(const CPathNode& first, TraceDensity density);

}  // namespace lumox
