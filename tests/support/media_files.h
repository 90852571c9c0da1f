// Makes movies, sounds and pictures for tests to read. Each maker returns the path of what it made.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "tests/support/temp_folder.h"

namespace lumox::test {

// ffmpeg's options for the usual kinds of AVI video. Cinepak and Video 1 need sides that are multiples of 4.
inline constexpr std::string_view kRaw24Video = "-c:v rawvideo -pix_fmt bgr24";
inline constexpr std::string_view kRaw16Video = "-c:v rawvideo -pix_fmt rgb555le";
inline constexpr std::string_view kRaw8Video = "-c:v rawvideo -pix_fmt pal8";
inline constexpr std::string_view kCinepakVideo = "-c:v cinepak -g 5";
inline constexpr std::string_view kVideo1Video = "-c:v msvideo1 -g 5 -keyint_min 5";
inline constexpr std::string_view kMotionJpegVideo = "-c:v mjpeg -pix_fmt yuvj420p";

struct MovieRecipe {
    Size size{64, 48};
    int frames = 12;
    int framesPerSecond = 10;
    std::string_view video = kRaw24Video;
    std::string soundFile;  // a wave file to copy in as it is; empty for a silent movie
};

// An AVI file of a moving test card: no two frames are alike, and none is symmetrical.
std::string MakeMovie(const TempFolder& folder, std::string_view name, const MovieRecipe& recipe = {});
// An uncompressed AVI file with one frame of each colour.
std::string MakeFlatMovie(const TempFolder& folder, std::string_view name, const std::vector<COLORREF>& colors,
                          Size size = {64, 48}, int framesPerSecond = 10);

struct WaveRecipe {
    int channels = 1;
    int bitsPerSample = 16;
    int samplesPerSecond = 8000;
};

// A PCM wave file that holds exactly `samples`.
std::string MakeWave(const TempFolder& folder, std::string_view name, std::span<const uint8_t> samples,
                     const WaveRecipe& recipe = {});
// A wave file of one channel at 8000 samples a second.
std::string MakeWave(const TempFolder& folder, std::string_view name, const std::vector<int16_t>& values);

// A MIDI file of one track that holds middle C on a piano from 500 ms to its end at 1000 ms.
std::vector<uint8_t> OneNoteMidiFile();

// A small photograph, in the format that the extension names. `gmOptions` such as "-colors 16" change it first.
std::string MakeStill(const TempFolder& folder, std::string_view name, Size size = {64, 48},
                      std::string_view gmOptions = "");
// A 24-bit BMP file of one colour.
std::string MakeFlatStill(const TempFolder& folder, std::string_view name, COLORREF color, Size size = {64, 48});
// One such file of each colour, named <prefix>0001.bmp and so on. Returns the path of the first.
std::string MakeFlatSequence(const TempFolder& folder, std::string_view prefix, const std::vector<COLORREF>& colors,
                             Size size = {64, 48});

}  // namespace lumox::test
