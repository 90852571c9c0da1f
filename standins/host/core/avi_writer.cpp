/*
 * Builds the whole AVI file in memory: a RIFF header, the list of stream headers, the list of
 * frames, and an index. EncodeAvi works out the sizes of the frame list and of the file before it
 * writes them, so its sums must match what PutFrames puts out byte for byte. The video stream
 * comes first and the sound stream second, and the chunk tags, the header list and the index all
 * rely on that order.
 */
#include "standins/host/core/avi_writer.h"

#include <initializer_list>
#include <new>
#include <string_view>

#include "platform/base/byte_writer.h"

namespace lumox::host {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kTagSize = 4;
constexpr size_t kChunkHeaderSize = 8;
constexpr uint32_t kIndexEntrySize = 16;
constexpr uint32_t kSampleSize = sizeof(int16_t);

void PutWords(ByteWriter& out, std::initializer_list<uint32_t> words) {
    for (const uint32_t word : words) out.U32(word);
}

// Every chunk here has an even size, so none needs padding.
void PutChunk(ByteWriter& out, std::string_view tag, std::span<const uint8_t> body) {
    out.Text(tag);
    out.U32(body.size());
    out.Bytes(body);
}

// Fields follow the fixed order of the AVI main header. The frame rate must not be zero, as it
// divides the microseconds of a second: 15 frames per second gives 66666. The second field is the
// data rate, one second of pictures plus one second of sound.
Bytes MainHeader(const AviContents& avi, uint32_t frameBytes) {
    constexpr uint32_t kHasIndexAndIsInterleaved = 0x110;
    constexpr uint32_t kStreamCount = 2;
    const uint32_t rate = avi.framesPerSecond;
    ByteWriter out;
    PutWords(out, {1'000'000 / rate, frameBytes * rate + avi.samplesPerSecond * kSampleSize, 0,
                   kHasIndexAndIsInterleaved, static_cast<uint32_t>(avi.frameCount), 0, kStreamCount, frameBytes});
    out.I32(avi.size.width);
    out.I32(avi.size.height);
    PutWords(out, {0, 0, 0, 0});
    return std::move(out).Take();
}

// With a scale of 1, rate is simply units per second, and length counts the same units: frames for
// video, samples for sound. A sampleSize of 0 says that each picture is a chunk of its own.
Bytes StreamList(std::string_view type, uint32_t rate, uint32_t length, uint32_t sampleSize, const Bytes& format) {
    constexpr uint32_t kScale = 1;
    constexpr uint32_t kDefaultQuality = UINT32_MAX;
    ByteWriter header;
    header.Text(type);
    PutWords(header, {0, 0, 0, 0, kScale, rate, 0, length, 0, kDefaultQuality, sampleSize, 0, 0});

    ByteWriter list;
    list.Text("strl");
    PutChunk(list, "strh", std::move(header).Take());
    PutChunk(list, "strf", format);
    return std::move(list).Take();
}

Bytes VideoFormat(const BITMAPINFOHEADER& header) {
    ByteWriter out;
    out.U32(header.biSize);
    out.I32(header.biWidth);
    out.I32(header.biHeight);
    out.U16(header.biPlanes);
    out.U16(header.biBitCount);
    // The four zeros are the two resolutions and the two palette counts, which a 24-bit picture
    // does not need.
    PutWords(out, {header.biCompression, header.biSizeImage, 0, 0, 0, 0});
    return std::move(out).Take();
}

Bytes SoundFormat(uint32_t samplesPerSecond) {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 1;
    ByteWriter out;
    out.U16(kPcm);
    out.U16(kChannels);
    PutWords(out, {samplesPerSecond, samplesPerSecond * kSampleSize});
    out.U16(kSampleSize);
    out.U16(kSampleSize * 8);
    return std::move(out).Take();
}

Bytes HeaderList(const AviContents& avi, const BITMAPINFOHEADER& picture) {
    ByteWriter list;
    list.Text("hdrl");
    PutChunk(list, "avih", MainHeader(avi, picture.biSizeImage));
    PutChunk(list, "LIST", StreamList("vids", avi.framesPerSecond, avi.frameCount, 0, VideoFormat(picture)));
    // The length is the number of samples, not bytes, to agree with the rate given in samples per
    // second.
    PutChunk(
        list, "LIST",
        StreamList("auds", avi.samplesPerSecond, avi.sound.size(), kSampleSize, SoundFormat(avi.samplesPerSecond)));
    return std::move(list).Take();
}

Bytes SoundOfFrame(const AviContents& avi, size_t frame) {
    // Rounds down, and each frame ends where the next begins, so no sample is lost or repeated.
    // Ten samples over four frames start at 0, 2, 5 and 7 and end at 10, which gives shares of 2,
    // 3, 2 and 3.
    const auto startOf = [&](size_t index) { return avi.sound.size() * index / avi.frameCount; };
    ByteWriter out;
    for (size_t i = startOf(frame); i < startOf(frame + 1); ++i) out.I16(avi.sound[i]);
    return std::move(out).Take();
}

// Writes the chunks of every frame, and returns their index.
Bytes PutFrames(ByteWriter& file, const AviContents& avi, DibView picture) {
    constexpr uint32_t kKeyFrame = 0x10;
    ByteWriter index;
    // Index offsets count from the "movi" tag, so the first chunk lies at 4. With pictures of 100
    // bytes the first sound chunk lies at 4 + 8 + 100 = 112.
    uint32_t offset = kTagSize;
    const auto put = [&](std::string_view tag, std::span<const uint8_t> body) {
        const auto size = static_cast<uint32_t>(body.size());
        PutChunk(file, tag, body);
        index.Text(tag);
        PutWords(index, {kKeyFrame, offset, size});
        offset += kChunkHeaderSize + size;
    };
    for (int frame = 0; frame < avi.frameCount; ++frame) {
        // The same picture buffer serves every frame, so paintFrame finds the previous frame's
        // pixels in it and has to paint over whatever should not stay.
        avi.paintFrame(frame, picture);
        put("00db", {picture.Bits(), picture.Header().biSizeImage});
        put("01wb", SoundOfFrame(avi, frame));
    }
    return std::move(index).Take();
}

}  // namespace

std::vector<uint8_t> EncodeAvi(const AviContents& contents) {
    const GlobalBlock block = AllocDib(contents.size);
    if (!block) throw std::bad_alloc();
    const DibView picture(block);

    const Bytes headers = HeaderList(contents, picture.Header());
    const size_t frameCount = contents.frameCount;
    // Per frame there are two chunk headers and one picture. The sound is added once as a whole,
    // because the shares of the frames add up to all of it.
    const size_t framesSize =
        kTagSize + frameCount * (2 * kChunkHeaderSize + picture.Header().biSizeImage) + contents.sound.size_bytes();
    // The three chunk headers are those of the header list, the frame list and the index, which
    // has two entries per frame. The "RIFF" tag and the size field itself are not counted, so the
    // reservation below adds 8.
    const size_t fileSize =
        kTagSize + 3 * kChunkHeaderSize + headers.size() + framesSize + 2 * frameCount * kIndexEntrySize;

    ByteWriter file;
    file.Reserve(kChunkHeaderSize + fileSize);
    file.Text("RIFF");
    file.U32(fileSize);
    file.Text("AVI ");
    PutChunk(file, "LIST", headers);
    // Written by hand instead of through PutChunk, which would need all the frames in a second
    // buffer first.
    file.Text("LIST");
    file.U32(framesSize);
    file.Text("movi");
    const Bytes index = PutFrames(file, contents, picture);
    PutChunk(file, "idx1", index);
    return std::move(file).Take();
}

}  // namespace lumox::host
