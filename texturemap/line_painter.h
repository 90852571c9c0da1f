// Stretches source lines along parallel paths in the destination.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/contributors.h"
#include "imaging/global_vector.h"
#include "platform/base/dib.h"
#include "texturemap/grid_path.h"
#include "texturemap/source_sampler.h"

namespace lumox::warp {

enum class Sampling { Nearest, Filtered };

// The box filter's lists for the `wanted` ones among `count` pixels.
void BuildRowContributors(ContributorTable& table, int count, IndexRange wanted, int sourceCount);

class LinePainter {
public:
    LinePainter(DibView destination, Sampling sampling) : m_destination(destination), m_sampling(sampling) {}

    // Spreads the first `columns` pixels of `source` over the first `length` points of `path`. Points outside the
    // destination take their share too, at no cost.
    void DrawRowAlongLine(SourceLine source, int columns, const GridPath& path, int length);

private:
    // What the contributor lists depend on.
    struct Stretch {
        int columns = 0;
        int length = 0;
        IndexRange visible;

        friend bool operator==(const Stretch&, const Stretch&) = default;
    };

    ptrdiff_t OffsetOf(Point p) const;
    void TraceOffsets(Point extent);
    void Filter(SourceLine source, const Stretch& stretch);

    DibView m_destination;
    Sampling m_sampling;

    // Parallel paths take the same steps, so one table of byte offsets from the start serves them all.
    Point m_tracedExtent;
    GlobalVector<ptrdiff_t> m_offsets;

    Stretch m_listedStretch;
    ContributorTable m_lists;
    GlobalVector<Rgb3> m_gathered;
    GlobalVector<Rgb3> m_filtered;
};

}  // namespace lumox::warp
