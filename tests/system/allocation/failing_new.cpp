/*
 * Replaces the program's operator new and delete with forms built on malloc and free that count
 * live blocks and refuse memory on request. The throwing forms turn a null from `TryAllocate` into
 * `std::bad_alloc`, while the nothrow forms pass it on. Each delete ends in `Free`, which keeps
 * the count in step.
 */
#include "tests/system/allocation/failing_new.h"

#include <cstdlib>
#include <new>
#include <optional>

namespace lumox::test {
namespace {

int g_successesBeforeFailure = -1;
std::optional<size_t> g_failingSize;
size_t g_liveBlocks = 0;

void* TryAllocate(size_t size) noexcept {
    // The call that finds 0 fails and leaves -1, which disarms the failure. After
    // `InjectNewFailure(2)`, two calls succeed, the third returns null and the fourth succeeds
    // again.
    if (g_successesBeforeFailure >= 0 && g_successesBeforeFailure-- == 0) return nullptr;
    if (g_failingSize == size) {
        g_failingSize.reset();
        return nullptr;
    }
    // malloc may answer null for a size of 0, which would look like a shortage.
    void* block = std::malloc(size ? size : 1);
    if (block) ++g_liveBlocks;
    return block;
}

void* Allocate(size_t size) {
    if (void* block = TryAllocate(size)) return block;
    throw std::bad_alloc();
}

void Free(void* block) noexcept {
    // Deleting null is legal, and null was never counted.
    if (block) --g_liveBlocks;
    std::free(block);
}

}  // namespace

void InjectNewFailure(int successes) {
    g_successesBeforeFailure = successes;
}

void InjectNewFailureOfSize(size_t size) {
    g_failingSize = size;
}

bool IsNewFailurePending() {
    return g_successesBeforeFailure >= 0 || g_failingSize;
}

size_t LiveNewBlocks() {
    return g_liveBlocks;
}

}  // namespace lumox::test

// Every form is replaced, since the sanitizers' own would not forward to the plain ones.
void* operator new(size_t size) {
    return lumox::test::Allocate(size);
}
void* operator new[](size_t size) {
    return lumox::test::Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return lumox::test::TryAllocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return lumox::test::TryAllocate(size);
}
void operator delete(void* block) noexcept {
    lumox::test::Free(block);
}
void operator delete[](void* block) noexcept {
    lumox::test::Free(block);
}
void operator delete(void* block, size_t) noexcept {
    lumox::test::Free(block);
}
void operator delete[](void* block, size_t) noexcept {
    lumox::test::Free(block);
}
