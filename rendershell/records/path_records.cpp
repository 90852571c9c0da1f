/*
 * Frees motion paths and deep-copies them node by node; the copy hangs on one owner from its first
 * node on, so an allocation that throws midway frees what was made.
 */
#include "rendershell/records/path_records.h"

#include <utility>

namespace lumox {
namespace {

// A copy of one node, without the header and outside any list.
MotionPathPtr CloneNode(const CPathNode& source) {
    MotionPathPtr copy(new CPathNode(source));
    // The copied links, header and transform still point into the source, so they are cleared
    // before the next allocation: if that threw, the owner would otherwise free the source's
    // nodes.
    copy->next = copy->prev = nullptr;
    copy->header = nullptr;
    copy->transform = nullptr;
    if (source.transform) copy->transform = new CTransformRecord(*source.transform);
    return copy;
}

}  // namespace

void FreeMotionPath(CPathNode* first) {
    if (first) delete first->header;
    while (first) {
        delete first->transform;
        delete std::exchange(first, first->next);
    }
}

MotionPathPtr CloneMotionPath(const CPathNode* first) {
    if (!first) return nullptr;
    MotionPathPtr path = CloneNode(*first);
    if (first->header) path->header = new PathHeader(*first->header);
    CPathNode* last = path.get();
    for (const CPathNode* source = first->next; source; source = source->next) {
        last->next = CloneNode(*source).release();
        last->next->prev = last;
        last = last->next;
    }
    return path;
}

}  // namespace lumox
