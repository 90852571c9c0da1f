// Fills and copies blocks of any size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lumox::anim {

inline void FillHugeBlock(void* block, uint8_t value, size_t count) {
    std::memset(block, value, count);
}
inline void CopyHugeBlock(void* destination, const void* source, size_t count) {
    std::memmove(destination, source, count);
}

}  // namespace lumox::anim
