// Any bytes as the fields of a MIDI file's header and the events of its tracks.

#include <algorithm>
#include <cstdlib>

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/media/playback/midi_song.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lumox;
    ByteReader in({data, size});
    ByteWriter file;
    const auto addChunk = [&](std::string_view id, size_t length) {
        file.Text(id);
        file.Fill(3);
        file.U8(static_cast<uint8_t>(length));
        file.Bytes(in.Bytes(length));
    };
    addChunk("MThd", 6);
    while (!in.AtEnd()) addChunk("MTrk", in.U8());

    const auto song = media::ParseMidiSong(std::move(file).Take());
    if (song && !std::ranges::is_sorted(song->events, {}, &media::MidiEvent::time)) std::abort();
    return 0;
}
