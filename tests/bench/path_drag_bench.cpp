// Dragging a node in the screen animation dialog, with the clip shown on a screen as large as the output frame.
#include <benchmark/benchmark.h>

#include "animation/pathanim.h"
#include "resources/pathanim/screen_ids.h"
#include "standins/host/core/timeline.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox {
namespace {

// The press, one move, the release, and the repaints that the first and the last bring.
void DragAndRepaint(benchmark::State& state, int edges, bool movieQuality) {
    host::Timeline timeline;
    TimelineNode& clip = timeline.AddSampleClip();
    QRV_FILTERS effect{.code = EffectCode::ScreenAnimation};
    test::Drive([&] { INITANIM2D(&timeline.GetProject(), &clip, &effect, nullptr); },
                [&](test::DialogDriver& dialog) {
                    dialog.ChooseMenu(anim::ID_SHOW_CLIP);
                    dialog.ChooseMenu(edges);
                    if (movieQuality) dialog.Click(anim::IDC_MOVIE_QUALITY);
                    dialog.Click(anim::IDC_FIT_TO_SCREEN);
                    dialog.Click(anim::IDC_MORE);
                    Point from{40, 120};
                    Point to{60, 100};
                    for ([[maybe_unused]] auto step : state) {
                        dialog.Press(from);
                        dialog.MoveTo(to);
                        dialog.Release(to);
                        if (Point(effect.motionPath->position) != to) state.SkipWithError("the node stayed");
                        std::swap(from, to);
                    }
                    dialog.Click(IDCANCEL);
                });
}
BENCHMARK_CAPTURE(DragAndRepaint, lines, anim::ID_LINES, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DragAndRepaint, filtered, anim::ID_LINES, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DragAndRepaint, curve, anim::ID_CURVE, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumox
