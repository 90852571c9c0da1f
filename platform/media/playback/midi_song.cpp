/*
 * Parses a MIDI file in three passes: the header gives the track count and the length of a tick,
 * the tracks are gathered into one list of events with absolute ticks, and the sorted list is
 * walked to turn ticks into microseconds. Time can be worked out only after the sort, because a
 * tempo change in one track alters the speed of the others too.
 */
#include "platform/media/playback/midi_song.h"

#include <algorithm>
#include <cmath>

#include "platform/base/byte_reader.h"

namespace lumox::media {
namespace {

constexpr uint8_t kStatusBit = 0x80;
constexpr uint8_t kDataMask = 0x7F;
constexpr uint8_t kFirstSystemStatus = 0xF0;
constexpr uint8_t kMetaStatus = 0xFF;
constexpr uint8_t kMetaEndOfTrack = 0x2F;
constexpr uint8_t kMetaTempo = 0x51;
constexpr uint32_t kFormatSequential = 2;  // the tracks are played one after another
constexpr uint32_t kDefaultTempo = 500'000;
constexpr double kLongestSongMicroseconds = INT32_MAX * 1000.0;

// A channel message, a change of tempo, or neither: any event may be the one that makes the song longer.
struct TrackEvent {
    int64_t tick = 0;
    std::optional<MidiEvent> message;
    std::optional<uint32_t> tempo;  // microseconds a beat
};

uint32_t BigEndian(std::span<const uint8_t> bytes) {
    uint32_t value = 0;
    for (const uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

// Seven bits a byte, in at most four bytes.
uint32_t ReadVariableLength(ByteReader& in) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t byte = in.U8();
        // The bytes 0x81 0x48 give 1, then 1 << 7 | 0x48 = 200.
        value = value << 7 | (byte & kDataMask);
        if (!(byte & kStatusBit)) break;
    }
    return value;
}

MidiEvent ReadMessage(ByteReader& in, uint8_t status, uint8_t first) {
    const auto command = static_cast<MidiCommand>(status & 0xF0);
    // These two commands carry one data byte; reading a second would swallow the start of the next
    // event's delay.
    const bool hasSecond = command != MidiCommand::Program && command != MidiCommand::ChannelPressure;
    return {.command = command,
            .channel = static_cast<uint8_t>(status & 0x0F),
            .first = static_cast<uint8_t>(first & kDataMask),
            .second = static_cast<uint8_t>(hasSecond ? in.U8() & kDataMask : 0)};
}

bool ReadTrack(ByteReader in, int64_t tick, std::vector<TrackEvent>& events) {
    uint8_t runningStatus = 0;
    while (!in.AtEnd()) {
        tick += ReadVariableLength(in);
        TrackEvent& event = events.emplace_back(TrackEvent{tick});
        const uint8_t lead = in.U8();
        if (lead >= kFirstSystemStatus) {
            // Only a meta event has a type byte. The other system events go straight to their
            // length, and their data is read just to step over it.
            const uint8_t metaType = lead == kMetaStatus ? in.U8() : 0;
            const auto data = in.Bytes(ReadVariableLength(in));
            if (metaType == kMetaTempo) event.tempo = BigEndian(data);
            if (metaType == kMetaEndOfTrack) break;
        } else if (lead & kStatusBit) {
            runningStatus = lead;
            event.message = ReadMessage(in, lead, in.U8());
        } else {
            // A lead byte without the status bit is already the first data byte of a message that
            // reuses the previous channel status, so there must have been one.
            if (runningStatus == 0) return false;
            event.message = ReadMessage(in, runningStatus, lead);
        }
    }
    return in.Ok();
}

std::optional<std::vector<TrackEvent>> ReadTracks(ByteReader& in, uint32_t trackCount, bool sequential) {
    std::vector<TrackEvent> events;
    while (trackCount > 0) {
        const bool isTrack = in.Text(4) == "MTrk";
        const ByteReader chunk(in.Bytes(BigEndian(in.Bytes(4))));
        if (!in.Ok()) return std::nullopt;
        if (!isTrack) continue;
        // A sequential track starts at the tick of the last event gathered, which may be the
        // end-of-track event of the track before.
        if (!ReadTrack(chunk, sequential && !events.empty() ? events.back().tick : 0, events)) return std::nullopt;
        --trackCount;
    }
    // Stable, so that events on the same tick keep their order, such as a program change before
    // the note it is for.
    std::ranges::stable_sort(events, {}, &TrackEvent::tick);
    return events;
}

// A division is ticks a beat or, with its top bit set, minus the frames a second and then the ticks a frame.
class TickLength {
public:
    // 480 means 480 ticks a beat. 0xE728 means 0x100 - 0xE7 = 25 frames of 0x28 = 40 ticks, so
    // 1000 ticks a second, whatever the tempo.
    explicit TickLength(uint32_t division)
        : m_followsTempo(division < 0x8000),
          m_ticks(m_followsTempo ? division : (0x100 - (division >> 8)) * (division & 0xFF)) {}

    bool IsValid() const { return m_ticks > 0; }
    double Microseconds(uint32_t tempo) const { return (m_followsTempo ? tempo : 1e6) / m_ticks; }

private:
    // Must stay declared ahead of `m_ticks`, whose initialiser reads it.
    bool m_followsTempo;
    uint32_t m_ticks;  // a beat, or a second
};

MidiSong PlaceInTime(const std::vector<TrackEvent>& events, TickLength tickLength) {
    MidiSong song;
    uint32_t tempo = kDefaultTempo;
    int64_t tick = 0;
    double time = 0;
    for (const TrackEvent& event : events) {
        // The gap before an event runs at the tempo in force until then, so this precedes the
        // tempo's update. The sum stays in floating point, so the rounding of single events does
        // not add up.
        time += static_cast<double>(event.tick - tick) * tickLength.Microseconds(tempo);
        tick = event.tick;
        tempo = event.tempo.value_or(tempo);
        song.length = std::chrono::microseconds(std::llround(std::min(time, kLongestSongMicroseconds)));
        if (event.message) song.events.emplace_back(*event.message).time = song.length;
    }
    return song;
}

}  // namespace

std::optional<MidiSong> ParseMidiSong(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    if (in.Text(4) != "MThd") return std::nullopt;
    ByteReader header(in.Bytes(BigEndian(in.Bytes(4))));
    const uint32_t format = BigEndian(header.Bytes(2));
    const uint32_t trackCount = BigEndian(header.Bytes(2));
    const TickLength tickLength(BigEndian(header.Bytes(2)));
    if (!header.Ok() || !tickLength.IsValid()) return std::nullopt;

    const auto events = ReadTracks(in, trackCount, format == kFormatSequential);
    if (!events) return std::nullopt;
    return PlaceInTime(*events, tickLength);
}

}  // namespace lumox::media
