#include "platform/base/global_memory.h"

#include <cstdlib>
#include <new>

#include <malloc.h>

namespace lumox {

// Sits directly before the block's bytes, which makes handle to address and back one addition.
struct alignas(std::max_align_t) GlobalBlockHeader {
    size_t size;
};

namespace {

constexpr size_t kLargestBlock = size_t{512} << 20;

int g_successesBeforeFailure = -1;
size_t g_liveBlocks = 0;

// A render takes and frees a few pictures. Left to itself, the C library hands that memory back to the system each
// time, and faulting it in again costs many times more than decoding a frame. These are the limits that it would reach
// anyway after freeing one very large block.
[[gnu::constructor]] void KeepFreedPicturesInTheHeap() {
    constexpr int kLargestHeapBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
}

}  // namespace

HGLOBAL GlobalAlloc(uint64_t size, BlockFill fill) {
    if (g_successesBeforeFailure >= 0 && g_successesBeforeFailure-- == 0) return nullptr;
    if (size > kLargestBlock) return nullptr;
    const size_t total = sizeof(GlobalBlockHeader) + size;
    void* memory = fill == BlockFill::Zeros ? std::calloc(1, total) : std::malloc(total);
    if (!memory) return nullptr;
    ++g_liveBlocks;
    return new (memory) GlobalBlockHeader{size};
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    if (handle) --g_liveBlocks;
    std::free(handle);
    return nullptr;
}

uint8_t* GlobalLock(HGLOBAL handle) {
    return handle ? reinterpret_cast<uint8_t*>(handle + 1) : nullptr;
}

HGLOBAL GlobalHandle(const void* address) {
    return address ? static_cast<HGLOBAL>(const_cast<void*>(address)) - 1 : nullptr;
}

size_t GlobalSize(HGLOBAL handle) {
    return handle ? handle->size : 0;
}

size_t GetFreeSpace() {
    return kLargestBlock;
}

void InjectGlobalAllocFailure(int successes) {
    g_successesBeforeFailure = successes;
}

bool IsGlobalAllocFailurePending() {
    return g_successesBeforeFailure >= 0;
}

size_t LiveGlobalBlocks() {
    return g_liveBlocks;
}

}  // namespace lumox
