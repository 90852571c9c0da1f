// What a render hands to the filter and transition engines besides pictures and effects, and what it answers.
#pragma once

#include <array>
#include <cstdint>

namespace lumox {

// The results of a render, an engine and a poll. An engine may fail with other values of its own.
inline constexpr int16_t kRenderFailed = -1;
inline constexpr int16_t kRenderOk = 0;         // from a poll: go on
inline constexpr int16_t kRenderFinished = 1;   // the user accepted the dialog meanwhile
inline constexpr int16_t kRenderCancelled = 2;  // the user cancelled it

// The value at which a mask shows all of a picture. At 0 it shows none.
inline constexpr uint8_t kMaskOpaque = 128;

struct QRV_CALLBACK_PROCS {
    // An engine calls it now and then, and stops with its answer when that is not `kRenderOk`.
    int16_t (*poll)() = nullptr;
};

// Without a callback the answer is always to go on.
inline int16_t Poll(const QRV_CALLBACK_PROCS* callbacks) {
    return callbacks && callbacks->poll ? callbacks->poll() : kRenderOk;
}

// Scratch space for the engines: zero at the start of a render, and the same block in all of that render's calls.
struct QRV_MEM_DISK_PARA {
    std::array<uint8_t, 137> bytes{};
};
static_assert(sizeof(QRV_MEM_DISK_PARA) == 137);

}  // namespace lumox
