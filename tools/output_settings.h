// The host's record of how a render is to be written out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/geometry.h"

namespace lumox {

enum class RenderKind : int16_t { Preview = 0, Movie = 1, Conversion = 2, MorphWarp = 3 };

enum class ImageFileType : int16_t { Bmp = 0, Pcx = 2, Tga = 3, Tif = 4, Jpg = 5, Pct = 6 };

// The frame sizes that the dialog accepts, for video, images and animations alike.
inline constexpr Size kSmallestOutput{32, 24};
inline constexpr Size kLargestOutput{1280, 960};

// As `VCompressionType`.
inline constexpr uint32_t kNoCompression = 0;
// As `VBitsPerPixel`, the five ways to find a palette for 8 bits a pixel. Any other value is a depth.
inline constexpr int16_t kPalette332 = 80;
inline constexpr int16_t kPalette666 = 81;
inline constexpr int16_t kPalette676 = 82;
inline constexpr int16_t kPaletteOptimum = 83;
inline constexpr int16_t kPaletteFromFile = 84;
// As `VDataRate`: whatever the compressor makes of it.
inline constexpr int16_t kDefaultDataRate = -1;
// In `ABitsPerSample`: the compressor makes no key frames, because every frame stands alone.
inline constexpr int16_t kNoKeyFramesFlag = INT16_MIN;

// Fields that start with V are for video, A for audio, I for image sequences and F for animations.
// A switch is on when it is not 0.
struct OutputSettings {
    RenderKind OutputKind = RenderKind::Preview;  // never changed by the dialog
    char Description[256] = {};
    [[gnu::packed]] float VFramesPerSec = 0;
    int16_t Recompress = 0;    // even when the input has the output's format
    int16_t VbCD = 0;          // only carried
    int16_t VbStdAA = 0;       // sub-pixel rendering
    int16_t VbUseHighRes = 0;  // only carried
    int16_t VbRatio = 0;       // the size is locked at 4:3
    uint16_t VResWidth = 0;
    uint16_t VResHeight = 0;
    uint32_t VCompressionType = kNoCompression;  // the compressor's four-character code
    int16_t VBitsPerPixel = 0;
    int16_t VQuality = 0;     // 0 to 100
    int16_t VDataRate = 0;    // KB a second
    int16_t VKeyFrame = 0;    // a key frame every so many frames
    int16_t VInterleave = 0;  // sound every so many frames
    int16_t VbCDCopy = 0;     // receives `VbCD`
    char PaletteFile[128] = {};
    int16_t VbNoEffect = 0;      // disk rendering
    int16_t ABitsPerSample = 0;  // 8 or 16, and `kNoKeyFramesFlag`
    uint32_t ASamplePerSec = 0;
    int16_t AChannels = 0;
    uint16_t IResWidth = 0;
    uint16_t IResHeight = 0;
    int16_t IbRatio = 0;
    ImageFileType IFileType = ImageFileType::Bmp;
    int16_t IBitsPerPixel = 0;   // 8 or 24
    int16_t IJpegQuality = 0;    // 0 to 100
    int16_t ICompression = 0;    // of BMP and TIF files
    int16_t IFieldSequence = 0;  // 0 no fields; 1, 2 interlaced in order A, B; 3, 4 one field a file in order A, B
    uint16_t FResWidth = 0;
    uint16_t FResHeight = 0;
    int16_t AbRatio = 0;         // the animation's size is locked at 4:3
    int16_t VFieldHandling = 0;  // like `IFieldSequence`
    int16_t AbEnableAudio = 0;
};
static_assert(sizeof(OutputSettings) == 456);
static_assert(offsetof(OutputSettings, VFramesPerSec) == 258 && offsetof(OutputSettings, VCompressionType) == 276 &&
              offsetof(OutputSettings, ASamplePerSec) == 424);

}  // namespace lumox
