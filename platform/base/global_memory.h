// Global memory: blocks that one module allocates and another may free. Every picture that crosses a module's
// boundary lives in one. Blocks never move, so an address holds until its block is freed and nothing needs unlocking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace lumox {

struct GlobalBlockHeader;
using HGLOBAL = GlobalBlockHeader*;

// Only a caller that goes on to write every byte may do without the zeros.
enum class BlockFill { Zeros, None };

// A zero-filled block, aligned for any type. Null when memory is short or `size` is above `GetFreeSpace()`.
HGLOBAL GlobalAlloc(uint64_t size, BlockFill fill = BlockFill::Zeros);
// Always returns null, for `handle = GlobalFree(handle)`. Like the next three, it accepts null.
HGLOBAL GlobalFree(HGLOBAL handle);
uint8_t* GlobalLock(HGLOBAL handle);
// The handle of the block that starts at `address`.
HGLOBAL GlobalHandle(const void* address);
size_t GlobalSize(HGLOBAL handle);

// The largest block that may be asked for. It keeps a size read from a damaged file from exhausting the machine.
size_t GetFreeSpace();

// For tests: lets `successes` more allocations succeed and fails the one after them. A negative count fails none.
void InjectGlobalAllocFailure(int successes);
// For tests: whether the injected failure is still to come.
bool IsGlobalAllocFailurePending();
// For tests: the number of blocks not yet freed.
size_t LiveGlobalBlocks();

// Owns one block.
class GlobalBlock {
public:
    GlobalBlock() = default;
    explicit GlobalBlock(HGLOBAL handle) : m_handle(handle) {}
    GlobalBlock(GlobalBlock&& other) noexcept : m_handle(other.Release()) {}
    GlobalBlock& operator=(GlobalBlock&& other) noexcept {
        GlobalFree(std::exchange(m_handle, other.Release()));
        return *this;
    }
    ~GlobalBlock() { GlobalFree(m_handle); }

    // Empty when the allocation fails.
    static GlobalBlock Allocate(uint64_t size) { return GlobalBlock(GlobalAlloc(size)); }
    // Takes over a block that an export handed out by its address.
    static GlobalBlock Adopt(const void* address) { return GlobalBlock(GlobalHandle(address)); }

    explicit operator bool() const { return m_handle != nullptr; }
    HGLOBAL Handle() const { return m_handle; }
    // The handle variable itself, for a view that replaces the block through it.
    HGLOBAL* Holder() { return &m_handle; }
    uint8_t* Data() const { return GlobalLock(m_handle); }
    std::span<uint8_t> Bytes() const { return {Data(), GlobalSize(m_handle)}; }

    HGLOBAL Release() { return std::exchange(m_handle, nullptr); }

private:
    HGLOBAL m_handle = nullptr;
};

}  // namespace lumox
