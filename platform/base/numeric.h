// Arithmetic that cannot overflow or trap.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace lumox {

// `value` limited to what `To` can hold.
template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

// `value` truncated toward zero and limited to what `To` can hold; 0 for a NaN.
template <std::integral To, std::floating_point From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value > static_cast<From>(Limits::min())) return static_cast<To>(value);
    return value < 0 ? Limits::min() : 0;
}

// a × b / c to the nearest integer, halves away from zero; 0 when c is 0.
constexpr int MulDiv(int a, int b, int c) {
    if (c == 0) return 0;
    const int64_t product = int64_t{a} * b;
    const int64_t half = (c < 0 ? -int64_t{c} : c) / 2;
    return Saturate<int>((product < 0 ? product - half : product + half) / c);
}

}  // namespace lumox
