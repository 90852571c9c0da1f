// Filtered resampling along one axis: which source pixels make up each output pixel, and with what weights.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "imaging/global_vector.h"
#include "imaging/pixel_math.h"
#include "imaging/zoom_filter.h"

namespace lumox {

inline constexpr int kWeightBits = 14;
// An output pixel takes the colour of its last contributor when the window is flat, with every contributor this close
// to the first in every channel,
inline constexpr int kFlatDistance = 1;
// or when the weighted sum comes this close to that colour.
inline constexpr int kSnapDistance = 4;

// The run of source pixels behind one output pixel. It may reach past the ends, where the end pixel repeats.
struct CContributorList {
    int first = 0;
    std::span<const int16_t> weights;  // in units of 2^-kWeightBits; zeros count as contributors too

    int Last() const { return first + static_cast<int>(weights.size()) - 1; }
};

// From `begin` up to, but not including, `end`.
struct IndexRange {
    int begin = 0;
    int end = 0;

    bool IsEmpty() const { return end <= begin; }
    IndexRange Intersected(IndexRange other) const { return {MaxInt(begin, other.begin), MinInt(end, other.end)}; }

    friend bool operator==(IndexRange, IndexRange) = default;
};

// The two roundings in which the resampler and the texture mapper differ.
struct ContributorRounding {
    int (*pixelAt)(float position, int sourceSize);
    int (*fixedWeight)(float weight);
};

// One list for each output pixel. Building into a table again reuses its memory.
class ContributorTable {
public:
    // The lists of the `wanted` ones among `count` output pixels.
    void Build(int count, IndexRange wanted, int sourceSize, ZoomFilter kind, const ContributorRounding& rounding);

    int Count() const { return static_cast<int>(m_runs.size()); }
    CContributorList operator[](int i) const {
        return {m_runs[i].first, std::span(m_weights).subspan(m_runs[i].offset, m_runs[i].length)};
    }

private:
    struct Run {
        int first;
        size_t offset;  // into m_weights
        size_t length;
    };

    GlobalVector<Run> m_runs;
    GlobalVector<int16_t> m_weights;
    GlobalVector<float> m_rawWeights;  // of the list being built
};

// The resampler's lists for `count` output pixels. Throws std::bad_alloc when memory is short.
void BuildContributors(ContributorTable& table, int count, int sourceSize, ZoomFilter kind);

// One output pixel from `size` source pixels that lie `step` bytes apart.
Rgb3 ApplyContributorList(const CContributorList& list, const uint8_t* source, int size, size_t step);
// `destination` has a pixel for each list.
void ApplyContributors(std::span<Rgb3> destination, std::span<const Rgb3> source, const ContributorTable& table);

}  // namespace lumox
