/*
 * Hands the scope settings to the effect engine, for one of two jobs. AdjustFrame runs the
 * adjustment on a whole frame. ComputeScopes first shrinks the frame to a square sample, adjusts
 * that, and then has the engine draw both scopes from it, so the adjustment costs no more than the
 * sample's size asks for.
 */
#include "tools/scope/scope_job.h"

#include <algorithm>

#include "imaging/dib_buffer.h"
#include "standins/filter2/filter2.h"

namespace lumox::tools {
namespace {

constexpr int kSmallestSample = 16;

void RunJob(EffectCode code, const ScopeSettings& settings, DibView source, void* first, void* second = nullptr) {
    // The job points to the keyframe and the keyframe to the tables. All three are locals, so the
    // pointers hold only until this function returns.
    ColorTables tables{.word0 = settings.sharpness, .word1 = settings.intensity};
    KeyframeRecord keyframe{.param0 = settings.blackBalance,
                            .param1 = settings.whiteBalance,
                            .param2 = settings.hue,
                            .param3 = settings.saturation,
                            .param4 = settings.brightness,
                            .param5 = settings.contrast,
                            .colorTables = &tables};
    const QRV_FILTERS job{.code = code, .keyframes = &keyframe};
    QRV_FILTER9(0, code, 0, source.Data(), nullptr, first, nullptr, second, nullptr, &job, nullptr);
}

GlobalBlock BuildAdjustedSample(DibView frame, const ScopeSettings& settings) {
    const int side = SampleSide(frame.GetSize(), settings.sharpness);
    const GlobalBlock shrunk = AllocDib({side, side});
    GlobalBlock sample = AllocDib({side, side});
    if (!shrunk || !sample) return {};
    StretchNearest(shrunk, frame);
    AdjustFrame(sample, shrunk, settings);
    return sample;
}

}  // namespace

int SampleSide(Size frameSize, int sharpness) {
    const float share = static_cast<float>(sharpness) * 0.01F;
    // Sharpness 0 gives 16 and 100 the whole smaller side. For 720 x 480 at 50 it is (480 - 16) *
    // 0.5 + 16 = 248.
    return static_cast<int>((std::min(frameSize.width, frameSize.height) - kSmallestSample) * double{share} +
                            kSmallestSample);
}

void AdjustFrame(DibView destination, DibView frame, const ScopeSettings& settings) {
    RunJob(EffectCode::ScopeAdjustment, settings, frame, destination.Data());
}

// The engine may draw onto what it is given, so each computation starts from black pictures.
void ComputeScopes(DibView vectorscope, DibView waveform, DibView frame, const ScopeSettings& settings) {
    const GlobalBlock sample = BuildAdjustedSample(frame, settings);
    // This check has to come before the clearing, or a shortage of memory would wipe the scopes
    // that are on show.
    if (!sample) return;
    for (const DibView scope : {vectorscope, waveform}) std::fill(scope.Bits(), scope.Row(scope.Height()), 0);
    RunJob(EffectCode::ScopeDisplay, settings, sample, vectorscope.Data(), waveform.Data());
}

}  // namespace lumox::tools
