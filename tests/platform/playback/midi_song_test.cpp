/*
 * Parses small MIDI files built byte by byte and compares the resulting events, times and lengths.
 * MidiFile wraps raw track bytes in the header and track chunks, so each test spells out only
 * delta times and messages.
 */
#include "platform/media/playback/midi_song.h"

#include <gmock/gmock.h>

#include "tests/support/media_files.h"

namespace lumox::test {
namespace {

using namespace std::chrono_literals;
using media::MidiCommand;
using media::ParseMidiSong;
using testing::ElementsAre;
using testing::FieldsAre;
using Bytes = std::vector<uint8_t>;

// The track count and each track length go into a single byte, so keep both below 256.
Bytes MidiFile(uint8_t format, uint8_t divisionHigh, uint8_t divisionLow, const std::vector<Bytes>& tracks) {
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, format, 0, uint8_t(tracks.size()), divisionHigh, divisionLow};
    for (const Bytes& track : tracks) {
        for (const int byte : std::to_array<int>({'M', 'T', 'r', 'k', 0, 0, 0, int(track.size())}))
            file.push_back(byte);
        for (const uint8_t byte : track) file.push_back(byte);
    }
    return file;
}

TEST(MidiSongTest, TracksAreMergedAndFollowTheTempoOfAnyOfThem) {
    // Until this event at tick 100 the standard half second a beat applies.
    const Bytes conductor{100, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40};  // a second a beat, from the second beat on
    // With 100 ticks a beat, tick 50 is 250 ms. 0x81 0x16 is a delta of 128 + 22 = 150, so the
    // second note message, which reuses the status byte 0x93, falls on tick 200: 500 + 1000 = 1500
    // ms. The end mark at tick 250 gives 2 s.
    const Bytes notes{0, 0xC3, 7, 0, 0xF0, 2, 1, 0xF7, 50, 0x93, 60, 90, 0x81, 0x16, 60, 0, 50, 0xFF, 0x2F, 0};
    const auto song = ParseMidiSong(MidiFile(1, 0, 100, {conductor, notes})).value();
    EXPECT_THAT(song.events, ElementsAre(FieldsAre(0ms, MidiCommand::Program, 3, 7, 0),
                                         FieldsAre(250ms, MidiCommand::NoteOn, 3, 60, 90),
                                         FieldsAre(1500ms, MidiCommand::NoteOn, 3, 60, 0)));
    EXPECT_EQ(song.length, 2s);
}

TEST(MidiSongTest, TicksMayCountFramesAndTracksMayFollowOneAnother) {
    const Bytes track{100, 0x90, 60, 90};
    // 0xE7 is -25 as a signed byte; 25 * 40 = 1000 ticks a second, so 100 ticks last 100 ms and
    // the tracks run side by side.
    EXPECT_EQ(ParseMidiSong(MidiFile(1, 0xE7, 40, {track, track})).value().length, 100ms);  // 25 frames of 40 ticks
    // Format 2 plays its tracks in turn: twice 100 ticks of 5 ms.
    EXPECT_EQ(ParseMidiSong(MidiFile(2, 0, 100, {track, track})).value().length, 1s);
}

TEST(MidiSongTest, DamagedFilesAreRefused) {
    const Bytes whole = OneNoteMidiFile();
    // Each proper beginning of a valid file must be refused, the empty one included.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(ParseMidiSong(std::span(whole).first(length))) << length;
    // In turn: a division of zero, a data byte with no status before it, and a note without its
    // velocity.
    EXPECT_FALSE(ParseMidiSong(MidiFile(0, 0, 0, {{0, 0x90, 60, 90}})));
    EXPECT_FALSE(ParseMidiSong(MidiFile(0, 0, 100, {{0, 60, 90}})));
    EXPECT_FALSE(ParseMidiSong(MidiFile(0, 0, 100, {{0, 0x90, 60}})));
}

}  // namespace
}  // namespace lumox::test
