// A standard MIDI file as one list of channel messages, each with its time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumox::media {

// The high half of a status byte.
enum class MidiCommand : uint8_t {
    NoteOff = 0x80,
    NoteOn = 0x90,
    KeyPressure = 0xA0,
    Controller = 0xB0,
    Program = 0xC0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
};

struct MidiEvent {
    std::chrono::microseconds time{};
    MidiCommand command = MidiCommand::NoteOff;
    uint8_t channel = 0;
    uint8_t first = 0;  // the data bytes, 0 to 127
    uint8_t second = 0;
};

struct MidiSong {
    std::vector<MidiEvent> events;       // in the order of their times
    std::chrono::microseconds length{};  // to the end of the longest track
};

// Nothing when the bytes are not a whole MIDI file.
std::optional<MidiSong> ParseMidiSong(std::span<const uint8_t> bytes);

}  // namespace lumox::media
