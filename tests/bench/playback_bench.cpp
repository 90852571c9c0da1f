// Plays 640x480 movies at 30 frames a second in real time, with sound, and counts the frames that were never painted.
// A long movie is to take no more memory than a short one.

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/base/text.h"
#include "platform/media/playback/playback_window.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"
#include "platform/ui/layout.h"
#include "tests/support/command.h"
#include "tests/support/media_files.h"

namespace lumox {
namespace {

constexpr Size kPictureSize{640, 480};
constexpr int kFramesPerSecond = 30;

// The kernel gives both figures in pages, and the second counts those held in memory. With pages
// of 4096 bytes, 25,600 resident ones make 100 MB.
double ResidentMegabytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * getpagesize() / (1 << 20);
}

class CountingWindow : public PlaybackWindow {
public:
    // A repaint of the same picture adds nothing to the set, so with 90 frames of which 88 were
    // painted, in whatever order, this is 2.
    int64_t DroppedFrames() const { return Device().FrameCount() - std::ssize(m_painted); }

protected:
    void OnPaint(CDC& dc) override {
        // With no frame visible, the paint counts for frame 0.
        m_painted.insert(Device().VisibleFrame().value_or(0));
        PlaybackWindow::OnPaint(dc);
    }

private:
    std::set<int64_t> m_painted;
};

// Plays a movie once through.
class Cinema : public CDialog {
public:
    explicit Cinema(std::string path) : CDialog(0), m_path(std::move(path)) {}

    int64_t DroppedFrames() const { return m_window.DroppedFrames(); }

protected:
    DialogTemplate LoadTemplate() const override { return {.size = kPictureSize}; }

    void OnInitDialog() override {
        // A movie that does not open ends the dialog with IDCANCEL, which PlayMovie turns into an
        // error.
        if (!m_window.Open(*this, m_path)) return EndDialog(IDCANCEL);
        m_window.ShowAt(GetClientRect());
        SetTimer(1, Milliseconds(300));
    }

    // The first tick starts the movie, and later ones call Play again until the position reaches
    // the length. The end is thus noticed up to one period of 300 ms late, and that wait is part
    // of the measured time.
    void OnTimer(int /*timerId*/) override {
        PlaybackDevice& device = m_window.Device();
        if (device.Position() == device.Length()) return EndDialog(IDOK);
        device.Play();
    }

private:
    std::string m_path;
    CountingWindow m_window;
};

void PlayMovie(benchmark::State& state, std::string_view video) {
    // Lets SDL play the sound without a sound card. It has to be set before the audio is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    UseOffscreenDisplay();
    const test::TempFolder folder;
    const auto seconds = static_cast<int>(state.range(0));
    const std::string sound = folder.Path("sound.wav");
    test::OutputOf(Format("ffmpeg -v error -f lavfi -i sine=d=%d -ac 2 %s", seconds, sound.c_str()));
    const std::string path = test::MakeMovie(
        folder, "movie.avi", {kPictureSize, seconds * kFramesPerSecond, kFramesPerSecond, video, sound});

    for ([[maybe_unused]] auto pass : state) {
        // A new dialog for each pass, as the window keeps its set of painted frames. It is still
        // alive when the memory is read.
        Cinema cinema(path);
        if (cinema.DoModal() != IDOK) state.SkipWithError("the movie did not open");
        state.counters["dropped"] = static_cast<double>(cinema.DroppedFrames());
        state.counters["residentMB"] = ResidentMegabytes();
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("seconds")->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(PlayMovie, Raw24, test::kRaw24Video)->Apply(Once)->Arg(3);
BENCHMARK_CAPTURE(PlayMovie, MotionJpeg, test::kMotionJpegVideo)->Apply(Once)->Arg(3)->Arg(20);

}  // namespace
}  // namespace lumox
