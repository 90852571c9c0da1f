// The vector scope's settings, and the work that the engine does with them.
#pragma once

#include <cstdint>

#include "platform/base/dib.h"

namespace lumox::tools {

struct ScopeSettings {
    int16_t blackBalance = 0;
    int16_t whiteBalance = 100;
    int16_t hue = 0;
    int16_t saturation = 0;
    int16_t brightness = 0;
    int16_t contrast = 0;
    int16_t sharpness = 50;  // how large a sample of the frame the scopes are made from
    int16_t intensity = 50;
};

// The side of the square sample: from 16 up to the frame's smaller side.
int SampleSide(Size frameSize, int sharpness);

// Both leave their destinations alone when memory is short. The scopes are black where the engine draws nothing.
void AdjustFrame(DibView destination, DibView frame, const ScopeSettings& settings);
void ComputeScopes(DibView vectorscope, DibView waveform, DibView frame, const ScopeSettings& settings);

}  // namespace lumox::tools
