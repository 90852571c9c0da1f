/*
 * Renders MIDI events to 16-bit stereo by handing each to a FluidSynth engine at the sample where
 * it falls due. `Seek` has to come first: it starts the engine and replays what led up to the
 * position, and `Read` renders on from there. Both move `m_position`, the next sample to render,
 * and `m_nextEvent`, the first event not yet handled, and steer by the distance between the two.
 */
#include "platform/media/playback/midi_synthesizer.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fluidsynth.h>

namespace lumox::media {
namespace {

constexpr SoundFormat kFormat{.samplesPerSecond = 44'100, .channels = 2};
constexpr double kGain = 0.5;
constexpr std::array kSoundFonts{"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
                                 "/usr/share/soundfonts/default.sf2"};

// FluidSynth is to print nothing, and to leave the sound devices alone: it would otherwise probe them all.
void QuietenFluidSynth() {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
    std::array<const char*, 1> noDrivers{nullptr};
    fluid_audio_driver_register(noDrivers.data());
}

}  // namespace

class MidiSynthesizer::Engine {
public:
    // Null when FluidSynth cannot start.
    static std::unique_ptr<Engine> Start() {
        // Has to come before the settings are made, since FluidSynth sets up its audio drivers'
        // options there.
        QuietenFluidSynth();
        auto engine = std::make_unique<Engine>();
        engine->m_settings.reset(new_fluid_settings());
        fluid_settings_t* settings = engine->m_settings.get();
        if (!settings) return nullptr;
        fluid_settings_setnum(settings, "synth.sample-rate", kFormat.samplesPerSecond);
        fluid_settings_setnum(settings, "synth.gain", kGain);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        engine->m_synth.reset(new_fluid_synth(settings));
        const auto load = [&](const char* path) { return fluid_synth_sfload(engine->m_synth.get(), path, 1) >= 0; };
        // The first font that loads ends the search, and a missing synthesizer is ruled out before
        // any font is tried.
        return engine->m_synth && std::ranges::any_of(kSoundFonts, load) ? std::move(engine) : nullptr;
    }

    void Reset() { fluid_synth_system_reset(m_synth.get()); }

    void Send(const MidiEvent& event) {
        fluid_synth_t* synth = m_synth.get();
        const auto [time, command, channel, first, second] = event;
        switch (command) {
            case MidiCommand::NoteOff: fluid_synth_noteoff(synth, channel, first); break;
            case MidiCommand::NoteOn: fluid_synth_noteon(synth, channel, first, second); break;
            case MidiCommand::KeyPressure: fluid_synth_key_pressure(synth, channel, first, second); break;
            case MidiCommand::Controller: fluid_synth_cc(synth, channel, first, second); break;
            case MidiCommand::Program: fluid_synth_program_change(synth, channel, first); break;
            case MidiCommand::ChannelPressure: fluid_synth_channel_pressure(synth, channel, first); break;
            // Fourteen bits with the second byte on top: 0 and then 64 give 64 << 7 = 8192, the
            // centre.
            case MidiCommand::PitchBend: fluid_synth_pitch_bend(synth, channel, second << 7 | first); break;
        }
    }

    void Render(std::span<int16_t> values) {
        constexpr int kStep = kFormat.channels;
        // Left and right share one buffer, from offsets 0 and 1 in steps of 2.
        fluid_synth_write_s16(m_synth.get(), static_cast<int>(values.size() / kStep), values.data(), 0, kStep,
                              values.data(), 1, kStep);
    }

private:
    struct Deleter {
        void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
        void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
    };

    std::unique_ptr<fluid_settings_t, Deleter> m_settings;
    // Declared after the settings so that it is destroyed before them, as FluidSynth requires.
    std::unique_ptr<fluid_synth_t, Deleter> m_synth;
};

MidiSynthesizer::MidiSynthesizer(std::vector<MidiEvent> events) : m_events(std::move(events)) {}

// Defined here because deleting `m_engine` needs the whole of `Engine`.
MidiSynthesizer::~MidiSynthesizer() = default;

SoundFormat MidiSynthesizer::Format() const {
    return kFormat;
}

// Everything on the way but the notes is sent, so that each channel has the instrument and volume it should have there.
void MidiSynthesizer::Seek(int64_t sample) {
    if (!m_engine) m_engine = Engine::Start();
    if (!m_engine) return;
    m_engine->Reset();
    m_position = sample;
    // An event at exactly `sample` gives 0 and is left to `Read`, so a note that starts there is
    // heard. After the last event the distance is INT64_MAX, which ends the loop.
    for (m_nextEvent = 0; SamplesToNextEvent() < 0; ++m_nextEvent)
        if (m_events[m_nextEvent].command != MidiCommand::NoteOn) m_engine->Send(m_events[m_nextEvent]);
}

void MidiSynthesizer::Read(std::span<int16_t> values) {
    std::ranges::fill(values, 0);
    while (m_engine && std::ssize(values) >= kFormat.channels) {
        while (SamplesToNextEvent() <= 0) m_engine->Send(m_events[m_nextEvent++]);
        // At least 1, as everything due has just been sent. With an event 300 samples ahead and
        // room for 1000, this renders 300, then the event is sent before the other 700 are begun.
        const int64_t count = std::min<int64_t>(SamplesToNextEvent(), std::ssize(values) / kFormat.channels);
        m_engine->Render(values.first(count * kFormat.channels));
        values = values.subspan(count * kFormat.channels);
        m_position += count;
    }
}

int64_t MidiSynthesizer::SamplesToNextEvent() const {
    if (m_nextEvent == m_events.size()) return INT64_MAX;
    // Truncates to a whole sample; 500 ms is sample 22050.
    return m_events[m_nextEvent].time * kFormat.samplesPerSecond / std::chrono::seconds(1) - m_position;
}

}  // namespace lumox::media
