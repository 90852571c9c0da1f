/*
 * Checks the editable keyframe list: how the cursor picks the current keyframe, and how adding,
 * deleting, moving and toggling keep the chain consistent. Each test starts from the fixture's
 * three keyframes and works mostly through the cursor, so the order of the moves matters. `All`
 * reads one field along the chain and checks the links on the way.
 */
#include "effects/keyframes/keyframe_list.h"

#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "tests/support/effect_records.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;

// Keyframes at 0, 40 and 100, with the cursor at 0.
class KeyframeListTest : public testing::Test {
protected:
    KeyframeListTest() {
        m_keys.CreateDefaultKeyframes();
        m_keys.TurnKeyframesOn();
        m_middle = AddAt(40);
        // `AddAt` leaves the cursor at 40. Where it starts decides which keyframe is current after
        // the next move.
        m_keys.MoveCursor(0);
    }

    KeyframeRecord* AddAt(int position) {
        m_keys.MoveCursor(position);
        return m_keys.AddAtCursor();
    }

    std::vector<int> All(int16_t KeyframeRecord::*field) const {
        std::vector<int> values;
        for (const KeyframeRecord& key : m_keys.Keyframes()) {
            // Each neighbour must point back, and the record without a `next` must be the one that
            // the list calls its last.
            EXPECT_TRUE(key.next ? key.next->prev == &key : &key == &m_keys.Last());
            values.push_back(key.*field);
        }
        return values;
    }

    CKeyframeList m_keys;
    KeyframeRecord* m_middle = nullptr;
};

TEST_F(KeyframeListTest, BetweenKeyframesTheCurrentOneIsTheOneThatTheCursorCameFrom) {
    // Each row goes on from the cursor of the row before. Position 20 gives 40 when reached from
    // 70, but 0 when reached from 0.
    for (const auto [cursor, current] : {Point{70, 40}, {20, 40}, {0, 0}, {20, 0}, {100, 100}, {70, 100}, {40, 40}}) {
        m_keys.MoveCursor(cursor);
        EXPECT_EQ(m_keys.Current().position, current) << "cursor at " << cursor;
        EXPECT_EQ(m_keys.CanSaveAtCursor(), cursor == current);
    }
}

TEST_F(KeyframeListTest, OnlyInnerKeyframesAreAddedAndDeleted) {
    EXPECT_EQ(AddAt(40), nullptr);
    // The two ends cannot be deleted, and at 70 there is no keyframe to delete.
    for (const int position : {0, 70, 100}) {
        m_keys.MoveCursor(position);
        m_keys.DeleteAtCursor();
    }
    EXPECT_THAT(All(&KeyframeRecord::position), ElementsAre(0, 40, 100));

    AddAt(70);
    m_keys.DeleteAtCursor();
    EXPECT_THAT(All(&KeyframeRecord::position), ElementsAre(0, 40, 100));
    // The cursor is still at 70, so the keyframe before it takes over as current.
    EXPECT_EQ(&m_keys.Current(), m_middle);
}

// A keyframe's flag covers the interval up to the next one. The last keyframe has no interval, so
// it copies the flag before it, and positions outside the range count as enabled.
TEST_F(KeyframeListTest, ADisabledIntervalStaysSoWhenSplitAndTheLastKeyframeMirrorsIt) {
    m_keys.MoveCursor(50);
    m_keys.ToggleIntervalAtCursor();
    EXPECT_FALSE(m_keys.SettingsAtCursor());
    m_keys.AddAtCursor();
    EXPECT_THAT(All(&KeyframeRecord::enabled), ElementsAre(1, 0, 0, 0));
    for (const int position : {-1, 39, 101}) EXPECT_TRUE(m_keys.IsEnabledAt(position)) << position;
    for (const int position : {40, 99, 100}) EXPECT_FALSE(m_keys.IsEnabledAt(position)) << position;

    m_keys.ToggleIntervalAtCursor();
    EXPECT_THAT(All(&KeyframeRecord::enabled), ElementsAre(1, 0, 1, 1));
    // With the keyframe at 50 gone, the last interval starts at 40 again, which is disabled, so
    // the last flag goes back to 0.
    m_keys.DeleteAtCursor();
    EXPECT_THAT(All(&KeyframeRecord::enabled), ElementsAre(1, 0, 0));
    m_keys.TurnKeyframesOff();
    EXPECT_THAT(All(&KeyframeRecord::enabled), ElementsAre(1, 1));
}

// The middle keyframe stops one short of its neighbours, at 1 and 99, so no two share a position.
// The end keyframe does not move at all.
TEST_F(KeyframeListTest, AMovedKeyframeStaysBetweenItsNeighboursAndBecomesCurrentAtTheCursor) {
    m_keys.MoveKeyframe(*m_middle, -5);
    EXPECT_EQ(m_middle->position, 1);
    m_keys.MoveKeyframe(*m_middle, 100);
    EXPECT_EQ(m_middle->position, 99);
    m_keys.MoveKeyframe(m_keys.Last(), 50);
    EXPECT_EQ(m_keys.Last().position, 100);

    m_keys.MoveCursor(20);
    m_keys.MoveKeyframe(*m_middle, 20);
    EXPECT_EQ(&m_keys.Current(), m_middle);
}

TEST_F(KeyframeListTest, SettingsBetweenKeyframesHaveTheTextsOfTheOneBefore) {
    m_keys.SetMode(InterpMode::Linear);
    m_middle->param0 = 60;
    StoreFieldTextCut(m_middle->text2, "mask.bmp");
    m_keys.MoveCursor(70);

    const KeyframeListPtr settings = m_keys.SettingsAtCursor();
    ASSERT_TRUE(settings);
    // 70 is halfway from 40 to 100, and `param0` falls from 60 to 0 over that stretch.
    EXPECT_EQ(settings->param0, 30);
    EXPECT_STREQ(settings->text2, "mask.bmp");
}

TEST_F(KeyframeListTest, ACopyGetsWhatItLacksFromTheNeutralKeyframeAndKeepsTheRest) {
    const auto host = MakeEffect(EffectCode::ToneAdjustment, {{.enabled = 1}, {.enabled = 1, .position = 100}});
    delete std::exchange(host->keyframes->colorTables->table0, nullptr);
    FreeKeyframeAttachments(*host->keyframes->next);
    const KeyframeListPtr neutral = MakeKeyframe(0);
    for (const auto slot : kColorTableSlots) (neutral->colorTables->*slot)->fill(77);
    neutral->colorTables->word4 = 4;
    neutral->quadParams->words[12] = 1;

    m_keys.CopyFrom(*host->keyframes, *neutral);
    EXPECT_EQ((*m_keys.First().colorTables->table0)[9], 77);
    EXPECT_EQ((*m_keys.First().colorTables->table1)[9], 9);
    // Missing tables are filled in one by one. The first keyframe has its own `colorTables`, so
    // its `word4` stays 0, while the last one had no attachments and takes the neutral 4.
    EXPECT_EQ(m_keys.First().colorTables->word4, 0);
    EXPECT_EQ(m_keys.Last().colorTables->word4, 4);
    EXPECT_EQ(m_keys.Last().quadParams->words[12], 1);
}

}  // namespace
}  // namespace lumox::test
