/*
 * Reads the RIFF chunks of an AVI or wave file into one record of headers. The first chunk settles
 * the kind of file. A list is then turned into a flat run of chunks, the wanted one is found by
 * its id, and its first bytes go into a fixed, zero-filled buffer from which the parsers take the
 * fields in stored order. The stream lists of an AVI file are added in file order, which gives the
 * streams their numbers; a wave file gets a single stream derived from its format and the size of
 * its data.
 */
#include "platform/media/movie_headers.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "platform/base/byte_reader.h"
#include "platform/base/text.h"

namespace lumox::media {
namespace {

constexpr uint32_t kChunkHeaderSize = 8;
constexpr uint32_t kListTypeSize = 4;

// For a list, `id` is the list's type and the contents are the chunks in it.
struct Chunk {
    uint32_t id = 0;
    uint64_t offset = 0;
    uint64_t size = 0;

    // In 64 bits, so a stored size near the 32-bit limit does not wrap.
    uint64_t End() const { return offset + size; }
};

std::optional<Chunk> ChunkAt(const InputFile& file, uint64_t offset) {
    std::array<uint8_t, kChunkHeaderSize + kListTypeSize> bytes{};
    // Twelve bytes are asked for, but eight are enough: a small plain chunk may end the file.
    if (file.ReadAt(offset, bytes) < kChunkHeaderSize) return std::nullopt;
    ByteReader header(bytes);
    const uint32_t id = header.U32();
    const uint32_t size = header.U32();
    // A list too small for its own type is taken as a plain chunk, since the subtraction below
    // would wrap.
    if ((id != FourCC("RIFF") && id != FourCC("LIST")) || size < kListTypeSize)
        return Chunk{id, offset + kChunkHeaderSize, size};
    // The stored size includes the type. A list at 12 with size 100 has its contents at 24, 96
    // bytes long, and still ends at 120.
    return Chunk{header.U32(), offset + bytes.size(), size - kListTypeSize};
}

std::vector<Chunk> ChunksIn(const InputFile& file, const Chunk& list) {
    // Far more than headers hold; a file of zeros would otherwise be read as millions of empty chunks.
    constexpr size_t kMaxChunks = 256;
    std::vector<Chunk> chunks;
    for (uint64_t offset = list.offset; offset < list.End() && chunks.size() < kMaxChunks;) {
        const auto chunk = ChunkAt(file, offset);
        // Where the file ends early, the chunks found so far are kept.
        if (!chunk) break;
        chunks.push_back(*chunk);
        // Chunks start at even distances, and the padding byte is not in the size: 5 bytes at 100
        // put the next chunk at 106.
        offset = chunk->End() + chunk->size % 2;
    }
    return chunks;
}

// The first match wins. The pointer is into `chunks` and lasts no longer than that vector.
const Chunk* Find(const std::vector<Chunk>& chunks, uint32_t id) {
    const auto found = std::ranges::find(chunks, id, &Chunk::id);
    return found == chunks.end() ? nullptr : &*found;
}

// The start of a chunk, which is all that any header needs. What an early, shorter form of it lacks reads as zeros.
using ChunkStart = std::array<uint8_t, 64>;

std::optional<ChunkStart> ReadStart(const InputFile& file, const std::vector<Chunk>& chunks, uint32_t id) {
    const Chunk* chunk = Find(chunks, id);
    if (!chunk) return std::nullopt;
    ChunkStart bytes{};
    // An 18-byte chunk leaves the other 46 bytes zero, and a 200-byte one is cut to 64. Only a
    // file that ends within the wanted bytes is a failure.
    const size_t count = std::min<uint64_t>(chunk->size, bytes.size());
    if (file.ReadAt(chunk->offset, std::span(bytes).first(count)) != count) return std::nullopt;
    return bytes;
}

// Rate over scale is frames a second: 40,000 microseconds a frame gives 1,000,000 / 40,000 = 25.
// `dwStreams` is left for AddStream to count.
AVIFILEINFO ParseMainHeader(const ChunkStart& bytes) {
    ByteReader in(bytes);
    AVIFILEINFO info;
    info.dwScale = in.U32();  // microseconds a frame
    info.dwRate = 1'000'000;
    info.dwMaxBytesPerSec = in.U32();
    in.Skip(4);  // padding granularity
    info.dwFlags = in.U32();
    info.dwLength = in.U32();
    in.Skip(8);  // initial frames, and the number of streams, which we count for ourselves
    info.dwSuggestedBufferSize = in.U32();
    info.dwWidth = in.U32();
    info.dwHeight = in.U32();
    return info;
}

AVISTREAMINFO ParseStreamHeader(const ChunkStart& bytes) {
    ByteReader in(bytes);
    AVISTREAMINFO info;
    info.fccType = in.U32();
    info.fccHandler = in.U32();
    info.dwFlags = in.U32();
    info.wPriority = in.U16();
    info.wLanguage = in.U16();
    info.dwInitialFrames = in.U32();
    info.dwScale = in.U32();
    info.dwRate = in.U32();
    info.dwStart = in.U32();
    info.dwLength = in.U32();
    info.dwSuggestedBufferSize = in.U32();
    info.dwQuality = in.U32();
    info.dwSampleSize = in.U32();
    // Braces evaluate their items from left to right, which keeps these reads in stored order. The
    // parsers below depend on the same rule.
    info.rcFrame = {in.I16(), in.I16(), in.I16(), in.I16()};
    return info;
}

// Takes the fixed 40 bytes only; a palette that follows them is not kept.
BITMAPINFOHEADER ParseVideoFormat(const ChunkStart& bytes) {
    ByteReader in(bytes);
    return {in.U32(), in.I32(), in.I32(), in.U16(), in.U16(), in.U32(),
            in.U32(), in.I32(), in.I32(), in.U32(), in.U32()};
}

// The oldest form of this chunk has 14 bytes, without the bits a sample, which then read as 0.
PCMWAVEFORMAT ParseAudioFormat(const ChunkStart& bytes) {
    ByteReader in(bytes);
    return {in.U16(), in.U16(), in.U32(), in.U32(), in.U16(), in.U16()};
}

// False makes the caller refuse the whole file. A stream that is neither video nor audio is no
// failure.
bool AddStream(const InputFile& file, const Chunk& list, MovieHeaders& headers) {
    const std::vector<Chunk> chunks = ChunksIn(file, list);
    const auto header = ReadStart(file, chunks, FourCC("strh"));
    if (!header) return false;
    // Counted before the type is looked at, because PacketReader uses the number as an index into
    // libavformat's streams. With video, text and audio in that order, the audio is number 2.
    const auto number = static_cast<int>(headers.info.dwStreams++);
    AVISTREAMINFO info = ParseStreamHeader(*header);
    if (info.fccType != kVideoStreamType && info.fccType != kAudioStreamType) return true;

    const auto format = ReadStart(file, chunks, FourCC("strf"));
    if (!format) return false;
    // The name is optional, unlike the two chunks above.
    if (const auto name = ReadStart(file, chunks, FourCC("strn")))
        StoreFieldTextCut(info.szName, FieldText({reinterpret_cast<const char*>(name->data()), name->size()}));
    // Later streams of a type already found are counted but not kept.
    if (info.fccType == kVideoStreamType && !headers.video) headers.video = {number, info, ParseVideoFormat(*format)};
    if (info.fccType == kAudioStreamType && !headers.audio) headers.audio = {number, info, ParseAudioFormat(*format)};
    return true;
}

void TakeTiming(const AVISTREAMINFO& stream, AVIFILEINFO& info) {
    info.dwScale = stream.dwScale;
    info.dwRate = stream.dwRate;
    info.dwLength = stream.dwLength;
}

std::optional<MovieHeaders> ReadAviHeaders(const InputFile& file, const Chunk& form) {
    const auto list = ChunkAt(file, form.offset);
    // The header list has to be the first chunk of the form and lie wholly within the file. Only
    // what follows it may be cut off, which `cutShort` records.
    if (!list || list->id != FourCC("hdrl") || list->End() > file.Length()) return std::nullopt;
    const std::vector<Chunk> chunks = ChunksIn(file, *list);
    const auto mainHeader = ReadStart(file, chunks, FourCC("avih"));
    if (!mainHeader) return std::nullopt;

    MovieHeaders headers{.info = ParseMainHeader(*mainHeader), .cutShort = form.End() > file.Length()};
    StoreFieldTextCut(headers.info.szFileType, "AVI movie");
    for (const Chunk& chunk : chunks)
        if (chunk.id == FourCC("strl") && !AddStream(file, chunk, headers)) return std::nullopt;
    // The main header rounds the rate, and counts only the frames in the first gigabyte.
    if (headers.video) TakeTiming(headers.video->info, headers.info);
    return headers;
}

std::optional<MovieHeaders> ReadWaveHeaders(const InputFile& file, const Chunk& form) {
    const std::vector<Chunk> chunks = ChunksIn(file, form);
    const auto formatBytes = ReadStart(file, chunks, FourCC("fmt "));
    const Chunk* data = Find(chunks, FourCC("data"));
    if (!formatBytes || !data) return std::nullopt;
    const PCMWAVEFORMAT format = ParseAudioFormat(*formatBytes);
    // The block size is a divisor below.
    if (format.nBlockAlign == 0) return std::nullopt;

    // A recorder that could not go back leaves the largest size there is, so the file's length decides.
    const uint64_t dataSize = std::min(data->End(), file.Length()) - std::min(data->offset, file.Length());
    // One block is one sample: 176,400 bytes a second in blocks of 4 make 44,100 samples a second.
    // With data at 44 in a file of 1,044 bytes, an oversized chunk counts as 1,000 bytes, or 250
    // samples.
    const AVISTREAMINFO stream{.fccType = kAudioStreamType,
                               .dwScale = format.nBlockAlign,
                               .dwRate = format.nAvgBytesPerSec,
                               .dwLength = static_cast<uint32_t>(dataSize / format.nBlockAlign),
                               .dwSampleSize = format.nBlockAlign};
    // The offset also tells MovieFile to read samples directly and to open the sound as "wav".
    MovieHeaders headers{.info = {.dwMaxBytesPerSec = format.nAvgBytesPerSec, .dwStreams = 1},
                         .audio = AudioStream{0, stream, format},
                         .waveDataOffset = data->offset};
    StoreFieldTextCut(headers.info.szFileType, "Wave audio");
    TakeTiming(stream, headers.info);
    return headers;
}

}  // namespace

std::optional<MovieHeaders> ReadMovieHeaders(const InputFile& file) {
    // For a RIFF chunk ChunkAt gives the form type as the id, so the comparisons are with that and
    // not with "RIFF".
    const auto form = ChunkAt(file, 0);
    if (form && form->id == FourCC("AVI ")) return ReadAviHeaders(file, *form);
    if (form && form->id == FourCC("WAVE")) return ReadWaveHeaders(file, *form);
    return std::nullopt;
}

}  // namespace lumox::media
