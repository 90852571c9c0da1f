// Picks source pixels for a row that is stretched without a filter.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumox {

// Pixel i takes source pixel i × (sourceCount - 1) / (count - 1), halves rounded up, so the first and the last are
// kept. A row of one pixel takes the first.
class NearestStepper {
public:
    // The first call of `Next` is for pixel `start`.
    NearestStepper(uint64_t count, uint64_t sourceCount, uint64_t start = 0)
        : m_step(count < 2 ? 0 : (((sourceCount - 1) << kFractionBits) + count - 2) / (count - 1)),
          m_position(start * m_step + (uint64_t{1} << (kFractionBits - 1))) {}

    ptrdiff_t Next() {
        const uint64_t position = m_position;
        m_position += m_step;
        return static_cast<ptrdiff_t>(position >> kFractionBits);
    }

private:
    // The step is rounded up. Over rows of up to 2^19 pixels the excess stays below the least distance by which a
    // quotient can miss a half, so every choice is exact.
    static constexpr int kFractionBits = 40;

    uint64_t m_step;
    uint64_t m_position;
};

}  // namespace lumox
