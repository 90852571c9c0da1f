#include "platform/media/playback/sound_output.h"

#include <bit>

#include <SDL.h>

namespace lumox::media {
namespace {

// What the device has taken from the queue is late by up to a buffer, so a buffer lasts at most 1/40 s.
constexpr unsigned kBuffersPerSecond = 40;

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open(SoundFormat format) {
    std::unique_ptr<SoundOutput> output(new SoundOutput);
    // SDL would otherwise keep Ctrl+C for an event loop that we never run.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    output->m_started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!output->m_started) return nullptr;

    const SDL_AudioSpec wanted{
        .freq = format.samplesPerSecond,
        .format = AUDIO_S16SYS,
        .channels = static_cast<uint8_t>(format.channels),
        .samples = static_cast<uint16_t>(std::bit_floor(format.samplesPerSecond / kBuffersPerSecond))};
    output->m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (output->m_device == 0) return nullptr;
    SDL_PauseAudioDevice(output->m_device, 0);
    return output;
}

SoundOutput::~SoundOutput() {
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    if (m_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Queue(std::span<const int16_t> values) const {
    SDL_QueueAudio(m_device, values.data(), static_cast<uint32_t>(values.size_bytes()));
}

size_t SoundOutput::QueuedValues() const {
    return SDL_GetQueuedAudioSize(m_device) / sizeof(int16_t);
}

void SoundOutput::Clear() const {
    SDL_ClearQueuedAudio(m_device);
}

}  // namespace lumox::media
