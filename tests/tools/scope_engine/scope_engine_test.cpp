// What the vector scope hands its engine. This engine draws onto what it is given, as a real one may.

#include <algorithm>

#include "standins/filter2/filter2.h"
#include "tests/tools/frame_tool_fixture.h"

namespace lumox {
namespace {

struct ScopePictures {
    Size vectorscope;
    Size waveform;
    bool wereBlack = false;
};

std::vector<ScopePictures> g_scopeCalls;

bool IsBlack(DibView picture) {
    return std::all_of(picture.Bits(), picture.Row(picture.Height()), [](uint8_t byte) { return byte == 0; });
}

// A trace across the middle row.
void DrawTrace(DibView picture) {
    uint8_t* row = picture.Row(picture.Height() / 2);
    std::fill(row, row + 3 * picture.Width(), uint8_t{200});
}

}  // namespace

int16_t QRV_FILTER9(int16_t /*reserved*/, EffectCode code, float /*unused*/, void* source, void* /*unused*/,
                    void* destination, void* /*unused*/, void* secondDestination, void* /*unused*/,
                    const QRV_FILTERS* /*job*/, void* /*unused*/) {
    if (code == EffectCode::ScopeAdjustment) {
        std::copy(DibView(source).Bits(), DibView(source).Row(DibView(source).Height()), DibView(destination).Bits());
        return kRenderOk;
    }
    const DibView vectorscope(destination);
    const DibView waveform(secondDestination);
    g_scopeCalls.push_back({vectorscope.GetSize(), waveform.GetSize(), IsBlack(vectorscope) && IsBlack(waveform)});
    DrawTrace(vectorscope);
    DrawTrace(waveform);
    return kRenderOk;
}

namespace test {
namespace {

using namespace tools;
using testing::Each;
using testing::Field;
using testing::SizeIs;

class ScopeEngineTest : public FrameToolTest {
protected:
    ScopeEngineTest() {
        m_timeline.AddClip(MakeFlatStill(m_folder, "grey.bmp", kGrey));
        g_scopeCalls.clear();
    }
};

TEST_F(ScopeEngineTest, EveryComputationStartsFromBlackPictures) {
    OpenAndClose(ToolCode::VectorScope, [](DialogDriver& dialog) {
        dialog.Click(IDC_DEFAULT);
        dialog.DragSliderTo(IDC_SATURATION, 150);
        dialog.Click(IDC_FRAME_FORWARD);
        const Size scopeSize = dialog.RectOf(IDC_VECTORSCOPE).GetSize();
        EXPECT_THAT(g_scopeCalls, SizeIs(4));
        EXPECT_THAT(g_scopeCalls, Each(Field(&ScopePictures::vectorscope, scopeSize)));
        EXPECT_THAT(g_scopeCalls, Each(Field(&ScopePictures::waveform, scopeSize)));
        EXPECT_THAT(g_scopeCalls, Each(Field(&ScopePictures::wereBlack, true)));
    });
}

}  // namespace
}  // namespace test
}  // namespace lumox
