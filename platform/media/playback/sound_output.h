// The machine's sound device, through SDL, as a queue of values that are yet to be heard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/media/sound_source.h"

namespace lumox::media {

class SoundOutput {
public:
    // Null when the machine has no sound device.
    static std::unique_ptr<SoundOutput> Open(SoundFormat format);

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    void Queue(std::span<const int16_t> values) const;
    size_t QueuedValues() const;
    void Clear() const;

private:
    SoundOutput() = default;

    bool m_started = false;
    uint32_t m_device = 0;
};

}  // namespace lumox::media
