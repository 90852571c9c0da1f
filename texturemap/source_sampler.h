// Supplies the source pixels for each line of a scan.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/global_vector.h"
#include "imaging/pixel_math.h"
#include "platform/base/dib.h"
#include "texturemap/quad_shape.h"
#include "texturemap/scan_plan.h"

namespace lumox::warp {

// One pixel from each column of the turned source, counted from the side on which the lines start.
struct SourceLine {
    const uint8_t* origin;
    ptrdiff_t columnStep;  // in bytes
    ptrdiff_t rowStep;
    const int* rows;

    const Rgb3& operator[](ptrdiff_t column) const {
        return *reinterpret_cast<const Rgb3*>(origin + column * columnStep + rows[column] * rowStep);
    }
};

// Each column runs through the source's rows at a rate of its own, so that it arrives at the last row just where the
// shape ends for it: the column along the long side after `longLength` lines, the opposite one after `shortLength`.
class SourceSampler {
public:
    SourceSampler(DibView source, Turn turn, const ScanPlan& plan);

    int Columns() const { return m_size.width; }
    // Holds until the next call. The first line is already one step into the source.
    SourceLine NextLine();

private:
    Size m_size;  // of the turned source
    SourceLine m_line{};
    GlobalVector<float> m_steps;
    GlobalVector<float> m_positions;
    GlobalVector<int> m_rows;
};

}  // namespace lumox::warp
