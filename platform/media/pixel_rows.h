// The two conversions that most movie frames go through, a row at a time and written so that compilers vectorise them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumox::media {

// Both write `width` pixels as blue, green, red, to a row that does not overlap the source.
// Five bits widen to eight with zeros, and the top bit of a pixel is ignored.
void Convert555To24(const uint8_t* source, uint8_t* target, size_t width);
void ConvertRgbTo24(const uint8_t* source, uint8_t* target, size_t width);

}  // namespace lumox::media
