// Copying, filling and allocating blocks of any size.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/base/global_memory.h"

namespace lumox {

// Both do nothing for a count that is not positive.
inline void HugeCopy(void* destination, const void* source, int64_t count) {
    if (count > 0) std::memmove(destination, source, static_cast<size_t>(count));
}
inline void HugeSet(void* destination, uint8_t value, int64_t count) {
    if (count > 0) std::memset(destination, value, static_cast<size_t>(count));
}

// Null when memory is short.
inline HGLOBAL AllocZeroed(uint32_t count, uint16_t elementSize) {
    return GlobalAlloc(uint64_t{count} * elementSize);
}
inline void FreeLocked(HGLOBAL handle) {
    GlobalFree(handle);
}

}  // namespace lumox
