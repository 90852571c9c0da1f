// How tracks, effects and masks stack up.

#include <cstring>

#include "tests/rendershell/render_fixture.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using RenderLayerTest = RenderFixture;

// Row(Height()) is the address just past the last row, so padding is cleared too. A mask of zeros
// hides the masked clip and lets the layers below show.
void Clear(DibView mask) {
    std::fill(mask.Bits(), mask.Row(mask.Height()), 0);
}

// At 1100 the movie is 100 ms into a span of 400, which gives its second frame, green, and 25
// percent. Both links of the chain travel in a single engine call, so the picture is inverted
// once.
TEST_F(RenderLayerTest, FilterGetsTheClipAndWhatLiesBelow) {
    AddStill(kBlue);
    TimelineNode& movie = m_timeline.AddClip(MakeFlatMovie(m_folder, "movie.avi", {kRed, kGreen, kBlue, kYellow}));
    WithChain(movie, Chained(Effect(EffectCode::Mosaic), Effect()));
    Place(movie, 1000, 1400);

    EXPECT_EQ(ShownAt(1100), Inverted(kGreen));

    ASSERT_EQ(m_engines.filterCalls.size(), 1);
    const EngineCall& call = m_engines.filterCalls[0];
    EXPECT_EQ(call.code, EffectCode::Mosaic);
    EXPECT_EQ(call.percent, 25);
    EXPECT_EQ(call.rate, 10);
    EXPECT_EQ(call.span, 400);
    EXPECT_EQ(call.background, kBlue);
    EXPECT_EQ(call.callbacks, &m_callbacks);
    EXPECT_NE(call.chain, movie.chain) << "an engine may change the chain, so it gets a copy";
}

// The lowest clip names a missing file, so opening it would make the render fail. The top clip has
// an effect and still needs green as its background, but green covers everything under it.
TEST_F(RenderLayerTest, ClipsUnderAnOpaqueOneAreNeverOpened) {
    std::strcpy(AddStill(kRed, Effect(EffectCode::Mosaic)).fileName, "missing");
    AddStill(kGreen);
    AddStill(kBlue, Effect());
    EXPECT_EQ(ShownAt(0), Inverted(kBlue));
    EXPECT_THAT(m_engines.filterCalls, ElementsAre(Field(&EngineCall::background, kGreen)));
}

TEST_F(RenderLayerTest, MaskBlendsByItsFirstByte) {
    constexpr COLORREF kBelow = RGB(0, 100, 255);
    // The still is stored inverted because the spy engine inverts it, which brings back kAbove.
    constexpr COLORREF kAbove = RGB(255, 201, 0);
    AddStill(kBelow);
    AddStill(Inverted(kAbove), Effect(EffectCode::Transparency));
    m_engines.paintMask = [](DibView mask) {
        // Three bytes per pixel, with the weights 0, 32, 127, 128 and 255 in the first of each;
        // the 99s must have no influence.
        const uint8_t row[] = {0, 99, 99, 32, 0, 0, 127, 0, 0, 128, 0, 0, 255, 0, 0};
        std::ranges::copy(row, mask.Row(1));
    };

    EXPECT_EQ(ShownAt(0), kAbove);

    std::vector<COLORREF> row(kSize.width);
    for (int x = 0; x < kSize.width; ++x) row[x] = Output().Pixel(x, 1);
    // The weight is out of 128, rounded down, and anything above counts as 128. For 32, red is 255
    // * 32 / 128 = 63 and green is 100 + 101 * 32 / 128 = 125.
    EXPECT_THAT(row, ElementsAre(kBelow, RGB(63, 125, 191), RGB(253, 200, 1), kAbove, kAbove));
}

// The mask is cleared, so a masking effect shows the red below and any other shows the inverted
// blue. Code 9999 masks only if its attachment has 'V' and 'A' at bytes 213 and 214; the same mark
// does nothing for 1520.
TEST_F(RenderLayerTest, OnlyMaskingEffectsAreMasked) {
    std::array<char, 215> plain{};
    std::array<char, 215> marked{};
    marked[213] = 'V';
    marked[214] = 'A';
    const struct {
        int16_t code;
        void* attachment;
        bool masks;
    } cases[] = {{1500, nullptr, true},  {1510, nullptr, true},       {1552, nullptr, true},
                 {4001, nullptr, true},  {4020, nullptr, true},       {9999, marked.data(), true},
                 {9999, nullptr, false}, {9999, plain.data(), false}, {1520, marked.data(), false}};
    AddStill(kRed);
    TimelineNode& top = AddStill(kBlue);
    m_engines.paintMask = Clear;
    for (const auto& [code, attachment, masks] : cases) {
        // The code under test sits in the second link, behind a plain inversion, so looking at the
        // head alone would not be enough.
        WithChain(top, Chained(Effect(), Effect(EffectCode{code}))).chain->next->attachment = attachment;
        EXPECT_EQ(ShownAt(0), masks ? kRed : Inverted(kBlue)) << code;
    }
}

TEST_F(RenderLayerTest, EachMaskingClipStartsFromGreyWorkFramesAndAllShareOneScratchBlock) {
    AddStill(kRed, Effect(EffectCode::Transparency));
    AddStill(kGreen, Effect(EffectCode::Transparency));
    AddStill(kBlue, Effect());
    m_engines.paintMask = Clear;
    EXPECT_EQ(ShownAt(0), Inverted(kBlue));
    EXPECT_EQ(m_engines.filterCalls.at(0).background, kBlack);
    // The first clip has cleared its mask by now, so grey here proves that the work frames are
    // reset between clips.
    EXPECT_EQ(m_engines.filterCalls.at(1).work, kGrey);
    EXPECT_EQ(m_engines.filterCalls.at(1).mask, kGrey);
    // The third call finds the marks of two earlier calls in the scratch block. The next render
    // starts again from 0.
    EXPECT_EQ(m_engines.filterCalls.at(2).scratchCount, 2);
    Render(0);
    EXPECT_EQ(m_engines.filterCalls.at(3).scratchCount, 0);
}

TEST_F(RenderLayerTest, FirstStatusIsReturnedAndLaterLayersStillShow) {
    AddStill(kRed, Effect(EffectCode::Invert, kRenderCancelled));
    AddStill(kGreen, Effect(EffectCode::Invert, kRenderFinished));
    AddStill(kBlue, Effect());
    // The later kRenderFinished must not replace the first status, and the output of the cancelled
    // layer still serves as the next background.
    EXPECT_EQ(Render(0), kRenderCancelled);
    EXPECT_EQ(m_engines.filterCalls.at(1).background, Inverted(kRed));
    EXPECT_EQ(Shown(), Inverted(kBlue));
}

TEST_F(RenderLayerTest, EditedTrackTakesTheCallersChainAndHidesThoseAbove) {
    AddStill(kRed);
    const TimelineNode& edited = AddStill(kGreen, Effect(EffectCode::Mosaic));
    AddStill(kBlue);

    // The caller's chain stands in for the node's own even when it is null, so the Mosaic is not
    // run.
    ASSERT_EQ(Render(0, edited.track, &edited), kRenderOk);
    EXPECT_EQ(Shown(), kGreen);
    EXPECT_THAT(m_engines.filterCalls, IsEmpty());

    constexpr int16_t kHighByte = 0x300;
    // Only the low byte of the track argument names the track. The temporary chain lives until the
    // end of this statement, long enough for the render.
    ASSERT_EQ(Render(0, kHighByte | edited.track, &edited, Effect(EffectCode::Wave).get()), kRenderOk);
    EXPECT_THAT(m_engines.filterCalls, ElementsAre(Field(&EngineCall::code, EffectCode::Wave)));

    ASSERT_EQ(Render(0, edited.track, nullptr), kRenderOk);
    EXPECT_EQ(Shown(), kBlue) << "no node, no limit";
    ASSERT_EQ(Render(0, kNoEditTrack, &edited), kRenderOk);
    EXPECT_EQ(Shown(), kBlue) << "no track, no limit";
}

TEST_F(RenderLayerTest, OtherKindsOfTrackAreSkippedAndAForeignHeadEndsTheWalk) {
    AddStill(kRed);
    AddStill(kGreen).kind = NodeKind{'A'};
    EXPECT_EQ(ShownAt(0), kRed);
    AddStill(kBlue);
    EXPECT_EQ(ShownAt(0), kBlue);
    // The second track no longer has a valid tag, so the walk stops there and never reaches blue
    // on the third.
    m_timeline.GetProject().firstTrack->nextTrack->tag = NodeTag::None;
    EXPECT_EQ(ShownAt(0), kRed);
}

}  // namespace
}  // namespace lumox::test
