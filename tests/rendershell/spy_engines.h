// Engines that note what the render shell hands them.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/dib.h"
#include "rendershell/rendershell.h"

namespace lumox::test {

// A transition record as the engine found it.
struct TransitionSeen {
    EffectCode code = EffectCode::None;
    int16_t startProgress = 0;
    int16_t endProgress = 0;

    friend bool operator==(const TransitionSeen&, const TransitionSeen&) = default;
};

// Each frame is noted as the colour of its first pixel.
struct EngineCall {
    EffectCode code = EffectCode::None;
    float percent = 0;
    float progress = 0;
    float rate = 0;
    int32_t span = 0;
    COLORREF source = 0;
    COLORREF secondSource = 0;
    COLORREF destination = 0;
    COLORREF work = 0;
    COLORREF mask = 0;
    COLORREF background = 0;
    const QRV_FILTERS* chain = nullptr;  // gone once the render returns
    TransitionSeen transition;           // of a transition's record
    int scratchCount = 0;                // how many calls have had the same scratch block before
    const QRV_CALLBACK_PROCS* callbacks = nullptr;
};

// While one lives, the filter engine inverts the picture, and the transition engine gives `kMixColor`. Each then
// answers with the `param0` of its record's first keyframe.
struct SpyEngines {
    static constexpr COLORREF kMixColor = RGB(10, 20, 30);

    SpyEngines();
    SpyEngines(const SpyEngines&) = delete;
    SpyEngines& operator=(const SpyEngines&) = delete;
    ~SpyEngines();

    std::vector<EngineCall> filterCalls;
    std::vector<EngineCall> transitionCalls;
    std::function<void(DibView mask)> paintMask = [](DibView) {};
};

constexpr COLORREF Inverted(COLORREF color) {
    return color ^ kWhite;
}

}  // namespace lumox::test
