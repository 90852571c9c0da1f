/*
 * Checks the deep copying and freeing of effect chains, keyframes, motion paths and image lists. A
 * typical test builds a record with everything attached, marks some of its far ends, copies it,
 * frees or changes the source, and then reads the copy, so that shared memory or a short copy
 * would show. The tests also pin down what is not copied: borrowed attachments stay shared, and
 * image items are left out of a chain's copy. A last test fixes the word layout of the quad
 * parameters.
 */
#include "rendershell/records/filter_records.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/dib.h"
#include "tests/support/effect_records.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;

// The records of a list, after checking that its backward links agree.
template <class Record>
std::vector<Record*> Walk(Record* first) {
    std::vector<Record*> records;
    for (Record& record : Linked(first)) {
        // The first record must have no predecessor and each later one must point to the one just
        // before it. A link copied unchanged from the source list would fail here.
        EXPECT_EQ(record.prev, records.empty() ? nullptr : records.back());
        records.push_back(&record);
    }
    return records;
}

TEST(FilterRecordsTest, CopyOfAChainOutlivesItsSource) {
    int attachment = 0;
    FilterChainPtr source = Chained(MakeEffect(EffectCode::Flip, {}), MakeEffectWithEverything());
    // The attachment is the address of a local variable: the chain only borrows it, so the copy
    // gets the same pointer and freeing must leave it alone.
    source->attachment = &attachment;
    source->imageItems = new ImageItem;
    std::strcpy(source->text, "flip");
    source->next->keyframes->next->colorTables->word9 = 9;
    source->next->keyframes->next->quadParams->words.back() = 26;

    const FilterChainPtr copy = CloneFilterChain(source.get());
    // The source goes before the checks, so the copy has to stand on its own.
    source.reset();

    EXPECT_EQ(copy->code, EffectCode::Flip);
    EXPECT_STREQ(copy->text, "flip");
    EXPECT_EQ(copy->attachment, &attachment);
    EXPECT_EQ(copy->imageItems, nullptr);
    EXPECT_EQ(copy->keyframes, nullptr);
    const QRV_FILTERS& animation = *copy->next;
    EXPECT_EQ(animation.next, nullptr);

    const auto keys = Walk(animation.keyframes);
    ASSERT_EQ(keys.size(), 2);
    EXPECT_STREQ(keys[0]->text1, "start");
    EXPECT_STREQ(keys[1]->text2, "end");
    EXPECT_EQ(keys[1]->colorTables->word9, 9);
    EXPECT_EQ(keys[1]->colorTables->table3->back(), 255);
    EXPECT_EQ(keys[1]->quadParams->words.back(), 26);

    const auto texts = Walk(animation.textItems);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_STREQ(texts[1]->text, "two");

    const auto nodes = Walk(animation.motionPath);
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_EQ(nodes[0]->header->endTime, 4000);
    EXPECT_EQ(nodes[1]->header, nullptr);
    EXPECT_EQ(nodes[1]->position.x, 20);
    EXPECT_EQ(nodes[1]->flags, kNodeCorner);
    EXPECT_EQ(nodes[2]->corners[3].vec2.y, 30);
    EXPECT_EQ(nodes[2]->transform->keyTime, 1);
}

// The code of the effect decides, not the presence of a path: the same record loses its path in
// the copy once the code is Mosaic.
TEST(FilterRecordsTest, OnlyAnimationsHaveTheirPathCopied) {
    const FilterChainPtr effect = MakeEffectWithEverything();
    effect->code = EffectCode::CelAnimation;
    EXPECT_NE(CloneFilterChain(effect.get())->motionPath, nullptr);
    effect->code = EffectCode::Mosaic;
    EXPECT_EQ(CloneFilterChain(effect.get())->motionPath, nullptr);
}

TEST(FilterRecordsTest, FreeingAChainLeavesItsPathToTheCaller) {
    FilterChainPtr effect = MakeEffectWithEverything();
    // The path gets its own owner before the chain is freed. If FreeFilterChain freed it as well,
    // the walk below would read dead memory and the path would be freed twice.
    const MotionPathPtr path(effect->motionPath);
    FreeFilterChain(effect.release());
    EXPECT_EQ(Walk(path.get()).size(), 3);
}

TEST(FilterRecordsTest, KeyframeCopyTakesEverySettingButKeepsItsPlace) {
    KeyframeRecord neighbour;
    // The numbers rise from field to field, so a skipped or swapped setting changes the bytes
    // compared below.
    const KeyframeRecord source = {nullptr, nullptr, 1,  2,  3,  4,  5,  6,  7,  8,       InterpMode::Spline, 9,
                                   10,      11,      12, 13, 14, 15, 16, 17, 18, nullptr, &neighbour};
    KeyframeRecord copy = {.next = &neighbour, .prev = &neighbour};
    CopyKeyframeRecord(copy, source);

    constexpr size_t kStart = offsetof(KeyframeRecord, enabled);
    // The comparison runs from enabled to the end of color4, which leaves the list links out of
    // it.
    constexpr size_t kEnd = offsetof(KeyframeRecord, color4) + sizeof(COLORREF);
    EXPECT_EQ(std::memcmp(&copy.enabled, &source.enabled, kEnd - kStart), 0);
    EXPECT_EQ(copy.next, &neighbour);
    EXPECT_EQ(copy.prev, &neighbour);
    EXPECT_EQ(copy.reserved, nullptr);
}

TEST(FilterRecordsTest, KeyframeCopyDropsWhatTheSourceLacks) {
    const FilterChainPtr effect = MakeEffectWithEverything();
    KeyframeRecord& copy = *effect->keyframes;
    KeyframeRecord& source = *copy.next;

    source.colorTables->word0 = 7;
    // One table is now missing from the set. The copy must then have none at all, though word0
    // still comes across.
    delete std::exchange(source.colorTables->table2, nullptr);
    CopyKeyframeRecord(copy, source);
    EXPECT_EQ(copy.colorTables->word0, 7);
    for (const auto slot : kColorTableSlots) EXPECT_EQ(copy.colorTables->*slot, nullptr);

    // An empty source must also remove what the target already had.
    CopyKeyframeRecord(copy, KeyframeRecord{});
    EXPECT_EQ(copy.colorTables, nullptr);
    EXPECT_EQ(copy.quadParams, nullptr);
}

TEST(FilterRecordsTest, UnlinkedCopyLeavesBorrowedAttachmentsAlone) {
    const FilterChainPtr effect = MakeEffectWithEverything();
    // A plain member-wise copy, so its pointers still belong to the effect's keyframe.
    // CopyKeyframeUnlinked must replace them without freeing them, or the effect would be left
    // with dead pointers.
    const KeyframeListPtr copy(new KeyframeRecord(*effect->keyframes));
    CopyKeyframeUnlinked(*copy, *effect->keyframes);
    EXPECT_EQ(copy->next, nullptr);
    EXPECT_NE(copy->colorTables, effect->keyframes->colorTables);
    EXPECT_NE(copy->quadParams, effect->keyframes->quadParams);
}

// The source fields are filled to the last byte with no terminator. The copy keeps 127 characters
// and ends them with a zero, so the first text does not run on into the second.
TEST(FilterRecordsTest, UnterminatedTextStaysWithinItsField) {
    KeyframeRecord source;
    std::ranges::fill(source.text1, 'a');
    std::ranges::fill(source.text2, 'b');
    KeyframeRecord copy;
    CopyKeyframeRecord(copy, source);
    EXPECT_EQ(copy.text1, std::string(127, 'a'));
    EXPECT_EQ(copy.text2, std::string(127, 'b'));
}

TEST(FilterRecordsTest, ImageItemsAreCopiedWithTheirPalettes) {
    const auto makePicture = [](uint8_t lastPixel) {
        GlobalBlock picture = AllocDib({4, 2}, 8);
        // Four 8-bit pixels fill a row without padding, so the last byte of the block is pixel 3
        // of row 1. A copy that left the palette out of its size would lose it.
        picture.Bytes().back() = lastPixel;
        return picture.Release();
    };
    const size_t blocksBefore = LiveGlobalBlocks();
    // One item holds its picture by handle and the other by locked pointer, so both forms are
    // copied.
    ImageItem* source = new ImageItem{.next = new ImageItem{.value = 2, .lockedDib = GlobalLock(makePicture(22))},
                                      .hDib = makePicture(11)};
    // The caller provides the first record; CopyImageItemChain fills it and allocates those that
    // follow.
    auto* copy = new ImageItem;
    CopyImageItemChain(*copy, *source);
    FreeImageItemChain(source);

    EXPECT_EQ(DibView(GlobalLock(copy->hDib)).Row(1)[3], 11);
    EXPECT_EQ(DibView(copy->next->lockedDib).Row(1)[3], 22);
    EXPECT_EQ(copy->next->value, 2);
    FreeImageItemChain(copy);
    EXPECT_EQ(LiveGlobalBlocks(), blocksBefore);
}

TEST(QuadParamsTest, EdgesAndGridLieWhereTheMapperReadsThem) {
    QuadParams params;
    params.SetEdge(3, {.start = {1, 2}, .back = {3, 4}, .forward = {5, 6}});
    params.SetGrid({7, 8});
    // Each edge takes six words, so edge 3 starts at word 3 * 6 = 18. The grid follows at 24 and
    // 25, and word 26 stays 0.
    EXPECT_THAT(std::span(params.words).subspan(18), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 0));
}

}  // namespace
}  // namespace lumox::test
