// What Show Effect hands the filter engine. This engine passes the picture through and notes what it is given.

#include <cstring>
#include <ostream>
#include <vector>

#include "resources/fxpanel/noise_diffusion.h"
#include "standins/filter/filter.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox {
namespace {

// An effect of a chain as the engine found it.
struct EffectSeen {
    EffectCode code = EffectCode::None;
    size_t keyframeCount = 0;
    int16_t position = 0;  // of the first keyframe, as are the words
    int16_t param0 = 0;
    int16_t param1 = 0;

    friend bool operator==(const EffectSeen&, const EffectSeen&) = default;
    friend void PrintTo(const EffectSeen& seen, std::ostream* out) {
        *out << "effect " << static_cast<int>(seen.code) << " with " << seen.keyframeCount << " keyframes, at "
             << seen.position << ": " << seen.param0 << ", " << seen.param1;
    }
};

// The chain of each call.
std::vector<std::vector<EffectSeen>> g_chains;

}  // namespace

int16_t FILTERSHELLX(int16_t /*reserved*/, EffectCode /*code*/, float /*percent*/, void* source, void* destination,
                     void* /*work*/, void* /*mask*/, void* /*background*/, QRV_FILTERS* chain, float /*frameRate*/,
                     int32_t /*span*/, QRV_MEM_DISK_PARA* /*scratch*/, const QRV_CALLBACK_PROCS* /*callbacks*/) {
    std::memmove(destination, source, DibView(source).ByteCount());
    std::vector<EffectSeen>& seen = g_chains.emplace_back();
    for (const QRV_FILTERS& effect : Linked(chain)) {
        const KeyframeRecord& first = *effect.keyframes;
        seen.push_back({effect.code, static_cast<size_t>(std::ranges::distance(Linked(effect.keyframes))),
                        first.position, first.param0, first.param1});
    }
    return kRenderOk;
}

namespace test {
namespace {

using testing::ElementsAre;

class ShownSettingsTest : public EffectDialogTest {
protected:
    ShownSettingsTest() { g_chains.clear(); }
};

// The engine gets the values shown, as a keyframe of their own at the cursor, even where the keyframes hold finer
// words: 1099 shows as 10, which is 1000; 1875, a quarter of the way from 1000 to 4500, as 18, which is 1800.
TEST_F(ShownSettingsTest, ShowEffectHandsTheEngineTheSettingsShown) {
    const struct {
        bool keyframesOn;
        int cursor;
        const char* shown;
        int16_t handed;
    } cases[] = {{false, 0, "10", 1000}, {true, 25, "18", 1800}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "keyframes " << (row.keyframesOn ? "on" : "off"));
        FilterChainPtr effect =
            row.keyframesOn ? KeyframedEffect(EffectCode::NoiseDiffusion,
                                              [](KeyframeRecord& key) { key.param0 = key.position == 0 ? 1000 : 4500; })
                            : NewEffect(EffectCode::NoiseDiffusion, [](KeyframeRecord& key) { key.param0 = 1099; });
        g_chains.clear();
        Edit(std::move(effect), [&](DialogDriver& dialog) {
            if (row.cursor != 0) dialog.DragSliderTo(IDC_TIMELINE, row.cursor);
            EXPECT_EQ(dialog.Text(IDC_DIFFUSION_VALUE1_READOUT), row.shown);
            dialog.Click(IDC_SHOW_EFFECT);
            PressCancel(dialog);
        });
        ASSERT_FALSE(g_chains.empty());
        const EffectSeen scratch{EffectCode::NoiseDiffusion, 1, static_cast<int16_t>(row.cursor), row.handed, 1000};
        EXPECT_THAT(g_chains.back(), ElementsAre(scratch));
    }
}

}  // namespace
}  // namespace test
}  // namespace lumox
