// Fails each allocation in turn through renders, reads and mappings.

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "effects/keyframes/keyframe_list.h"
#include "platform/base/user_hooks.h"
#include "reader/qrvavi.h"
#include "rendershell/rendershell.h"
#include "standins/host/core/timeline.h"
#include "tests/support/effect_records.h"
#include "tests/support/flic_file.h"
#include "tests/support/media_files.h"
#include "tests/system/allocation/failing_new.h"
#include "texturemap/quadwarp.h"

namespace lumox::test {
namespace {

// One source of memory that the loops below can starve. `injectFailure` takes the number of
// allocations that still succeed, where a negative number switches the failure off, and
// `isFailurePending` answers whether the injected failure has yet to strike.
struct Allocator {
    const char* name;
    void (*injectFailure)(int successes);
    bool (*isFailurePending)();
};

constexpr Allocator kAllocators[] = {{"global block", InjectGlobalAllocFailure, IsGlobalAllocFailurePending},
                                     {"operator new", InjectNewFailure, IsNewFailurePending}};

// Both counts are compared as a pair, so a block that leaks from one allocator is noticed while
// the other one is being starved.
std::pair<size_t, size_t> LiveBlocks() {
    return {LiveGlobalBlocks(), LiveNewBlocks()};
}

enum class Shortage { AlwaysFails, MayBeWorkedAround };

// `operation` answers whether it succeeded, and keeps nothing. Returns the number of times that it failed.
int FailEachInTurn(const Allocator& allocator, const std::function<bool()>& operation, Shortage shortage) {
    int failures = 0;
    // The count grows until the operation ends with the failure still pending. An operation of
    // three allocations runs with 0, 1 and 2 successes and is refused memory each time, then with
    // 3, where nothing is refused and the loop ends.
    for (int successes = 0;; ++successes) {
        const auto before = LiveBlocks();
        allocator.injectFailure(successes);
        const bool succeeded = operation();
        // Has to be asked before the reset below, after which no failure is pending any more.
        const bool hadAllItWanted = allocator.isFailurePending();
        // Switched off before the expectations, because a failed one builds its message with the
        // same operator new.
        allocator.injectFailure(-1);
        const auto after = LiveBlocks();

        // Under `AlwaysFails` the operation must succeed exactly when nothing was refused. Under
        // `MayBeWorkedAround` that is checked in the last round alone, so a success in spite of a
        // refusal is accepted and not counted as a failure.
        if (hadAllItWanted || shortage == Shortage::AlwaysFails) {
            EXPECT_EQ(succeeded, hadAllItWanted) << allocator.name << " " << successes;
        }
        EXPECT_EQ(after, before) << allocator.name << " " << successes;
        if (hadAllItWanted) return failures;
        if (!succeeded) ++failures;
    }
}

void ExpectFailsCleanly(const std::string& what, const std::function<bool()>& operation,
                        Shortage shortage = Shortage::AlwaysFails) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(operation());  // also gets the libraries' one-time set-up over with
    int failures = 0;
    for (const Allocator& allocator : kAllocators) failures += FailEachInTurn(allocator, operation, shortage);
    // One allocator may go unused, but if neither caused a failure, the operation never met a
    // shortage and the rounds have shown nothing.
    EXPECT_GT(failures, 0);
}

// The owner that `Adopt` returns is a temporary that ends with this statement, so a received
// picture does not stay behind in the block count that `FailEachInTurn` compares.
bool Received(const uint8_t* block) {
    return static_cast<bool>(GlobalBlock::Adopt(block));
}

class AllocationTest : public testing::Test {
protected:
    void TearDown() override { SetUserHooks(m_hooks); }

    std::string MakeFlic() const { return m_folder.Write("movie.flc", SampleFlic({20, 10}, 4).Bytes()); }

    TempFolder m_folder;

private:
    // `SetUserHooks` returns the hooks that it replaces, and `TearDown` puts them back. Until
    // then, messages raised by starved operations go to a function that ignores them.
    UserHooks m_hooks = SetUserHooks({.showMessage = [](std::string_view) {}});
};

TEST_F(AllocationTest, KeyframeEditing) {
    const FilterChainPtr effect = MakeEffect(EffectCode::Mosaic, {{.enabled = 1}, {.enabled = 1, .position = 100}});
    FreeKeyframeAttachments(*effect->keyframes);
    const KeyframeListPtr neutral = MakeKeyframe(0);
    ExpectFailsCleanly("keyframes", [&] {
        // A refused operator new throws, so `GuardExport` is given false as the answer for that
        // case, which is what `FailEachInTurn` counts as a failure.
        return GuardExport(false, [&] {
            CKeyframeList keys;
            keys.CreateDefaultKeyframes();
            keys.CopyFrom(*effect->keyframes, *neutral);
            keys.MoveCursor(40);
            return keys.SettingsAtCursor() && keys.AddAtCursor();
        });
    });
}

TEST_F(AllocationTest, Render) {
    constexpr Size kSize = {30, 20};
    const FilterChainPtr tones = Chained(MakeEffect(EffectCode::ToneAdjustment), MakeEffectWithEverything());
    const FilterChainPtr fade = MakeEffect(EffectCode::Transparency);
    const FilterChainPtr dissolve = Chained(MakeTransition(0, 100), MakeEffect(EffectCode::Flip));
    int32_t nestedTime = 100;

    // The timeline's nodes hold bare pointers to the chains and to `nestedTime`. Those are
    // declared first and so outlive it.
    host::Timeline timeline;
    timeline.AddClip(MakeStill(m_folder, "photo.gif"));
    timeline.AddClip(MakeMovie(m_folder, "movie.avi")).chain = tones.get();
    timeline.AddClip(MakeFlic()).chain = fade.get();
    TimelineNode& transition = timeline.AddSpan(NodeKind::Transition, 0, 1000);
    transition.chain = dissolve.get();
    transition.sourceTrackA = 1;
    transition.sourceTrackB = 9;
    timeline.AddSpan(NodeKind::Clip, 9000, 9500).nestedTime = &nestedTime;

    const GlobalBlock frame = AllocDib(kSize);
    ExpectFailsCleanly("a nested timeline with a transition and masks", [&] {
        // Time 9100 falls in the clip from 9000 to 9500. That clip points at `nestedTime`, whose
        // initial 100 falls in the transition from 0 to 1000.
        const int16_t result = GLOBALRENDERSHELL(9100, frame.Data(), &timeline.GetProject(), kSize.width, kSize.height,
                                                 kNoEditTrack, nullptr, nullptr, nullptr);
        return result != kRenderFailed;
    });
}

TEST_F(AllocationTest, FrameRead) {
    for (const std::string& path :
         {MakeMovie(m_folder, "raw8.avi", {.video = kRaw8Video}),
          MakeMovie(m_folder, "v1.avi", {.video = kVideo1Video}),
          MakeMovie(m_folder, "mjpeg.avi", {.video = kMotionJpegVideo}), MakeFlic(), MakeStill(m_folder, "photo.bmp"),
          MakeStill(m_folder, "photo.gif"), MakeStill(m_folder, "photo.jpg")}) {
        // The path also serves as the trace text, so a failed expectation tells which format it
        // was.
        ExpectFailsCleanly(path, [&] { return Received(QRV_AVIVIDEOREADFRAME(path.c_str(), 2, nullptr)); });
    }
}

TEST_F(AllocationTest, ReadsOfSeveralPictures) {
    const std::string movie = MakeMovie(m_folder, "movie.avi", {.video = kVideo1Video});
    ExpectFailsCleanly("a run", [&] { return Received(QRV_AVIVIDEOREADNFRAME(movie.c_str(), 1, 2)); });
    ExpectFailsCleanly("resized steps",
                       [&] { return Received(QRV_AVIVIDEOSTEPREADNFRAME(movie.c_str(), 1, 2, 3, 30, 20, 1)); });

    const std::string first = MakeFlatSequence(m_folder, "field", {kRed, kGreen});
    const SequenceInfo interlaced = {.mode = SequenceMode::InterlacedA, .fileCount = 1};
    // The reader takes the address of a pointer to the record, hence this extra variable.
    const SequenceInfo* sequence = &interlaced;
    ExpectFailsCleanly("two fields", [&] { return Received(QRV_AVIVIDEOREADFRAME(first.c_str(), 0, &sequence)); });
}

TEST_F(AllocationTest, Mapping) {
    const GlobalBlock source = AllocDib({30, 20});
    const GlobalBlock destination = AllocDib({64, 48});
    // The shape is passed by value, so each call starts from the same points whatever the mapper
    // does with its copy.
    const auto map = [&](QuadMapMode mode, QuadParams shape) {
        return _QUADRILATER(source.Data(), destination.Data(), &shape, mode) == QuadResult::Ok;
    };
    // Read as pairs, these are eight points. The last four are the first four moved by -10 in both
    // directions, such as 14, 14 and 4, 4, and all of them lie within the 64 by 48 destination.
    const QuadParams box = {{14, 14, 58, 12, 60, 44, 16, 46, 4, 4, 48, 2, 50, 34, 6, 36}};
    for (const QuadMapMode mode :
         {QuadMapMode::QuadNearest, QuadMapMode::QuadFiltered, QuadMapMode::BoxNearest, QuadMapMode::BoxFiltered}) {
        ExpectFailsCleanly("mode " + std::to_string(static_cast<int>(mode)), [&] { return map(mode, box); });
    }
    QuadParams patch;
    for (size_t i = 0; i < QuadParams::kEdgeCount; ++i) patch.SetEdge(i, {box.GetPoint(i), {-3, 2}, {3, -2}});
    // Without the memory to space an edge's points evenly, the mapper uses them as they are.
    const auto mapPatch = [&] { return map(QuadMapMode::Patch, patch); };
    ExpectFailsCleanly("a patch", mapPatch, Shortage::MayBeWorkedAround);
}

TEST_F(AllocationTest, CopyOfImageItems) {
    const GlobalBlock picture = AllocDib({4, 4});
    // Both items refer to the one picture that `picture` owns, so the copies must not take it
    // over: it is used again in every round.
    ImageItem second = {.hDib = picture.Handle()};
    const ImageItem first = {.next = &second, .hDib = picture.Handle(), .lockedDib = picture.Data()};
    ExpectFailsCleanly("two items", [&] {
        ImageItem copy;
        const bool copied = GuardExport(false, [&] {
            CopyImageItemChain(copy, first);
            return true;
        });
        // Runs whether or not the copying went through, since a refusal midway can leave part of
        // the chain behind. The head lives on the stack, so its contents are freed separately from
        // the items that follow it.
        FreeImageItemChain(copy.next);
        FreeImageItem(copy);
        return copied;
    });
}

}  // namespace
}  // namespace lumox::test
