/*
 * Hands the topmost clip and the effect to the module's panel and prints the keyframes that come
 * back. The fields are reached through tables of member pointers, so one loop serves numbers,
 * colours and lookup tables alike, and a field's place in its table becomes the number in its
 * printed name.
 */
#include "standins/host/effect_edit.h"

#include <string>

#include "effects/fxpanel.h"
#include "platform/base/text.h"
#include "standins/host/core/field_line.h"

namespace lumox::host {
namespace {

// Calls `add` with the numbered name and the value of each field that is not zero.
template <class Record, class Fields, class Add>
void ForEachSet(const char* name, const Record& record, const Fields& fields, Add add) {
    for (size_t i = 0; i < fields.size(); ++i) {
        // Numbers are not closed up: values 5, 0, 7 print as param0 and param2. For fields that
        // are pointers this is also the null check that `add` relies on.
        if (const auto value = record.*fields[i]) add(name + std::to_string(i), value);
    }
}

void AddTable(FieldLine& line, const std::string& name, const Table256& table) {
    // A table that is present but all zero is left out, just like a missing one.
    if (table == Table256{}) return;
    std::string hex;
    for (const uint8_t entry : table) hex += Format("%02x", entry);
    line.Add(name, hex);
}

// Settings that are zero or empty are left out: no effect uses more than a few.
void PrintKeyframe(const QRV_FILTERS& effect, const KeyframeRecord& key) {
    FieldLine line;
    const auto addWord = [&](const std::string& name, int16_t word) { line.Add(name, word); };
    line.Add("code", static_cast<int>(effect.code)).Add("position", key.position).Add("enabled", key.enabled);
    // The mode is read from the effect's first keyframe, so it is the same on each line; there
    // must be at least one keyframe.
    line.Add("interpMode", static_cast<int>(effect.keyframes->interpMode));
    ForEachSet("param", key, kKeyframeParams, addWord);
    ForEachSet("color", key, kKeyframeColors,
               [&](const std::string& name, COLORREF color) { line.AddColor(name, color); });
    if (key.text1[0]) line.Add("text1", FieldText(key.text1));
    if (key.text2[0]) line.Add("text2", FieldText(key.text2));
    if (key.colorTables) {
        ForEachSet("word", *key.colorTables, kColorTableWords, addWord);
        ForEachSet("table", *key.colorTables, kColorTableSlots,
                   [&](const std::string& name, const Table256* table) { AddTable(line, name, *table); });
    }
    // The pointer is tested in the condition, so a keyframe without these words skips the loop.
    for (size_t i = 0; key.quadParams && i < key.quadParams->words.size(); ++i) {
        if (const int16_t word = key.quadParams->words[i]) addWord("quad" + std::to_string(i), word);
    }
    line.Print();
}

}  // namespace

bool EditEffect(Timeline& timeline, QRV_FILTERS& effect) {
    TimelineNode& clip = timeline.EditedNode();
    const Size source = timeline.SourceSize();
    // Starts at zero, so a panel that returns without setting it counts as cancelled.
    int16_t accepted = 0;
    INITFXPANEL(&timeline.GetProject(), &clip, effect.code, &effect, &accepted, clip.chain,
                static_cast<int16_t>(source.width), static_cast<int16_t>(source.height), timeline.FrameRate());
    if (accepted == 0) return false;
    for (const KeyframeRecord& key : Linked(effect.keyframes)) PrintKeyframe(effect, key);
    return true;
}

}  // namespace lumox::host
