// Turns a MIDI song into sound, through FluidSynth and the system's General MIDI sound font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/media/playback/midi_song.h"
#include "platform/media/sound_source.h"

namespace lumox::media {

// The sound font is loaded by the first seek. Without one the song is silent.
class MidiSynthesizer final : public SoundSource {
public:
    explicit MidiSynthesizer(std::vector<MidiEvent> events);
    ~MidiSynthesizer() override;

    SoundFormat Format() const override;
    void Seek(int64_t sample) override;
    void Read(std::span<int16_t> values) override;

private:
    class Engine;

    int64_t SamplesToNextEvent() const;

    std::vector<MidiEvent> m_events;
    size_t m_nextEvent = 0;
    int64_t m_position = 0;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace lumox::media
