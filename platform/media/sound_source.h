// Sound that is ready to be played: 16-bit values, one for each channel in turn.
#pragma once

#include <cstdint>
#include <span>

namespace lumox {

struct SoundFormat {
    int samplesPerSecond = 0;
    int channels = 0;  // 1 or 2
};

class SoundSource {
public:
    virtual ~SoundSource() = default;

    virtual SoundFormat Format() const = 0;
    // Samples count from the start of the clip. Comes before the first `Read`.
    virtual void Seek(int64_t sample) = 0;
    // Fills all of `values` with what comes next, which is silence wherever the clip has no sound.
    virtual void Read(std::span<int16_t> values) = 0;
};

}  // namespace lumox
