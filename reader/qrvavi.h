// The movie and image reader: headers, frames and sound of AVI and FLIC files, still images and numbered sequences.
//
// Every call opens its file and closes it again. A frame comes back as the address of a new global block that holds a
// packed DIB; the caller frees it, most easily through `GlobalBlock::Adopt`. Null means failure, and so does 0 from the
// functions that otherwise return 1; a record or buffer of the caller's is written only on success, sound aside.
// Frames and samples count from 0 at the start of their stream.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/dib.h"
#include "platform/base/module.h"
#include "platform/media/avi_info.h"

namespace lumox {

struct SequenceInfo;

// The sizes of the buffers that the two naming functions fill, terminator included.
inline constexpr size_t kSequenceNameSize = 128;
inline constexpr size_t kSequenceDigitsSize = 20;

// These five take a path that ends in .fli or .flc for a FLIC animation, which has no sound, and any other for an AVI
// or wave file. Each describes the first stream of its type.
LUMOX_EXPORT int16_t QRV_AVIMAINHEADER(const char* path, AVIFILEINFO* info);
LUMOX_EXPORT int16_t QRV_AVIVIDEOSTREAMINFO(const char* path, AVISTREAMINFO* info);
LUMOX_EXPORT int16_t QRV_AVIAUDIOSTREAMINFO(const char* path, AVISTREAMINFO* info);
LUMOX_EXPORT int16_t QRV_AVIVIDEOSTREAMFORMAT(const char* path, BITMAPINFOHEADER* format);
LUMOX_EXPORT int16_t QRV_AVIAUDIOSTREAMFORMAT(const char* path, PCMWAVEFORMAT* format);

// One frame, with a palette (1, 4 or 8 bits a pixel) or at 24 bits. The first of these that applies decides:
// - .fli, .flc: that frame, or the last when it is beyond the end; a negative number fails;
// - .avi: that frame, or the last when it is beyond the end or negative;
// - `sequence` and `*sequence` are not null: that frame of the sequence whose first file is `path`;
// - .bmp, .dib, .jpg, .tga, .tif, .pcx, .wpg, .gif, .wmf, .dcx: the picture, whatever the frame.
LUMOX_EXPORT uint8_t* QRV_AVIVIDEOREADFRAME(const char* path, int32_t frame, const SequenceInfo* const* sequence);

// `count` frames of an AVI file from `first` on, in one block: packed DIBs of one size, back to back. Frames of 16 bits
// come out at 24. A frame beyond the end fails, and like a shortage of memory is reported in a message box.
LUMOX_EXPORT uint8_t* QRV_AVIVIDEOREADNFRAME(const char* path, int32_t first, int32_t count);

// The same for every `step`th frame, of a movie of 8, 16 or 24 bits; the last frame stands in for those beyond the end.
// `width` and `height` count only when `resize` is 1.
LUMOX_EXPORT uint8_t* QRV_AVIVIDEOSTEPREADNFRAME(const char* path, int32_t first, int32_t count, int32_t step,
                                                 int16_t width, int16_t height, int16_t resize);

// Copies `count` samples from `first` on as they are stored, or as many as the stream has and `bufferSize` bytes hold.
LUMOX_EXPORT int16_t QRV_AVIAUDIOREADFRAME(const char* path, int32_t first, void* buffer, int32_t bufferSize,
                                           int32_t count);

// A frame of a numbered sequence at 24 bits, or its last when `frame` is beyond the end. From `mode` 3 up, a frame is
// woven from two files and is twice their height; `fileCount` counts files, not frames. `rate` is not used.
LUMOX_EXPORT uint8_t* QRV_IMGSEQREAD(const char* firstPath, int16_t frame, int16_t rate, int16_t mode,
                                     int16_t fileCount);

// Copies the digits just before the extension into `digits`, which is left alone when there are none. Fails only when
// the name or the digits are too long for their buffers.
LUMOX_EXPORT int16_t GETPREFIXANDORDINAL(const char* name, char* digits);

// The name of the file `offset` places after `name`: clip0009.bmp and 1 give clip0010.bmp. Fails when the name has no
// number, the new number is negative, or either name is too long.
LUMOX_EXPORT int16_t GETFILENAMEINSEQUENCE(const char* name, int16_t offset, char* result);

}  // namespace lumox
