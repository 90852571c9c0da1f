// Several frames of an AVI file in one block: packed DIBs of one size, back to back. An empty block is a failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/global_memory.h"

namespace lumox::reader {

GlobalBlock ReadFrameRun(std::string_view path, int32_t first, int32_t count);
GlobalBlock ReadSteppedFrameRun(std::string_view path, int32_t first, int32_t count, int32_t step,
                                std::optional<Size> newSize);

}  // namespace lumox::reader
