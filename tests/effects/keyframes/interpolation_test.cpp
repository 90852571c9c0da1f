/*
 * Checks the keyframe that interpolation produces at a given position. Sources are chains built by
 * hand or by `MakeEffect`. `InterpolateEffect` returns a new effect with the result in its first
 * keyframe, while `InterpolateKeyframe` fills a destination that the caller supplies. The expected
 * numbers fix rounding, clamping, the choice of parameters and the state left behind by a refusal.
 */
#include "effects/keyframes/interpolation.h"

#include <limits>

#include <gtest/gtest.h>

#include "tests/support/effect_records.h"

namespace lumox::test {
namespace {

// Keyframes given as their position and `param0`.
FilterChainPtr Ramp(InterpMode mode, std::vector<Point> points) {
    FilterChainPtr effect(new QRV_FILTERS);
    KeyframeRecord** link = &effect->keyframes;
    for (const Point point : points) {
        const auto stored = Point16::Saturated(point);
        *link = new KeyframeRecord{.enabled = 1, .position = stored.x, .param0 = stored.y, .interpMode = mode};
        // Moving on to the address of the new record's `next` keeps the given order and needs no
        // special case for the first record. `prev` is not set, so these chains can only be walked
        // forwards.
        link = &(*link)->next;
    }
    return effect;
}

// The one blank keyframe is the record that `InterpolateKeyframe` writes its result into.
InterpolatedEffectPtr EmptyDestination() {
    return InterpolatedEffectPtr(new QRV_FILTERS{.keyframes = new KeyframeRecord});
}

// Before the first keyframe its value holds, and a discontinuous curve keeps the last value
// reached. Halfway along a spline segment the inner two values weigh 9/16 each and the outer two
// −1/16. A missing outer neighbour repeats the end: 9 × 100 / 16 = 56.25 gives 56. The last row
// would reach 36863 and is held at 32767.
TEST(InterpolationTest, AWordFollowsTheMode) {
    const struct {
        InterpMode mode;
        std::vector<Point> keys;
        float position;
        int expected;
    } cases[] = {
        {InterpMode::Linear, {{0, 10}, {100, 50}}, 25, 20},
        {InterpMode::Linear, {{0, 10}, {100, 50}}, 100, 50},
        {InterpMode::KeyframesOff, {{0, 10}, {100, 50}}, 25, 20},
        {InterpMode::Linear, {{0, 0}, {100, 1}}, 50, 1},  // halves go up
        {InterpMode::Linear, {{0, 0}, {100, -1}}, 50, 0},
        {InterpMode::Linear, {{0, -30000}, {100, 30000}}, 75, 15000},  // the difference needs more than a word
        {InterpMode::Linear, {{40, 7}, {100, 50}}, 10, 7},
        {InterpMode::Discontinuous, {{0, 10}, {60, 50}, {100, 90}}, 99, 50},
        {InterpMode::Spline, {{0, 0}, {50, 100}, {100, 0}}, 25, 56},
        {InterpMode::Spline, {{0, 0}, {10, 100}, {20, 300}, {100, 200}}, 15, 213},  // (9 × 400 − 200) / 16
        {InterpMode::Spline, {{0, 0}, {30, 32767}, {70, 32767}, {100, 0}}, 50, 32767},
    };
    for (const auto& row : cases) {
        const auto source = Ramp(row.mode, row.keys);
        const auto result = InterpolateEffect(*source, row.position);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->keyframes->param0, row.expected) << "case " << &row - cases;
        EXPECT_EQ(result->keyframes->colorTables, nullptr);
    }
}

TEST(InterpolationTest, TheMaskChoosesAmongTheWordsButColoursAndTwoParamsAlwaysMove) {
    const auto source = MakeEffect(EffectCode::Mosaic, {{.enabled = 1}, {.enabled = 1, .position = 100}});
    KeyframeRecord& last = *source->keyframes->next;
    for (const auto param : kKeyframeParams) last.*param = 100;
    for (const auto word : kColorTableWords) last.colorTables->*word = 100;
    last.color4 = RGB(100, 200, 40);

    const auto result = EmptyDestination();
    // Halfway from 0 to 100 is 50. Bit 0 selects `param0` and bit 15 `word9`; the params at index
    // 7 and 8 and the colour move without a bit of their own.
    ASSERT_TRUE(InterpolateKeyframe(result.get(), source.get(), 1 << 0 | 1 << 15, 50, false));

    const KeyframeRecord& key = *result->keyframes;
    const int params[] = {50, 0, 0, 0, 0, 0, 0, 50, 50, 0, 0};
    for (size_t i = 0; i < kKeyframeParams.size(); ++i) EXPECT_EQ(key.*kKeyframeParams[i], params[i]) << i;
    EXPECT_EQ(key.colorTables->word8, 0);
    EXPECT_EQ(key.colorTables->word9, 50);
    EXPECT_EQ(key.color4, RGB(50, 100, 20));
    EXPECT_EQ(key.colorTables->table0, nullptr);
    EXPECT_EQ(result->code, EffectCode::Mosaic);
}

// Red comes to 9 × (250 + 255) / 16 = 284 and green to (9 × 5 − 510) / 16 = −29, so one is cut to
// 255 and the other to 0 instead of spilling into a neighbouring byte.
TEST(InterpolationTest, ASplineThatOvershootsKeepsEachChannelInItsByte) {
    const std::array colors = {RGB(0, 255, 0), RGB(250, 5, 0), RGB(255, 0, 0), RGB(0, 255, 0)};
    EXPECT_EQ(InterpolateColor({0, 30, 70, 100}, colors, 0.5F, true), RGB(255, 0, 0));
}

TEST(InterpolationTest, TablesBlendLinearlyEvenOnASplineAndOnlyWhereAllKeyframesHaveThem) {
    const auto source = MakeEffect(EffectCode::ToneAdjustment,
                                   {{.enabled = 1, .interpMode = InterpMode::Spline}, {.enabled = 1, .position = 100}});
    ColorTables& last = *source->keyframes->next->colorTables;
    last.table1->fill(0);
    // The pointer must be cleared along with the delete, or freeing the effect would delete the
    // table again.
    delete std::exchange(last.table0, nullptr);

    const auto result = InterpolateEffect(*source, 25);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->keyframes->colorTables->table0, nullptr);
    // Entry 201 goes from 201 to 0, and a quarter of the way is 150.75. Tables drop the fraction,
    // whereas words round.
    EXPECT_EQ((*result->keyframes->colorTables->table1)[201], 150);  // 150.75
}

TEST(InterpolationTest, AFailureLeavesADestinationThatCanBeFreed) {
    const auto source = Ramp(InterpMode::Linear, {{0, 0}, {50, 0}, {100, 0}});
    source->keyframes->next->enabled = 0;
    ColorTables notOwned;
    for (const float position : {-1.0F, 100.5F, std::numeric_limits<float>::quiet_NaN(), 50.0F}) {
        const auto result = EmptyDestination();
        // This table lives on the stack. The call must clear the pointer without freeing it, or
        // the destination's own cleanup would delete a local variable.
        result->keyframes->colorTables = &notOwned;
        EXPECT_FALSE(InterpolateKeyframe(result.get(), source.get(), kAllParameters, position, true)) << position;
        EXPECT_EQ(result->keyframes->colorTables, nullptr);
    }
    // The disabled keyframe at 50 governs from its own position onwards, so 49.5 still belongs to
    // the enabled one before it.
    EXPECT_TRUE(InterpolateEffect(*source, 49.5F));
    EXPECT_FALSE(InterpolateEffect(QRV_FILTERS{}, 0));
    EXPECT_FALSE(InterpolateKeyframe(nullptr, source.get(), kAllParameters, 0, true));
}

}  // namespace
}  // namespace lumox::test
