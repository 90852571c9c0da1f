// How a transition takes over its two sources.

#include "tests/rendershell/render_fixture.h"

namespace lumox::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

using RenderTransitionTest = RenderFixture;

// Matches on what reached the engine, so a source whose effect has run appears in its inverted
// colour.
auto Mixes(COLORREF first, COLORREF second) {
    return AllOf(Field(&EngineCall::source, first), Field(&EngineCall::secondSource, second));
}

// The record of a transition made by `MakeTransition`, and the work frame that it was given.
auto HandedTransition(int16_t from, int16_t to, COLORREF work = kBlack) {
    // Black is a work frame that no effect has preset; only the first test expects grey.
    return AllOf(Field(&EngineCall::transition, TransitionSeen{EffectCode{1}, from, to}),
                 Field(&EngineCall::work, work));
}

TEST_F(RenderTransitionTest, MixesItsSourcesEachWithItsOwnEffects) {
    AddStill(kRed, Effect(EffectCode::Transparency));
    // Tracks count from 0 and a transition takes one as well: red is on 0, this on 1, green on 2
    // and blue on 3. The sources are thus green and red, in that order.
    const TimelineNode& transition = AddTransition(2, 0, MakeTransition(100, 20, EffectCode{7}));
    AddStill(kGreen);
    AddStill(kBlue);
    // A zero in the mask hides the pixel, so if this mask counted, the mix would not show.
    m_engines.paintMask = [](DibView mask) { std::fill(mask.Bits(), mask.Row(mask.Height()), 0); };

    ASSERT_EQ(Render(1500, transition.track, &transition, transition.chain), kRenderOk);

    EXPECT_EQ(Shown(), SpyEngines::kMixColor) << "a source's mask does not apply";
    // 1500 ms is 30% of the red still's 5000. Green has no effect, so there is no second call.
    EXPECT_THAT(m_engines.filterCalls,
                ElementsAre(AllOf(Field(&EngineCall::percent, 30), Field(&EngineCall::span, 5000))));
    ASSERT_THAT(m_engines.transitionCalls, ElementsAre(Mixes(kGreen, Inverted(kRed))));
    const EngineCall& call = m_engines.transitionCalls[0];
    EXPECT_EQ(call.code, EffectCode{7});
    EXPECT_EQ(call.transition, (TransitionSeen{EffectCode{7}, 100, 20}));
    EXPECT_NE(call.chain, transition.chain) << "an engine may change the record, so it gets a copy";
    EXPECT_EQ(call.work, kGrey) << "the second source's effect had the work frames preset";
    // The transition runs from 1000 ms for 2000, so 1500 ms is 25% of it, and the progress is 100
    // + (20 - 100) * 0.25 = 80.
    EXPECT_EQ(call.progress, 80);
    EXPECT_EQ(call.percent, 25);
    EXPECT_EQ(call.span, 2000);
    EXPECT_EQ(call.rate, 30);
    // The red still's filter call had the same scratch block before.
    EXPECT_EQ(call.scratchCount, 1);
    EXPECT_EQ(call.callbacks, &m_callbacks);
}

TEST_F(RenderTransitionTest, SourceThatIsNotActiveIsBlack) {
    Place(AddStill(kRed), 0, 1200);
    Place(AddStill(kGreen), 2000, 5000);
    AddTransition(0, 1);
    // These fall before red ends, in the gap between the stills, and after green starts, yet
    // within the transition's 1000 to 3000 ms.
    for (const int32_t time : {1100, 1500, 2500}) EXPECT_EQ(ShownAt(time), SpyEngines::kMixColor);
    EXPECT_THAT(m_engines.transitionCalls,
                ElementsAre(Mixes(kRed, kBlack), Mixes(kBlack, kBlack), Mixes(kBlack, kGreen)));
    EXPECT_THAT(m_engines.transitionCalls, Each(HandedTransition(0, 100)));
}

TEST_F(RenderTransitionTest, TwoTransitionsShareASourceAndNeitherTakesItself) {
    AddStill(kRed, Effect());
    AddTransition(0, 1);
    // Track 1 holds the first transition, which names its own track as second source, while this
    // one names it as first. Either way black arrives, since no clip lies there.
    AddTransition(1, 0, MakeTransition(100, 0));
    ASSERT_EQ(Render(2000), kRenderOk);
    EXPECT_THAT(m_engines.transitionCalls, ElementsAre(AllOf(Mixes(Inverted(kRed), kBlack), HandedTransition(0, 100)),
                                                       AllOf(Mixes(kBlack, Inverted(kRed)), HandedTransition(100, 0))));
}

TEST_F(RenderTransitionTest, EffectsAfterItFollowItsProgressAndMayMask) {
    AddStill(kBlue);
    AddStill(kRed);
    AddStill(kGreen);
    TimelineNode& transition = AddTransition(1, 2, Chained(MakeTransition(0, 40), Effect(EffectCode::Transparency)));
    // Clears the mask at the first pixel alone, where the blue still underneath then shows.
    // `ShownAt` reads another pixel.
    m_engines.paintMask = [](DibView mask) { *mask.Bits() = 0; };

    EXPECT_EQ(ShownAt(2000), Inverted(SpyEngines::kMixColor));
    EXPECT_EQ(Output().Pixel(0, 0), kBlue);
    EXPECT_THAT(m_engines.transitionCalls, ElementsAre(HandedTransition(0, 40))) << "presetting follows the mix";
    // At 2000 ms half of the transition has passed, so its progress is 40 * 0.5 = 20. The effect
    // gets that figure, not the 50% of elapsed time.
    EXPECT_THAT(m_engines.filterCalls,
                ElementsAre(AllOf(Field(&EngineCall::code, EffectCode::Transparency), Field(&EngineCall::percent, 20),
                                  Field(&EngineCall::destination, kBlack))));

    // With this code on the chain's first record, the effect chained after it no longer runs: the
    // mix stays uninverted, and the filter count stays at the 1 of the render before.
    transition.chain->code = EffectCode::StandAloneTransition;
    EXPECT_EQ(ShownAt(2000), SpyEngines::kMixColor);
    EXPECT_THAT(m_engines.filterCalls, SizeIs(1));
}

TEST_F(RenderTransitionTest, StatusStopsTheStepsAfterIt) {
    AddStill(kBlue);
    // Taken by reference because the spy returns this field as its status, so a later assignment
    // steers the next render.
    int16_t& firstStatus = AddStill(kRed, Effect()).chain->keyframes->param0;
    AddStill(kGreen, Effect());
    int16_t& mixStatus = AddTransition(1, 2, Chained(MakeTransition(0, 100), Effect())).chain->keyframes->param0;

    // The red source's effect stops the render, so neither green's effect nor the mix is reached.
    // Blue, on track 0, was drawn already.
    firstStatus = kRenderFinished;
    EXPECT_EQ(Render(2000), kRenderFinished);
    EXPECT_EQ(Shown(), kBlue);
    EXPECT_THAT(m_engines.filterCalls, SizeIs(1));
    EXPECT_THAT(m_engines.transitionCalls, IsEmpty());

    firstStatus = kRenderOk;
    // Now both sources pass and the mix is what stops the render. Its picture stays, and the
    // effect chained after it, which would have inverted it, does not run.
    mixStatus = kRenderCancelled;
    EXPECT_EQ(Render(2000), kRenderCancelled);
    EXPECT_EQ(Shown(), SpyEngines::kMixColor);
    EXPECT_THAT(m_engines.transitionCalls, ElementsAre(HandedTransition(0, 100)));
}

TEST_F(RenderTransitionTest, WithoutAChainItLeavesTheClipsAlone) {
    AddStill(kRed);
    const TimelineNode& transition = AddTransition(0, 2);
    AddStill(kGreen);
    ASSERT_EQ(Render(2000, transition.track, &transition, nullptr), kRenderOk);
    // Red lies on track 0, below the transition; green, on track 2, lies above the track passed to
    // `Render`.
    EXPECT_EQ(Shown(), kRed);
}

}  // namespace
}  // namespace lumox::test
