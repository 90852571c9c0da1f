/*
 * Checks the raw pointers of a call, then either adjusts a picture or draws its two scopes.
 * QRV_FILTER9 tests what both jobs need and chooses by code; Adjust and DrawScopes test the rest
 * themselves. Each answers with a bool, which becomes the exported status at the end.
 */
#include "standins/filter2/filter2.h"

#include "standins/filter2/adjustment.h"
#include "standins/filter2/scopes.h"

namespace lumox {
namespace {

// The null test has to come first, since the other tests read through the pointer.
bool IsPicture(void* dib) {
    return dib && DibView(dib).BitCount() == 24 && DibView(dib).Width() > 0 && DibView(dib).Height() > 0;
}

bool Adjust(DibView source, DibView destination, const KeyframeRecord& settings) {
    // AdjustPicture walks the rows of the source and writes to the same rows of the destination,
    // so a smaller destination would be overrun.
    if (source.GetSize() != destination.GetSize()) return false;
    filter2::AdjustPicture(destination, source,
                           {.blackBalance = settings.param0,
                            .whiteBalance = settings.param1,
                            .hue = settings.param2,
                            .saturation = settings.param3,
                            .brightness = settings.param4,
                            .contrast = settings.param5});
    return true;
}

bool DrawScopes(DibView source, DibView vectorscope, void* waveform, const KeyframeRecord& settings) {
    // Checked before anything is drawn, so a refusal leaves both scope pictures untouched.
    if (!IsPicture(waveform) || !settings.colorTables) return false;
    const int intensity = settings.colorTables->word1;
    filter2::DrawVectorscope(vectorscope, source, intensity);
    filter2::DrawWaveform(DibView(waveform), source, intensity);
    return true;
}

}  // namespace

int16_t QRV_FILTER9(int16_t, EffectCode code, float, void* source, void*, void* destination, void*,
                    void* secondDestination, void*, const QRV_FILTERS* job, void*) {
    // The second destination is not tested here, because an adjustment does without it.
    if (!IsPicture(source) || !IsPicture(destination) || !job || !job->keyframes) return kRenderFailed;
    const bool done = GuardExport(false, [&] {
        const DibView from(source);
        const DibView to(destination);
        switch (code) {
            case EffectCode::ScopeAdjustment: return Adjust(from, to, *job->keyframes);
            case EffectCode::ScopeDisplay: return DrawScopes(from, to, secondDestination, *job->keyframes);
            default: return false;
        }
    });
    return done ? kRenderOk : kRenderFailed;
}

}  // namespace lumox
