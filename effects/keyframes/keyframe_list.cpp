/*
 * Keeps a doubly linked list of keyframes inside an effect record of its own, together with the
 * last keyframe, the current one and the cursor. A new list is built completely on the side and
 * then handed to `Adopt`, which replaces the old one and resets all three. Later edits relink
 * nodes in place and must keep those pointers valid. A keyframe's enabled flag covers the interval
 * that starts at it, and the last keyframe mirrors the flag before it.
 */
#include "effects/keyframes/keyframe_list.h"

#include <algorithm>
#include <utility>

#include "effects/keyframes/interpolation.h"

namespace lumox {
namespace {

void SupplyAttachments(KeyframeRecord& key, const KeyframeRecord& neutral) {
    if (!key.quadParams) key.quadParams = new QuadParams(*neutral.quadParams);
    if (!key.colorTables) {
        key.colorTables = new ColorTables;
        CopyColorTables(*key.colorTables, *neutral.colorTables);
    }
    // Also covers a keyframe that came with `ColorTables` but lacks some of the tables in it.
    for (const auto slot : kColorTableSlots) {
        if (!(key.colorTables->*slot)) key.colorTables->*slot = new Table256(*(neutral.colorTables->*slot));
    }
}

// A plain copy drops a set of tables that is not full. The ones that are there are the user's work, so they are kept.
void CopyRemainingTables(KeyframeRecord& copy, const KeyframeRecord& source) {
    if (!source.colorTables) return;
    for (const auto slot : kColorTableSlots) {
        if (const Table256* table = source.colorTables->*slot) *(copy.colorTables->*slot) = *table;
    }
}

KeyframeListPtr CloneOne(const KeyframeRecord& source) {
    KeyframeListPtr copy(new KeyframeRecord);
    CopyKeyframeRecord(*copy, source);
    return copy;
}

// Takes ownership of `key`. It is released in the last step, when both neighbours' links have been
// prepared.
void LinkAfter(KeyframeRecord& left, KeyframeListPtr key) {
    key->prev = &left;
    key->next = left.next;
    if (left.next) left.next->prev = key.get();
    left.next = key.release();
}

}  // namespace

void AllocKeyframeAttachments(KeyframeRecord& key) {
    if (!key.quadParams) key.quadParams = new QuadParams;
    if (!key.colorTables) key.colorTables = new ColorTables;
    for (const auto slot : kColorTableSlots) {
        if (!(key.colorTables->*slot)) key.colorTables->*slot = new Table256{};
    }
}

KeyframeListPtr MakeKeyframe(int position) {
    KeyframeListPtr key(new KeyframeRecord);
    key->enabled = 1;
    key->position = static_cast<int16_t>(position);
    AllocKeyframeAttachments(*key);
    return key;
}

void CKeyframeList::CreateDefaultKeyframes() {
    KeyframeListPtr keys = MakeKeyframe(kFirstPosition);
    keys->interpMode = InterpMode::KeyframesOff;
    LinkAfter(*keys, MakeKeyframe(kLastPosition));
    Adopt(std::move(keys));
}

void CKeyframeList::CopyFrom(const KeyframeRecord& first, const KeyframeRecord& neutral) {
    KeyframeListPtr keys = CloneKeyframeChain(&first);
    const KeyframeRecord* source = &first;
    // The clone has one keyframe for each of the source's, so both lists are walked in step.
    // Attachments are supplied first because `CopyRemainingTables` writes into tables that must
    // exist.
    for (KeyframeRecord& key : Linked(keys.get())) {
        SupplyAttachments(key, neutral);
        CopyRemainingTables(key, *source);
        source = source->next;
    }
    Adopt(std::move(keys));
}

// The allocation comes before anything is replaced. If it throws, the old list is intact and
// `keys` still frees the new one.
void CKeyframeList::Adopt(KeyframeListPtr keys) {
    m_pOwnRecord.reset(new QRV_FILTERS);
    m_pOwnRecord->keyframes = keys.release();
    m_pCurKey = m_pLastKey = &First();
    while (m_pLastKey->next) m_pLastKey = m_pLastKey->next;
    m_cursor = kFirstPosition;
}

void CKeyframeList::MoveCursor(int position) {
    m_cursor = std::clamp(position, kFirstPosition, kLastPosition);
    if (!KeyframesOn()) {
        // With keyframes off there are just two settings to edit: position 0 selects the start,
        // and any other position the end.
        m_pCurKey = m_cursor == kFirstPosition ? &First() : &Last();
    } else if (KeyframeRecord* key = KeyframeAtCursor()) {
        m_pCurKey = key;
    } else if (KeyframeRecord* left = IntervalAt(m_cursor)) {
        // The old current keyframe tells the direction. With keyframes at 0, 50 and 100 and the
        // cursor going to 70, coming from 0 selects 50, and coming from 100 selects 100.
        m_pCurKey = m_pCurKey->position < m_cursor ? left : left->next;
    }
}

KeyframeRecord* CKeyframeList::KeyframeAtCursor() const {
    for (KeyframeRecord& key : Keyframes()) {
        if (key.position == m_cursor) return &key;
    }
    return nullptr;
}

KeyframeRecord* CKeyframeList::IntervalAt(int position) const {
    for (KeyframeRecord& key : Keyframes()) {
        if (key.next && key.position <= position && position < key.next->position) return &key;
    }
    return nullptr;
}

// A keyframe exactly at the cursor is copied even if its interval is disabled; the flag matters
// only between keyframes.
KeyframeListPtr CKeyframeList::SettingsAtCursor() const {
    if (const KeyframeRecord* key = KeyframeAtCursor()) return CloneOne(*key);

    const InterpolatedEffectPtr between = InterpolateEffect(Record(), static_cast<float>(m_cursor));
    if (!between) return nullptr;
    if (const KeyframeRecord* left = IntervalAt(m_cursor)) {
        // Text is not interpolated, and the record carries the first keyframe's. The text in force
        // here is that of the keyframe to the left.
        std::ranges::copy(left->text1, between->keyframes->text1);
        std::ranges::copy(left->text2, between->keyframes->text2);
    }
    // `between` frees its tables on return and borrows its `quadParams`, so the caller gets a
    // copy.
    return CloneOne(*between->keyframes);
}

KeyframeRecord* CKeyframeList::AddAtCursor() {
    KeyframeRecord* left = IntervalAt(m_cursor);
    if (!left || KeyframeAtCursor()) return nullptr;
    LinkAfter(*left, MakeKeyframe(m_cursor));
    m_pCurKey = left->next;
    // Both halves of a split interval stay enabled or disabled as the whole was.
    m_pCurKey->enabled = left->enabled;
    return m_pCurKey;
}

void CKeyframeList::DeleteAtCursor() {
    KeyframeRecord* key = KeyframeAtCursor();
    if (key && IsInner(*key)) Remove(*key);
}

// Requires an inner keyframe, since both neighbours are dereferenced.
void CKeyframeList::Remove(KeyframeRecord& key) {
    key.prev->next = key.next;
    key.next->prev = key.prev;
    if (m_pCurKey == &key) m_pCurKey = key.prev;
    // The last keyframe starts no interval: its flag repeats that of the one that ends there.
    if (key.next == m_pLastKey) m_pLastKey->enabled = key.prev->enabled;
    // Cut off from the rest, because freeing the chain would otherwise take all later keyframes
    // along.
    key.next = nullptr;
    FreeKeyframeChain(&key);
}

// Positions stay strictly rising: between neighbours at 40 and 60 the keyframe can go from 41 to
// 59.
void CKeyframeList::MoveKeyframe(KeyframeRecord& key, int position) {
    if (!IsInner(key)) return;
    const int lowest = key.prev->position + 1;
    const int highest = key.next->position - 1;
    // Neighbours without a free percent between them leave no valid range, which `std::clamp`
    // requires.
    if (lowest > highest) return;
    key.position = static_cast<int16_t>(std::clamp(position, lowest, highest));
    if (key.position == m_cursor) m_pCurKey = &key;
}

bool CKeyframeList::IsEnabledAt(int position) const {
    // No interval holds the end of the clip, so 100 is answered by the interval that holds 99.
    const KeyframeRecord* left = IntervalAt(position == kLastPosition ? position - 1 : position);
    return !left || left->enabled != 0;
}

void CKeyframeList::ToggleIntervalAtCursor() {
    KeyframeRecord* left = IntervalAt(m_cursor);
    if (!left) return;
    left->enabled = left->enabled == 0 ? 1 : 0;
    if (left->next == m_pLastKey) m_pLastKey->enabled = left->enabled;
}

void CKeyframeList::TurnKeyframesOn() {
    // The mode is set first because `MoveCursor` chooses the current keyframe by it.
    SetMode(InterpMode::Spline);
    MoveCursor(kFirstPosition);
}

void CKeyframeList::TurnKeyframesOff() {
    SetMode(InterpMode::KeyframesOff);
    RemoveInnerKeyframes();
    MoveCursor(kFirstPosition);
}

// Works backwards from the end until the keyframe before the last one is the first, or there is
// none.
void CKeyframeList::RemoveInnerKeyframes() {
    while (m_pLastKey->prev && IsInner(*m_pLastKey->prev)) Remove(*m_pLastKey->prev);
    First().enabled = Last().enabled = 1;
}

}  // namespace lumox
