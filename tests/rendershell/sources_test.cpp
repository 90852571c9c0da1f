// Which picture a clip shows at a time.

#include <cstring>
#include <filesystem>

#include "rendershell/render_utilities.h"
#include "tests/rendershell/render_fixture.h"

namespace lumox::test {
namespace {

// Adds movies and nested clips to the fixture. The four colours of the movie turn a shown pixel
// into a frame number.
class RenderSourceTest : public RenderFixture {
protected:
    // A tenth of a second each of red, green, blue and yellow.
    TimelineNode& AddMovie() {
        return m_timeline.AddClip(MakeFlatMovie(m_folder, "movie.avi", {kRed, kGreen, kBlue, kYellow}));
    }

    TimelineNode& AddNested(int32_t start, int32_t end, int32_t& nestedTime) {
        TimelineNode& node = m_timeline.AddSpan(NodeKind::Clip, start, end);
        // The node keeps a pointer to the caller's variable, which must outlive the renders.
        node.nestedTime = &nestedTime;
        return node;
    }
};

TEST_F(RenderSourceTest, SpanIncludesBothEndsAndIsBlackAround) {
    Place(AddStill(kRed), 1000, 2000);
    EXPECT_EQ(ShownAt(999), kBlack);
    EXPECT_EQ(ShownAt(1000), kRed);
    EXPECT_EQ(ShownAt(2000), kRed);
    EXPECT_EQ(ShownAt(2001), kBlack);
}

TEST_F(RenderSourceTest, AtACutTheLaterSpanIsOnTop) {
    TimelineNode& first = AddStill(kRed);
    TimelineNode second = AddStill(kGreen);
    // The second still came with a track of its own. That track is cut off, and the copied node is
    // hung behind the first on the same track, so the first now ends at 1000, where the second
    // starts.
    m_timeline.GetProject().firstTrack->nextTrack = nullptr;
    second.time = 1000;
    second.track = first.track;
    first.next = &second;
    EXPECT_EQ(ShownAt(999), kRed);
    EXPECT_EQ(ShownAt(1000), kGreen);
}

TEST_F(RenderSourceTest, MovieFollowsTimeAndHoldsItsLastFrame) {
    AddMovie();
    EXPECT_EQ(ShownAt(99), kRed);
    EXPECT_EQ(ShownAt(100), kGreen);
    EXPECT_EQ(ShownAt(300), kYellow);
    // The movie's four frames end just before 400, but the span includes its end, so the last
    // frame is held.
    EXPECT_EQ(ShownAt(400), kYellow);
}

TEST_F(RenderSourceTest, UsedPartIsStretchedOverTheSpan) {
    TimelineNode& movie = AddMovie();
    Place(movie, 1000, 3000);
    movie.inPoint = 100;
    movie.outPoint = 300;
    // Two seconds cover 200 ms of the movie: 990 ms in gives 100 + 99 = 199, still green, and 1010
    // ms in gives 201, blue.
    EXPECT_EQ(ShownAt(1990), kGreen);
    EXPECT_EQ(ShownAt(2010), kBlue);

    std::swap(movie.inPoint, movie.outPoint);
    // With the points swapped the part plays backwards: 1990 ms in gives 300 - 199 = 101, which is
    // green.
    EXPECT_EQ(ShownAt(2990), kGreen);
    // The distance between the points no longer fits 32 bits. The time must still come out before
    // the start and show the first frame.
    movie.outPoint = INT32_MIN;
    EXPECT_EQ(ShownAt(2990), kRed);
}

TEST_F(RenderSourceTest, EmptySpanAndEmptyPartLastAMillisecond) {
    TimelineNode& movie = WithChain(AddMovie(), Effect());
    Place(movie, 700, 700);
    movie.inPoint = movie.outPoint = 200;
    EXPECT_EQ(ShownAt(700), Inverted(kBlue));
    // The render writes the widened out point back into the node, so the timeline itself changes.
    EXPECT_EQ(movie.outPoint, 201);
    EXPECT_EQ(m_engines.filterCalls.at(0).span, 1);
    EXPECT_EQ(m_engines.filterCalls.at(0).percent, 0);
}

TEST_F(RenderSourceTest, SequencePlaysAtItsOwnRateAndStopsAtItsCount) {
    TimelineNode& node = m_timeline.AddClip(MakeFlatSequence(m_folder, "shot", {kRed, kGreen, kBlue}),
                                            SequenceInfo{.fileCount = 2, .framesPerSecond = 4});
    // Span and used part are both 5000 ms, so time passes unstretched. At four frames a second
    // each file lasts 250 ms, and the count of 2 keeps the third file from showing.
    node.next->time = node.outPoint = 5000;
    EXPECT_EQ(ShownAt(249), kRed);
    EXPECT_EQ(ShownAt(250), kGreen);
    EXPECT_EQ(ShownAt(4000), kGreen);
}

TEST_F(RenderSourceTest, UnreadableSourceFailsAndKeepsTheLayersBelow) {
    AddStill(kCyan);
    TimelineNode& movie = WithChain(AddMovie(), Effect());
    const TimelineNode intact = movie;
    // The scale is left at zero, so no frame rate can be worked out from it.
    AVIFILEINFO zeroScale = {.dwRate = 10, .dwLength = 4};
    const std::vector<std::function<void()>> faults = {
        [&] { movie.sourceInfo = nullptr; },
        [&] { movie.sourceInfo = &zeroScale; },
        [&] { std::strcpy(movie.fileName, "missing"); },
        [&] { std::memcpy(movie.fileExt, ".bmp", 4); },
        [&] {
            // A readable copy is put under the new name, so the extension is what makes this case
            // fail, not a missing file.
            std::filesystem::copy(m_folder.Path("movie.avi"), m_folder.Path("movie.WAV"));
            std::memcpy(movie.fileExt, ".WAV", 4);
        },
    };
    for (size_t i = 0; i < faults.size(); ++i) {
        // Each fault is applied to a restored node, so they do not add up.
        movie = intact;
        faults[i]();
        EXPECT_EQ(Render(0), kRenderFailed) << "fault " << i;
        EXPECT_EQ(Shown(), kCyan) << "fault " << i;
    }
}

TEST_F(RenderSourceTest, NestedClipShowsTheWholeTimelineAtItsOwnTime) {
    int32_t nestedTime = 100;
    // At 9150 the nested clip is 150 ms in, and with its own time of 100 this gives 250, in the
    // movie's blue tenth. The nested clip is not on screen at that time, so it does not meet
    // itself.
    TimelineNode& nested = AddNested(9000, 9300, nestedTime);
    WithChain(AddMovie(), Effect(EffectCode::Mosaic));
    const FilterChainPtr effect = Effect();

    ASSERT_EQ(Render(9150, nested.track, &nested, effect.get()), kRenderOk);

    // The movie's effect and the caller's each invert the picture once, so the colour comes back
    // plain.
    EXPECT_EQ(Shown(), kBlue);
    ASSERT_EQ(m_engines.filterCalls.size(), 2);
    const EngineCall& inner = m_engines.filterCalls[0];
    const EngineCall& outer = m_engines.filterCalls[1];
    EXPECT_EQ(inner.code, EffectCode::Mosaic);
    EXPECT_EQ(inner.callbacks, &m_callbacks);
    EXPECT_EQ(outer.span, 250);
    EXPECT_EQ(outer.percent, 50);
    EXPECT_EQ(outer.rate, 30);
    // The nested render has already called an engine, yet the outer call finds no marks, so the
    // two do not share a scratch block.
    EXPECT_EQ(outer.scratchCount, 0);
}

TEST_F(RenderSourceTest, NestedRendersStatusEndsTheOuterOne) {
    int32_t nestedTime = 0;
    AddStill(kRed, Effect(EffectCode::Invert, kRenderCancelled));
    AddNested(9000, 9300, nestedTime);
    Place(AddStill(kGreen, Effect()), 9000, 9300);
    // A status from a nested render stops the outer one at once, unlike a status from an effect in
    // the same timeline, so the green clip above is not drawn.
    EXPECT_EQ(Render(9000), kRenderCancelled);
    EXPECT_EQ(Shown(), kBlack);
}

TEST_F(RenderSourceTest, TimelineThatReachesItselfFails) {
    int32_t nestedTime = 0;
    // All five clips cover the time they nest at, so each level would open five more. The render
    // has to give up instead of following them.
    for (int track = 0; track < 5; ++track) AddNested(0, 1000, nestedTime);
    EXPECT_EQ(Render(500), kRenderFailed);
}

TEST_F(RenderSourceTest, ImpossibleArgumentsFail) {
    Project* project = &m_timeline.GetProject();
    const auto render = [](void* frame, Project* timeline, int16_t width) {
        return GLOBALRENDERSHELL(0, frame, timeline, width, kSize.height, 0, nullptr, nullptr, nullptr);
    };
    // This call proves that a null node, chain and callbacks are accepted, so each failure below
    // comes from the one argument that differs.
    EXPECT_EQ(render(Output().Data(), project, kSize.width), kRenderOk);
    EXPECT_EQ(render(nullptr, project, kSize.width), kRenderFailed);
    EXPECT_EQ(render(Output().Data(), nullptr, kSize.width), kRenderFailed);
    EXPECT_EQ(render(Output().Data(), project, -1), kRenderFailed);
}

TEST(RenderUtilitiesTest, RowSizesAndTimeText) {
    // Rows of 8 bits are not padded, while 5 pixels of 24 bits take 15 bytes, padded to 16. A
    // depth the function does not support gives -1.
    EXPECT_EQ(RowBytes(5, 8), 5);
    EXPECT_EQ(RowBytes(5, 16), -1);
    EXPECT_EQ(RowBytes(5, 24), 16);
    EXPECT_EQ(RowBytesWithHighColor(5, 16), 12);
    EXPECT_EQ(RowBytesWithHighColor(5, 32), -1);
    // The time is 1 h, 2 min, 3 s and 160 ms, and 160 ms at 25 frames a second is frame 4.
    EXPECT_EQ(FormatRenderTime(3'723'160, 25), "01:02:03:04");
    EXPECT_TRUE(IsWaveFileExt(".Wave"));
    EXPECT_FALSE(IsWaveFileExt(".wa"));
}

}  // namespace
}  // namespace lumox::test
