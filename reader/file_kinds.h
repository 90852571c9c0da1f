// What a file is taken for. The first four characters of its extension decide, in any case: ".tiff" is ".tif".
#pragma once

#include <string_view>

namespace lumox::reader {

bool IsFlicPath(std::string_view path);
bool IsAviPath(std::string_view path);
bool IsStillImagePath(std::string_view path);
// Unlike the others, this looks at the first dot of the file name.
bool IsSequenceListPath(std::string_view path);

}  // namespace lumox::reader
