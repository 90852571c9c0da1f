// a × b ÷ c with a 64-bit product. The caller keeps c from 0; a quotient beyond 32 bits saturates.
#pragma once

#include <cstdint>

#include "platform/base/numeric.h"

namespace lumox::player {

// Truncates toward zero.
constexpr int32_t MulDiv32(int32_t a, int32_t b, int32_t c) {
    return Saturate<int32_t>(int64_t{a} * b / c);
}

constexpr uint32_t MulDivUnsigned32(uint32_t a, uint32_t b, uint32_t c) {
    return Saturate<uint32_t>(uint64_t{a} * b / c);
}

constexpr uint32_t MulDivRound32(uint32_t a, uint32_t b, uint32_t c) {
    return Saturate<uint32_t>((uint64_t{a} * b + c / 2) / c);
}

constexpr uint32_t MulDivCeil32(uint32_t a, uint32_t b, uint32_t c) {
    return Saturate<uint32_t>((uint64_t{a} * b + c - 1) / c);
}

}  // namespace lumox::player
