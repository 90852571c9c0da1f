// The records that describe a movie or wave file and its streams. Header only: using them links nothing.
#pragma once

#include <cstdint>

namespace lumox {

// A four-character code as files store it, the first character in the low byte.
constexpr uint32_t FourCC(const char (&code)[5]) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(code[i]);
    return value;
}

inline constexpr uint32_t kVideoStreamType = FourCC("vids");
inline constexpr uint32_t kAudioStreamType = FourCC("auds");

// The file plays `dwRate` / `dwScale` frames a second and has `dwLength` of them. A damaged file may have 0 in any.
struct AVIFILEINFO {
    uint32_t dwMaxBytesPerSec = 0;
    uint32_t dwFlags = 0;
    uint32_t dwCaps = 0;
    uint32_t dwStreams = 0;
    uint32_t dwSuggestedBufferSize = 0;
    uint32_t dwWidth = 0;
    uint32_t dwHeight = 0;
    uint32_t dwScale = 0;
    uint32_t dwRate = 0;
    uint32_t dwLength = 0;
    uint32_t dwEditCount = 0;
    char szFileType[64] = {};
};
static_assert(sizeof(AVIFILEINFO) == 108);

// `dwStart` and `dwLength` count samples, of which `dwRate` / `dwScale` pass a second. A sample of video is a frame;
// a sample of sound is one block of its format, which for PCM holds one value of each channel.
struct AVISTREAMINFO {
    uint32_t fccType = 0;
    uint32_t fccHandler = 0;
    uint32_t dwFlags = 0;
    uint32_t dwCaps = 0;
    uint16_t wPriority = 0;
    uint16_t wLanguage = 0;
    uint32_t dwScale = 0;
    uint32_t dwRate = 0;
    uint32_t dwStart = 0;
    uint32_t dwLength = 0;
    uint32_t dwInitialFrames = 0;
    uint32_t dwSuggestedBufferSize = 0;
    uint32_t dwQuality = 0;
    uint32_t dwSampleSize = 0;  // in bytes; 0 when samples differ in size
    struct {
        int16_t left = 0;
        int16_t top = 0;
        int16_t right = 0;
        int16_t bottom = 0;
    } rcFrame;
    uint32_t dwEditCount = 0;
    uint32_t dwFormatChangeCount = 0;
    char szName[64] = {};
};
static_assert(sizeof(AVISTREAMINFO) == 132);

inline constexpr uint16_t kWaveFormatPcm = 1;

// What every sound format starts with. PCM values are unsigned at 8 bits, and signed little-endian at 16.
struct PCMWAVEFORMAT {
    uint16_t wFormatTag = 0;
    uint16_t nChannels = 0;
    uint32_t nSamplesPerSec = 0;
    uint32_t nAvgBytesPerSec = 0;
    uint16_t nBlockAlign = 0;
    uint16_t wBitsPerSample = 0;
};
static_assert(sizeof(PCMWAVEFORMAT) == 16);

}  // namespace lumox
