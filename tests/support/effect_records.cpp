/*
 * Builds linked effect records on the heap. `MakeEffect` is the base on which the transition and
 * the full sample build, and `Chained` joins finished chains. Keyframes, text items and path nodes
 * all enter their lists through `Append`.
 */
#include "tests/support/effect_records.h"

#include <numeric>

namespace lumox::test {
namespace {

template <class Record>
Record& Append(Record*& first, Record* record) {
    // Walks to the empty link at the end and moves `prev` along, so that it ends as the old last
    // record. In an empty list the new record becomes the first.
    Record** link = &first;
    for (; *link; link = &(*link)->next) record->prev = *link;
    *link = record;
    return *record;
}

void AddAttachments(KeyframeRecord& keyframe) {
    Table256 identity;
    std::iota(identity.begin(), identity.end(), 0);
    keyframe.colorTables = new ColorTables;
    for (const auto slot : kColorTableSlots) keyframe.colorTables->*slot = new Table256(identity);
    keyframe.quadParams = new QuadParams;
}

}  // namespace

FilterChainPtr MakeEffect(EffectCode code, std::initializer_list<KeyframeRecord> keyframes) {
    FilterChainPtr effect(new QRV_FILTERS{.code = code});
    for (const KeyframeRecord& keyframe : keyframes) {
        AddAttachments(Append(effect->keyframes, new KeyframeRecord(keyframe)));
    }
    return effect;
}

FilterChainPtr MakeTransition(int16_t from, int16_t to, EffectCode code) {
    FilterChainPtr transition = MakeEffect(code);
    // Relies on the one keyframe that `MakeEffect` supplies by default: without it there would be
    // no tables to write to.
    transition->keyframes->colorTables->word8 = from;
    transition->keyframes->colorTables->word9 = to;
    return transition;
}

FilterChainPtr MakeEffectWithEverything() {
    FilterChainPtr effect =
        MakeEffect(EffectCode::ScreenAnimation, {{.enabled = 1, .text1 = "start"}, {.position = 100, .text2 = "end"}});
    Append(effect->textItems, new CTextItem{.text = "one"});
    Append(effect->textItems, new CTextItem{.text = "two"});
    for (const int16_t x : {10, 20, 30}) {
        CPathNode& node = Append(effect->motionPath, new CPathNode{.position = {x, 1}, .flags = kNodeCorner});
        // The nodes at 10, 20 and 30 get key times of a third, two thirds and 1.
        node.transform = new CTransformRecord{.keyTime = static_cast<float>(x) / 30};
        node.corners[3].vec2 = {2, x};
    }
    effect->motionPath->header = new PathHeader{.endTime = 4000};
    return effect;
}

FilterChainPtr Chained(FilterChainPtr first, FilterChainPtr rest) {
    // `first` must hold an effect, while an empty `rest` adds nothing.
    QRV_FILTERS** link = &first->next;
    while (*link) link = &(*link)->next;
    *link = rest.release();
    return first;
}

}  // namespace lumox::test
