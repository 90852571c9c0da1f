// A timeline of flat colours to render, with spies for engines.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "standins/host/core/timeline.h"
#include "tests/rendershell/spy_engines.h"
#include "tests/support/effect_records.h"
#include "tests/support/media_files.h"

namespace lumox::test {

// Tests add clips, which go on separate tracks with later ones on top, render into one small frame
// and look at a pixel or at the calls the spies recorded.
class RenderFixture : public testing::Test {
protected:
    static constexpr Size kSize = {5, 3};  // its rows are padded

    void TearDown() override { EXPECT_EQ(LiveGlobalBlocks(), m_blocksBefore); }

    // Lasts from 0 to 5000.
    TimelineNode& AddStill(COLORREF color, FilterChainPtr chain = nullptr) {
        const std::string path = MakeFlatStill(m_folder, std::to_string(color) + ".bmp", color);
        return WithChain(m_timeline.AddClip(path), std::move(chain));
    }

    // Lasts from 1000 to 3000.
    TimelineNode& AddTransition(uint8_t trackA, uint8_t trackB, FilterChainPtr chain = MakeTransition(0, 100)) {
        TimelineNode& node = WithChain(m_timeline.AddSpan(NodeKind::Transition, 1000, 3000), std::move(chain));
        node.sourceTrackA = trackA;
        node.sourceTrackB = trackB;
        return node;
    }

    TimelineNode& WithChain(TimelineNode& node, FilterChainPtr chain) {
        // The node holds only a raw pointer. m_chains owns every chain until the test ends, so
        // replacing a node's chain leaves the old one alive.
        node.chain = m_chains.emplace_back(std::move(chain)).get();
        return node;
    }

    static void Place(TimelineNode& node, int32_t start, int32_t end) {
        node.time = start;
        // A span has no end of its own: it lasts until the time of the next node, which must
        // exist.
        node.next->time = end;
    }

    // An effect that the spies answer with `status`.
    static FilterChainPtr Effect(EffectCode code = EffectCode::Invert, int16_t status = kRenderOk) {
        // The status travels in param0 of the effect's single keyframe.
        return MakeEffect(code, {{.param0 = status}});
    }

    int16_t Render(int32_t time, int16_t editTrack = kNoEditTrack, const TimelineNode* editNode = nullptr,
                   const QRV_FILTERS* chain = nullptr) {
        // The frame is filled with a value that is not black first, so pixels the render leaves
        // alone do not pass for an empty picture.
        std::fill(Output().Bits(), Output().Row(kSize.height), 0x55);
        return GLOBALRENDERSHELL(time, m_output.Data(), &m_timeline.GetProject(), kSize.width, kSize.height, editTrack,
                                 editNode, chain, &m_callbacks);
    }

    DibView Output() const { return m_output; }
    // The very last pixel is read, which a render that stopped short or got the row padding wrong
    // would miss.
    COLORREF Shown() const { return Output().Pixel(kSize.width - 1, kSize.height - 1); }
    COLORREF ShownAt(int32_t time) {
        EXPECT_EQ(Render(time), kRenderOk) << "at " << time;
        return Shown();
    }

    TempFolder m_folder;
    host::Timeline m_timeline;
    SpyEngines m_engines;
    QRV_CALLBACK_PROCS m_callbacks;

private:
    std::vector<FilterChainPtr> m_chains;
    GlobalBlock m_output = AllocDib(kSize);
    // Declared after m_output so that the count includes that block, which is still alive when
    // TearDown compares.
    size_t m_blocksBefore = LiveGlobalBlocks();
};

}  // namespace lumox::test
