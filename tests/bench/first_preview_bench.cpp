// From the call of the entry to the first preview of a 640x480 clip, the dialog's own delay of 50 ms aside.
// It may take 100 ms. The first run of the process also starts the window layer, so it is reported apart.

#include <benchmark/benchmark.h>

#include "effects/fxpanel.h"
#include "platform/ui/automation.h"
#include "standins/host/core/timeline.h"
#include "tests/support/media_files.h"

namespace lumox::test {
namespace {

class PreviewWatcher : public Operator {
public:
    void Operate(CDialog& dialog) override {
        AdvanceClock(m_clock, Milliseconds{50});
        benchmark::DoNotOptimize(GrabWindow(dialog));
        dialog.SendCommand(IDCANCEL);
    }
    int AnswerMessage(std::string_view, const MessageOptions&) override { return IDCANCEL; }
    std::optional<COLORREF> AnswerColor(COLORREF) override { return std::nullopt; }

private:
    ManualClock m_clock;
};

void FirstPreview(benchmark::State& state, EffectCode code) {
    static const TempFolder folder;
    static const std::string movie = MakeMovie(folder, "clip.avi", {.size = {640, 480}, .video = kMotionJpegVideo});
    host::Timeline timeline;
    const TimelineNode& clip = timeline.AddClip(movie);
    UseOffscreenDisplay();
    PreviewWatcher watcher;

    for ([[maybe_unused]] auto run : state) {
        QRV_FILTERS effect;
        int16_t accepted = 0;
        INITFXPANEL(&timeline.GetProject(), &clip, code, &effect, &accepted, nullptr, 640, 480, timeline.FrameRate());
    }
}

BENCHMARK_CAPTURE(FirstPreview, first_of_the_process, EffectCode::Mosaic)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPreview, mosaic, EffectCode::Mosaic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPreview, twirl, EffectCode::TwirlLensRotate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumox::test
