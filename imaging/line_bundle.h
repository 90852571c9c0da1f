// Four parallel lines of an image, interleaved so that one vector operation resamples all of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "imaging/contributors.h"
#include "imaging/global_vector.h"

namespace lumox {

// Rows or columns of 24-bit pixels. The steps are in bytes.
struct PixelLines {
    uint8_t* first;
    size_t pixelStep;
    size_t lineStep;

    PixelLines From(int line) const { return {first + line * lineStep, pixelStep, lineStep}; }
};

class LineBundle {
public:
    static constexpr int kLines = 4;

    // For lines of `length` pixels. The table must outlive the bundle.
    LineBundle(const ContributorTable& table, int length);

    // Gives what ApplyContributors would give for the first `lineCount` lines, at most kLines of them.
    void Resample(const PixelLines& source, const PixelLines& destination, int lineCount);

private:
    // The pixels at one position, padded to four bytes each.
    using Slice = std::array<std::array<uint8_t, 4>, kLines>;

    void Load(const PixelLines& source, int lineCount);
    Slice Apply(const CContributorList& list) const;

    const ContributorTable& m_table;
    int m_length;
    int m_margin;  // the end slices repeat this often, so that no list reaches outside
    bool m_flatWindowsSnap = true;
    GlobalVector<Slice> m_slices;
};

}  // namespace lumox
