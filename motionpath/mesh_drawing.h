// Draws the nodes of a mesh of paths, and a path's wire model, with the caller's pen and brush.
#pragma once

#include "platform/ui/dc.h"
#include "rendershell/records/path_records.h"

namespace lumox::anim {

enum class MeshNodeLook { Everything, LinksAndSquare, Square, Links, Nothing };
enum class MeshLinks { Both, ToNextPath, ToNextNode };

// Only `Everything` includes the four control vectors.
void DrawMeshNode(CDC& dc, const CPathNode& node, MeshNodeLook look, MeshLinks links);

// The header has a `BoxModel` and three transforms. The second receives the node's, composed with the other two.
void DrawBox3D(CDC& dc, const CPathNode& node, const PathHeader& header);

}  // namespace lumox::anim
