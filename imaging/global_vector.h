// A vector in global memory, for work tables whose size follows from outside input: the limit on a block's size
// applies to it, and tests can make it fail. Like any vector, it throws std::bad_alloc when memory is short.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "platform/base/global_memory.h"

namespace lumox {

template <class T>
struct GlobalAllocator {
    using value_type = T;

    GlobalAllocator() = default;
    template <class Other>
    GlobalAllocator(GlobalAllocator<Other>) {}

    T* allocate(size_t count) {
        HGLOBAL block = GlobalAlloc(count * sizeof(T));
        if (!block) throw std::bad_alloc();
        return reinterpret_cast<T*>(GlobalLock(block));
    }
    void deallocate(T* address, size_t) { GlobalFree(GlobalHandle(address)); }

    friend bool operator==(GlobalAllocator, GlobalAllocator) = default;
};

template <class T>
using GlobalVector = std::vector<T, GlobalAllocator<T>>;

}  // namespace lumox
