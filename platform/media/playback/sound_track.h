// Keeps a clip's sound in step with a position that the clock moves on.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/clock.h"
#include "platform/media/playback/sound_output.h"
#include "platform/media/sound_source.h"

namespace lumox::media {

// The sound follows the position, never the other way round, so a clip plays alike with and without a sound device.
class SoundTrack {
public:
    // `source` is null for a clip without sound.
    explicit SoundTrack(std::unique_ptr<SoundSource> source = nullptr) : m_source(std::move(source)) {}

    // Drops what is queued, and gets ready to go on from `position`. The first cue opens the sound device.
    void Cue(Milliseconds position);
    // Queues a little beyond `position`, but nothing from `end` on. `gain` runs from 0 to 1.
    void Feed(Milliseconds position, Milliseconds end, float gain);
    void Silence();

private:
    int64_t SampleAt(Milliseconds time) const;

    std::unique_ptr<SoundSource> m_source;
    std::unique_ptr<SoundOutput> m_output;
    int64_t m_nextSample = 0;  // the first that is not queued yet
    std::vector<int16_t> m_values;
};

}  // namespace lumox::media
