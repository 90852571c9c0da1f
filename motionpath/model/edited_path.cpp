/*
 * Edits a path's linked nodes in place, keeping the selected node and the current key on nodes
 * that are still linked. Both ways of adding a key meet in Insert, which makes the new node
 * current; deletion moves the two pointers away before a node goes. The optional full-screen area
 * also records whether the path is doubled.
 */
#include "motionpath/model/edited_path.h"

#include <algorithm>
#include <utility>

#include "motionpath/model/bezier.h"
#include "motionpath/model/path_commands.h"
#include "motionpath/model/screen.h"

namespace lumox {
namespace {

// The least room, in percent, between an inserted key frame and its neighbours.
constexpr int kMinInsertionGap = 3;

}  // namespace

int KeyPosition(const CPathNode& node) {
    if (!node.prev) return 0;
    return node.next ? KeyPercent(node) : 100;
}

EditedPath::EditedPath(CPathNode& first, PathKind kind)
    : m_kind(kind), m_path(&first), m_selNode(&first), m_currentKey(&first) {}

// Only the kind is carried over; the selection, current key and full-screen state all start anew.
void EditedPath::Reset(CPathNode& first) {
    *this = EditedPath(first, m_kind);
}

// Walks from the current key towards `percent`, so the result depends on the side it comes from.
// With keys at 0, 30, 70 and 100, seeking 50 stops at 30 when coming from 0 and at 70 when coming
// from 100.
bool EditedPath::SeekKey(int percent) {
    CPathNode* key = m_currentKey;
    while (KeyPosition(*key) < percent && key->next && KeyPosition(*key->next) <= percent) key = key->next;
    while (KeyPosition(*key) > percent && key->prev && KeyPosition(*key->prev) >= percent) key = key->prev;
    if (key == m_currentKey) return false;
    SetCurrentKey(*key);
    return true;
}

void EditedPath::MoveKey(CPathNode& node, int percent) {
    const int earliest = KeyPercent(*node.prev) + 1;
    const int latest = KeyPercent(*node.next) - 1;
    // Between neighbours at 30 and 40 the key can go from 31 to 39. Between 30 and 31 there is no
    // room and it stays put; std::clamp must not be given a reversed range. The node must be an
    // inner one, as both neighbours are read.
    if (earliest <= latest) SetKeyPercent(node, std::clamp(percent, earliest, latest));
}

bool EditedPath::InsertBefore(CPathNode& next, Point position) {
    // `next` must not be the path's first node.
    CPathNode& previous = *next.prev;
    const CTransformRecord transform = MidpointTransform(*previous.transform, *next.transform);
    // Measured from the previous key to the midpoint, so the two neighbours need about twice this
    // gap. Keys at 0.20 and 0.24 leave about 2 percent and are refused.
    if (WholePercent(transform.keyTime - previous.transform->keyTime) < kMinInsertionGap) return false;
    Insert(previous, position, transform);
    return true;
}

bool EditedPath::AddKeyAt(int percent) {
    CPathNode* next = m_path;
    while (next->next && KeyPosition(*next) < percent) next = next->next;
    // The walk stopped at the first key at or beyond `percent`, or at the last. Nothing can be
    // added before the first key, on an existing one, or past the end.
    if (!next->prev || KeyPosition(*next) <= percent) return false;

    CTransformRecord transform = MidpointTransform(*next->prev->transform, *next->transform);
    transform.keyTime = KeyTimeOf(percent);
    // The other values stay those of the midpoint, but time and position are those asked for. The
    // path is sampled before the node is linked in, so the node starts on the old curve.
    Insert(*next->prev, NearestPixel(SamplePath(*m_path, transform.keyTime).position), transform);
    return true;
}

void EditedPath::Insert(CPathNode& previous, Point position, CTransformRecord transform) {
    // A screen node turns only about z and starts at the identity scale, so the rest of the
    // blended transform is dropped.
    if (m_kind == PathKind::Screen) {
        transform.scale = kIdentityTransform.scale;
        transform.rotation = {.z = transform.rotation.z};
    }
    CPathNode& node = InsertNodeAfter(previous, NewPathNode(position, 0, transform));
    SetCurrentKey(node);
    // A cel path keeps corners too, unseen, for the host. In full screen they are not doubled with the node, so there a
    // new cel node's are left alone.
    if (!IsFullScreen()) {
        BlendTurnedScreen(node);
    } else if (m_kind == PathKind::Screen) {
        BlendUprightScreen(node);
    }
}

void EditedPath::DeleteCurrentKey() {
    CPathNode& node = *m_currentKey;
    if (!IsInner(node)) return;
    // Moves both pointers to the previous node first; otherwise they would be left on the removed
    // one.
    SetCurrentKey(*node.prev);
    RemoveInnerNode(node);
}

void EditedPath::ClearAllKeyframes() {
    m_selNode = m_path;
    // Tested before anything is removed: on a path of just two nodes the current key stays, even
    // if it is the last.
    if (IsInner(*m_path->next)) m_currentKey = m_path;
    while (IsInner(*m_path->next)) RemoveInnerNode(*m_path->next);
}

void EditedPath::EnterFullScreen(Size screen) {
    // The exchange stores the area and returns the former one, so a second call takes the new size
    // without doubling the path again.
    if (!std::exchange(m_fullScreenArea, Rect::At({}, screen))) m_doubled = DoublePath(*m_path, m_kind);
}

void EditedPath::LeaveFullScreen() {
    // Clears the area and hands back the values saved on doubling, leaving `m_doubled` empty for
    // the next time.
    if (std::exchange(m_fullScreenArea, std::nullopt)) HalvePath(*m_path, m_kind, std::exchange(m_doubled, {}));
}

}  // namespace lumox
