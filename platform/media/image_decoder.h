// Still-image files to DIBs, through GraphicsMagick.
#pragma once

#include <string_view>

#include "platform/base/global_memory.h"

namespace lumox::media {

// What `StillImage::Load` describes; an empty block for a failure.
GlobalBlock DecodeImageFile(std::string_view path);

}  // namespace lumox::media
