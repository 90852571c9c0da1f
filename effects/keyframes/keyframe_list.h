// The keyframes of the effect that is being edited, with the cursor that moves along them. It knows of no window.
#pragma once

#include "rendershell/records/filter_records.h"

namespace lumox {

// Positions are percents of the clip.
inline constexpr int kFirstPosition = 0;
inline constexpr int kLastPosition = 100;

// Gives a keyframe the attachments that it lacks, all zero: its `ColorTables`, their four tables and its `QuadParams`.
void AllocKeyframeAttachments(KeyframeRecord& key);
// One enabled keyframe with all its attachments.
KeyframeListPtr MakeKeyframe(int position);

// Positions rise along the list, and its two ends can be neither moved nor deleted. A keyframe at the cursor is always
// the current one. What runs out of memory throws std::bad_alloc and leaves the list as it was.
class CKeyframeList {
public:
    // One of the next two is called before anything else.

    // The two ends, with keyframes off and all settings zero.
    void CreateDefaultKeyframes();
    // A copy of somebody else's list. Attachments that a keyframe lacks are copied from `neutral`, which has them all.
    void CopyFrom(const KeyframeRecord& first, const KeyframeRecord& neutral);

    // The list as an effect, for rendering.
    QRV_FILTERS& Record() const { return *m_pOwnRecord; }
    Linked<KeyframeRecord> Keyframes() const { return Linked(&First()); }
    KeyframeRecord& First() const { return *m_pOwnRecord->keyframes; }
    KeyframeRecord& Last() const { return *m_pLastKey; }
    // The keyframe at the cursor or, between two, the one that the cursor came from.
    KeyframeRecord& Current() const { return *m_pCurKey; }
    bool IsInner(const KeyframeRecord& key) const { return key.prev && key.next; }

    int Cursor() const { return m_cursor; }
    void MoveCursor(int position);
    KeyframeRecord* KeyframeAtCursor() const;
    // False between keyframes, where a change has no keyframe to go to.
    bool CanSaveAtCursor() const { return !KeyframesOn() || KeyframeAtCursor(); }
    // A keyframe with the settings that apply at the cursor; null between the keyframes of a disabled interval.
    KeyframeListPtr SettingsAtCursor() const;

    // Splits the interval at the cursor by a keyframe whose settings are zero. Null when there is one already.
    KeyframeRecord* AddAtCursor();
    void DeleteAtCursor();
    // Moves an inner keyframe as near to `position` as its neighbours allow.
    void MoveKeyframe(KeyframeRecord& key, int position);

    bool IsEnabledAt(int position) const;
    void ToggleIntervalAtCursor();

    InterpMode Mode() const { return First().interpMode; }
    void SetMode(InterpMode mode) { First().interpMode = mode; }
    bool KeyframesOn() const { return Mode() != InterpMode::KeyframesOff; }
    // Both put the cursor at the start. Off leaves the two ends alone, with the effect enabled between them.
    void TurnKeyframesOn();
    void TurnKeyframesOff();

private:
    void Adopt(KeyframeListPtr keys);
    // The keyframe that starts the interval holding `position`; null for the end of the clip and beyond.
    KeyframeRecord* IntervalAt(int position) const;
    void Remove(KeyframeRecord& key);
    void RemoveInnerKeyframes();

    FilterChainPtr m_pOwnRecord;
    KeyframeRecord* m_pLastKey = nullptr;
    KeyframeRecord* m_pCurKey = nullptr;
    int m_cursor = kFirstPosition;
};

}  // namespace lumox
