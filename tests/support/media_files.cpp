/*
 * Makes media files in a test's folder by two routes. Movies and photographs come from the ffmpeg
 * and gm programs through `MakeWith`, which throws if the program fails. Waves, the MIDI file and
 * flat bitmaps are put together byte by byte or with our own encoder, so their contents are known
 * exactly. A flat movie uses both: it writes bitmaps first and has ffmpeg join them.
 */
#include "tests/support/media_files.h"

#include "platform/base/byte_writer.h"
#include "platform/base/dib.h"
#include "platform/base/text.h"
#include "tests/support/command.h"

namespace lumox::test {
namespace {

std::string SizeText(Size size) {
    return Format("%dx%d", size.width, size.height);
}

// Runs `command` with the new file's path as its last argument.
std::string MakeWith(const std::string& command, const TempFolder& folder, std::string_view name) {
    std::string path = folder.Path(name);
    OutputOf(command + " '" + path + "'");
    return path;
}

GlobalBlock FlatDib(COLORREF color, Size size) {
    GlobalBlock block = AllocDib(size);
    for (int y = 0; y < size.height; ++y) {
        uint8_t* out = DibView(block).Row(y);
        for (int x = 0; x < size.width; ++x) {
            *out++ = GetBValue(color);
            *out++ = GetGValue(color);
            *out++ = GetRValue(color);
        }
    }
    return block;
}

}  // namespace

std::string MakeMovie(const TempFolder& folder, std::string_view name, const MovieRecipe& recipe) {
    std::string command = Format("ffmpeg -v error -y -f lavfi -i testsrc=size=%s:rate=%d,trim=end_frame=%d ",
                                 SizeText(recipe.size).c_str(), recipe.framesPerSecond, recipe.frames);
    // The sound is a second input, so it has to come before the video options, which apply to the
    // output.
    if (!recipe.soundFile.empty()) command += "-i '" + recipe.soundFile + "' -c:a copy ";
    return MakeWith(command + std::string(recipe.video) + " -f avi", folder, name);
}

std::string MakeFlatMovie(const TempFolder& folder, std::string_view name, const std::vector<COLORREF>& colors,
                          Size size, int framesPerSecond) {
    // Must outlive the ffmpeg run below, which reads the bitmaps from it.
    const TempFolder frames;
    MakeFlatSequence(frames, "f", colors, size);
    // The path pattern is an argument to `Format`, not part of its format string, so its `%04d`
    // reaches ffmpeg untouched and matches the names from `MakeFlatSequence`.
    return MakeWith(Format("ffmpeg -v error -y -framerate %d -i %s %s -f avi", framesPerSecond,
                           frames.Path("f%04d.bmp").c_str(), std::string(kRaw24Video).c_str()),
                    folder, name);
}

std::string MakeWave(const TempFolder& folder, std::string_view name, std::span<const uint8_t> samples,
                     const WaveRecipe& recipe) {
    // What the RIFF size counts besides the samples: 4 bytes for `WAVE`, 24 for the format chunk
    // and 8 for the data chunk's header.
    constexpr uint32_t kBytesBeforeSamples = 36;
    const auto size = static_cast<uint32_t>(samples.size());
    const int blockSize = recipe.channels * recipe.bitsPerSample / 8;
    ByteWriter file;
    file.Text("RIFF");
    // The padding byte counts here but not in the data chunk's size: 3 bytes of samples give 40
    // here and 3 there.
    file.U32(kBytesBeforeSamples + size + size % 2);
    file.Text("WAVEfmt ");
    file.U32(16);
    file.U16(1);  // PCM
    file.U16(static_cast<uint16_t>(recipe.channels));
    file.I32(recipe.samplesPerSecond);
    file.I32(recipe.samplesPerSecond * blockSize);
    file.U16(static_cast<uint16_t>(blockSize));
    file.U16(static_cast<uint16_t>(recipe.bitsPerSample));
    file.Text("data");
    file.U32(size);
    file.Bytes(samples);
    file.Fill(size % 2);
    return folder.Write(name, std::move(file).Take());
}

std::string MakeWave(const TempFolder& folder, std::string_view name, const std::vector<int16_t>& values) {
    ByteWriter samples;
    for (const int16_t value : values) samples.I16(value);
    return MakeWave(folder, name, std::move(samples).Take());
}

// The track sets no tempo, so a beat lasts the standard 500 ms. The note starts after 100 ticks
// and stops 100 ticks later.
std::vector<uint8_t> OneNoteMidiFile() {
    // clang-format off
    return {'M', 'T', 'h', 'd', 0, 0, 0, 6,  0, 0,  0, 1,  0, 100,  // 100 ticks a beat
            'M', 'T', 'r', 'k', 0, 0, 0, 12,  100, 0x90, 60, 127,  100, 0x80, 60, 0,  0, 0xFF, 0x2F, 0};
    // clang-format on
}

std::string MakeStill(const TempFolder& folder, std::string_view name, Size size, std::string_view gmOptions) {
    // The `!` forces the exact size; without it gm would keep the proportions of its built-in
    // `rose:` picture.
    return MakeWith("gm convert rose: -resize " + SizeText(size) + "! -depth 8 " + std::string(gmOptions), folder,
                    name);
}

std::string MakeFlatStill(const TempFolder& folder, std::string_view name, COLORREF color, Size size) {
    return folder.Write(name, EncodeBmpFile(FlatDib(color, size)));
}

std::string MakeFlatSequence(const TempFolder& folder, std::string_view prefix, const std::vector<COLORREF>& colors,
                             Size size) {
    const auto nameOf = [&](size_t index) { return std::string(prefix) + Format("%04zu.bmp", index + 1); };
    for (size_t i = 0; i < colors.size(); ++i) MakeFlatStill(folder, nameOf(i), colors[i], size);
    // With no colours this still returns the first name, though no such file was written.
    return folder.Path(nameOf(0));
}

}  // namespace lumox::test
