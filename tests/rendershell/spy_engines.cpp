/*
 * Supplies `FILTERSHELLX` and `TRANSSHELLX` in a form that a test can watch: each notes its
 * arguments in the living `SpyEngines`, then paints a result simple enough to predict. Both reach
 * that object through one file-wide pointer, so it has to exist before a render starts and outlast
 * it. The status they return is read from the record they are handed, which lets a test choose it
 * beforehand.
 */
#include "tests/rendershell/spy_engines.h"

#include <algorithm>

#include "standins/filter/filter.h"
#include "standins/trans/trans.h"

namespace lumox {
namespace {

// Holds one object, so spies must not overlap: the end of either would clear it for both.
test::SpyEngines* g_spy = nullptr;

COLORREF FirstPixel(void* frame) {
    return DibView(frame).Pixel(0, 0);
}

template <class ColorAt>
void Paint(DibView frame, ColorAt colorAt) {
    for (int y = 0; y < frame.Height(); ++y) {
        uint8_t* out = frame.Row(y);
        for (int x = 0; x < frame.Width(); ++x) {
            const COLORREF color = colorAt(x, y);
            // DIB pixels are stored blue, green, red. `out` starts afresh from `Row(y)` for each
            // row, which steps over the padding at a row's end.
            out = std::ranges::copy(std::array{GetBValue(color), GetGValue(color), GetRValue(color)}, out).out;
        }
    }
}

}  // namespace

test::SpyEngines::SpyEngines() {
    g_spy = this;
}

test::SpyEngines::~SpyEngines() {
    g_spy = nullptr;
}

int16_t FILTERSHELLX(int16_t /*reserved*/, EffectCode code, float percent, void* source, void* destination, void* work,
                     void* mask, void* background, QRV_FILTERS* chain, float frameRate, int32_t span,
                     QRV_MEM_DISK_PARA* scratch, const QRV_CALLBACK_PROCS* callbacks) {
    // Noted before anything is painted, so the colours are those the shell had left in the frames.
    // The last scratch byte serves as a counter: the note takes its old value, and both engines
    // raise it.
    g_spy->filterCalls.push_back({.code = code,
                                  .percent = percent,
                                  .rate = frameRate,
                                  .span = span,
                                  .source = FirstPixel(source),
                                  .destination = FirstPixel(destination),
                                  .work = FirstPixel(work),
                                  .mask = FirstPixel(mask),
                                  .background = FirstPixel(background),
                                  .chain = chain,
                                  .scratchCount = scratch->bytes.back()++,
                                  .callbacks = callbacks});
    Paint(DibView(destination), [&](int x, int y) { return test::Inverted(DibView(source).Pixel(x, y)); });
    g_spy->paintMask(DibView(mask));
    // The picture is painted by now, so a status that stops the shell still leaves this engine's
    // result in `destination`.
    return chain->keyframes->param0;
}

int16_t TRANSSHELLX(int16_t /*reserved*/, EffectCode code, float progress, void* first, void* second, void* destination,
                    void* work, QRV_FILTERS* transition, float percent, int32_t span, int16_t frameRate,
                    QRV_MEM_DISK_PARA* scratch, const QRV_CALLBACK_PROCS* callbacks) {
    // Words 8 and 9 carry the transition's start and end progress. The note copies them, since the
    // record itself is short-lived.
    const ColorTables& words = *transition->keyframes->colorTables;
    g_spy->transitionCalls.push_back({.code = code,
                                      .percent = percent,
                                      .progress = progress,
                                      .rate = static_cast<float>(frameRate),
                                      .span = span,
                                      .source = FirstPixel(first),
                                      .secondSource = FirstPixel(second),
                                      .work = FirstPixel(work),
                                      .chain = transition,
                                      .transition = {transition->code, words.word8, words.word9},
                                      .scratchCount = scratch->bytes.back()++,
                                      .callbacks = callbacks});
    Paint(DibView(destination), [](int, int) { return test::SpyEngines::kMixColor; });
    return transition->keyframes->param0;
}

}  // namespace lumox
