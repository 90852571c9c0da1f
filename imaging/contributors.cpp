/*
 * Works out which source pixels feed each output pixel along one axis, and applies those weights
 * to pixels. Build lays the weights of all runs end to end in one vector, ApplyContributorList
 * sums one run in fixed point, and ApplyContributors does that for a whole row.
 */
#include "imaging/contributors.h"

#include <algorithm>
#include <cmath>

namespace lumox {
namespace {

// By way of a fraction of the size, whose rounding now and then moves a window's end by one pixel.
int FloorScaled(float position, int sourceSize) {
    const auto size = static_cast<float>(sourceSize);
    return static_cast<int>(std::floor(position / size * size));
}

bool Within(Rgb3 a, Rgb3 b, int distance) {
    return std::abs(a.blue - b.blue) <= distance && std::abs(a.green - b.green) <= distance &&
           std::abs(a.red - b.red) <= distance;
}

}  // namespace

void ContributorTable::Build(int count, IndexRange wanted, int sourceSize, ZoomFilter kind,
                             const ContributorRounding& rounding) {
    const ZoomKernel kernel = KernelOf(kind);
    // Shrinking 100 pixels to 50 gives a scale of 0.5, which doubles the reach so that no source
    // pixel is skipped. Enlarging is capped at 1 and keeps the filter's own width.
    const float scale = std::min(static_cast<float>(count) / static_cast<float>(sourceSize), 1.0F);
    const float reach = kernel.support / scale;
    const float widening = 1 / scale;

    m_runs.clear();
    m_weights.clear();
    for (int i = wanted.begin; i < wanted.end; ++i) {
        const float center =
            (static_cast<float>(i) + 0.5F) / static_cast<float>(count) * static_cast<float>(sourceSize);
        const int first = rounding.pixelAt(center - reach, sourceSize);
        const int last = rounding.pixelAt(center + reach, sourceSize);

        m_rawWeights.clear();
        float sum = 0;
        for (int j = first; j <= last; ++j) {
            m_rawWeights.push_back(kernel.weight((center - (static_cast<float>(j) + 0.5F)) / widening) / widening);
            sum += m_rawWeights.back();
        }
        // The offset is the vector's size before this run's weights are appended, so this must
        // precede the loop below.
        m_runs.push_back({first, m_weights.size(), m_rawWeights.size()});
        for (const float weight : m_rawWeights) {
            // Dividing by the sum makes the weights add up to about 16384 whatever the window
            // caught, and a sum of zero gives zero weights instead of a division by zero.
            const int fixed = sum == 0 ? 0 : rounding.fixedWeight(weight / std::abs(sum) * (1 << kWeightBits));
            m_weights.push_back(static_cast<int16_t>(fixed));
        }
    }
}

void BuildContributors(ContributorTable& table, int count, int sourceSize, ZoomFilter kind) {
    table.Build(count, {0, count}, sourceSize, kind, {.pixelAt = FloorScaled, .fixedWeight = RoundToInt});
}

Rgb3 ApplyContributorList(const CContributorList& list, const uint8_t* source, int size, size_t step) {
    const auto pixelAt = [=](int index) {
        // Clamping repeats the end pixels: index -2 reads pixel 0. `size` must be at least 1.
        return *reinterpret_cast<const Rgb3*>(source + std::clamp(index, 0, size - 1) * step);
    };
    const Rgb3 first = pixelAt(list.first);
    const Rgb3 last = pixelAt(list.Last());

    bool flat = true;
    int blue = 0;
    int green = 0;
    int red = 0;
    int index = list.first;
    for (const int weight : list.weights) {
        const Rgb3 pixel = pixelAt(index++);
        flat = flat && Within(pixel, first, kFlatDistance);
        blue += pixel.blue * weight;
        green += pixel.green * weight;
        red += pixel.red * weight;
    }
    const Rgb3 sum{Saturate<uint8_t>(blue >> kWeightBits), Saturate<uint8_t>(green >> kWeightBits),
                   Saturate<uint8_t>(red >> kWeightBits)};
    // Snapping also hides rounding loss: weights that add up to 16383 turn a flat 255 into 254,
    // and the last contributor restores 255.
    return flat || Within(sum, last, kSnapDistance) ? last : sum;
}

void ApplyContributors(std::span<Rgb3> destination, std::span<const Rgb3> source, const ContributorTable& table) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(source.data());
    for (int i = 0; i < table.Count(); ++i)
        destination[i] = ApplyContributorList(table[i], bytes, static_cast<int>(source.size()), sizeof(Rgb3));
}

}  // namespace lumox
