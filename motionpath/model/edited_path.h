// A path as it is being edited: its selected node, its key frames, and the scale at which it is shown.
// Every node is a key frame, so the two can never fall out of step.
#pragma once

#include <optional>

#include "motionpath/model/path_commands.h"

namespace lumox {

// Where a node's key frame sits, in percent. The ends of a path are at 0 and 100.
int KeyPosition(const CPathNode& node);

// It does not own the path, which has two nodes or more.
class EditedPath {
public:
    EditedPath(CPathNode& first, PathKind kind);

    // Starts afresh on another path, at its first node.
    void Reset(CPathNode& first);

    PathKind Kind() const { return m_kind; }
    CPathNode& First() const { return *m_path; }
    CPathNode& Selected() const { return *m_selNode; }
    CPathNode& CurrentKey() const { return *m_currentKey; }

    // Leaves the current key frame where it is.
    void Select(CPathNode& node) { m_selNode = &node; }
    // Selects the node too.
    void SetCurrentKey(CPathNode& node) { m_selNode = m_currentKey = &node; }
    // Makes current the key frame at `percent`, or else the last one passed on the way there. Tells whether that is
    // another than before.
    bool SeekKey(int percent);
    // Moves an inner key frame as near to `percent` as its neighbours allow.
    static void MoveKey(CPathNode& node, int percent);

    // A new node and key frame halfway in time between `next` and the node before it, which becomes current.
    // False when those two are too close in time.
    bool InsertBefore(CPathNode& next, Point position);
    // The same at `percent`, where the path is at that time. False when there is a key frame already.
    bool AddKeyAt(int percent);
    // The key frame before it becomes current. The first and the last cannot be deleted.
    void DeleteCurrentKey();
    void ClearAllKeyframes();

    // Doubles the path for editing on a screen of this size, and halves it again. Repeating either does nothing.
    void EnterFullScreen(Size screen);
    void LeaveFullScreen();
    bool IsFullScreen() const { return m_fullScreenArea.has_value(); }
    // Where nodes can be picked, and dragged to.
    Rect EditRect() const { return m_fullScreenArea.value_or(kEditArea); }

private:
    void Insert(CPathNode& previous, Point position, CTransformRecord transform);

    PathKind m_kind;
    CPathNode* m_path;
    CPathNode* m_selNode;
    CPathNode* m_currentKey;
    std::optional<Rect> m_fullScreenArea;
    DoubledValues m_doubled;
};

}  // namespace lumox
