// The stand-in engines, through the render shell.

#include <gmock/gmock.h>

#include "rendershell/rendershell.h"
#include "standins/host/core/timeline.h"
#include "tests/support/command.h"
#include "tests/support/effect_records.h"
#include "tests/support/media_files.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {
namespace {

class EnginesTest : public testing::Test {
protected:
    // At three bytes a pixel, a row of 37 takes 111 bytes and is padded to 112, so code that
    // forgot the padding would skew the picture.
    static constexpr Size kSize = {37, 21};

    // Stills last 5000 ms.
    TimelineNode& AddFlat(COLORREF color) {
        return m_timeline.AddClip(MakeFlatStill(m_folder, std::to_string(color) + ".bmp", color, kSize));
    }

    // With `chain` on the top track.
    RgbPicture Render(int32_t time, const FilterChainPtr& chain, int16_t expectedResult = kRenderOk) {
        // The frame is returned whatever the status was: gtest's ASSERT macros cannot be used in a
        // function that returns a value, so a wrong status is reported and the test goes on.
        const GlobalBlock frame = AllocDib(kSize);
        const TimelineNode& top = m_timeline.EditedNode();
        EXPECT_EQ(GLOBALRENDERSHELL(time, frame.Data(), &m_timeline.GetProject(), kSize.width, kSize.height, top.track,
                                    &top, chain.get(), &m_callbacks),
                  expectedResult);
        return PictureOf(frame);
    }

    // Declared first so that it is destroyed last, after the timeline whose clips are files in it.
    TempFolder m_folder;
    host::Timeline m_timeline;
    QRV_CALLBACK_PROCS m_callbacks;
};

TEST_F(EnginesTest, FlipsAsGmDoes) {
    const std::string photo = MakeStill(m_folder, "photo.bmp", kSize);
    const std::string flipped = m_folder.Path("flipped.bmp");
    m_timeline.AddClip(photo);
    // Goes up by one a round, in step with the options: 0 mirrors left to right, 1 turns upside
    // down, 2 does both.
    int16_t orientation = 0;
    for (const char* gmOptions : {" -flop ", " -flip ", " -flip -flop "}) {
        OutputOf(std::string("gm convert ").append(photo).append(gmOptions).append(flipped));
        const FilterChainPtr flip = MakeEffect(EffectCode::Flip, {{.enabled = 1, .param9 = orientation++}});
        EXPECT_TRUE(SamePicture(Render(0, flip), ImageByGm(flipped))) << gmOptions;
    }
}

TEST_F(EnginesTest, TonesPassEachChannelsTableThenTheCommonOneAndChainInOrder) {
    AddFlat(RGB(10, 20, 30));
    FilterChainPtr first = MakeEffect(EffectCode::ToneAdjustment);
    const ColorTables& tables = *first->keyframes->colorTables;
    tables.table0->at(10) = 11;
    tables.table1->at(20) = 22;
    tables.table2->at(30) = 33;
    tables.table3->at(33) = 44;
    // Red goes 10 to 11 and green 20 to 22, and the common table leaves both alone. Blue goes 30
    // to 33 by its own table, then 33 to 44 by the common one, which shows the order. The pixel is
    // the last of the 37 by 21.
    EXPECT_EQ(Render(0, first).At(36, 20), RGB(11, 22, 44));

    FilterChainPtr second = MakeEffect(EffectCode::ToneAdjustment);
    // Entry 11 is met only if the first effect has already turned 10 into 11. In the other order
    // red would end as 11.
    second->keyframes->colorTables->table0->at(11) = 55;
    EXPECT_EQ(Render(0, Chained(std::move(first), std::move(second))).At(36, 20), RGB(55, 22, 44));
}

TEST_F(EnginesTest, TransparencyFollowsKeyframesAndSkipsDisabledIntervals) {
    AddFlat(RGB(0, 0, 200));
    AddFlat(RGB(200, 0, 0));
    // `param1` is the opacity in percent. The keyframe at 40 is not enabled, which switches the
    // effect off from there to the next.
    const FilterChainPtr fade = MakeEffect(
        EffectCode::Transparency, {{.enabled = 1, .param1 = 0}, {.position = 40, .param1 = 50}, {.position = 100}});
    EXPECT_EQ(Render(0, fade).At(3, 3), RGB(0, 0, 200));
    // 1000 of 5000 ms is 20%, halfway to the keyframe at 40, so the opacity is 25: red 200 * 0.25
    // = 50, blue 200 * 0.75 = 150.
    EXPECT_EQ(Render(1000, fade).At(3, 3), RGB(50, 0, 150));
    // 60% lies in the disabled interval, so the upper still covers the lower one fully.
    EXPECT_EQ(Render(3000, fade).At(3, 3), RGB(200, 0, 0));
}

TEST_F(EnginesTest, OtherEffectsPassThePictureAndAreNamedOnce) {
    AddFlat(kRed);
    const FilterChainPtr mosaic = MakeEffect(EffectCode::Mosaic);
    // Capturing starts ahead of both renders, since the exact comparison below must see one line
    // for the two of them.
    testing::internal::CaptureStderr();
    Render(0, mosaic);
    EXPECT_EQ(Render(0, mosaic).At(0, 0), kRed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "filter: effect 1305 is not rendered by this engine\n");
}

TEST_F(EnginesTest, TransitionDissolvesByItsProgress) {
    AddFlat(RGB(0, 0, 200));
    AddFlat(RGB(200, 0, 0));
    // The second source is the red still on track 1; the first stays at its default, the blue one.
    m_timeline.AddSpan(NodeKind::Transition, 0, 1000).sourceTrackB = 1;
    const FilterChainPtr dissolve = MakeTransition(0, 100);
    EXPECT_EQ(Render(0, dissolve).At(36, 0), RGB(0, 0, 200));
    // A quarter of the 1000 ms has passed, so the mix is 25% red and 75% blue.
    EXPECT_EQ(Render(250, dissolve).At(36, 0), RGB(50, 0, 150));
    EXPECT_EQ(Render(1000, dissolve).At(36, 0), RGB(200, 0, 0));
}

TEST_F(EnginesTest, BothStopWithThePollsAnswer) {
    m_callbacks.poll = [] { return kRenderCancelled; };
    AddFlat(kRed);
    Render(0, MakeEffect(EffectCode::Flip), kRenderCancelled);
    // The transition becomes the top node, so the second render goes through the transition engine
    // where the first used the filter engine.
    m_timeline.AddSpan(NodeKind::Transition, 0, 1000);
    Render(0, MakeTransition(0, 100), kRenderCancelled);
}

}  // namespace
}  // namespace lumox::test
