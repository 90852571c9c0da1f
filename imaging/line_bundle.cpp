/*
 * Resamples up to four lines together by storing their pixels at one position side by side in a
 * 16-byte slice, so that a weighted sum of slices serves all lines. The constructor settles how
 * much padding the table needs and whether the vector path gives the right results for all its
 * lists. Resample then has Load fill m_slices, calls Apply for each list and spreads the resulting
 * slice over the destination lines. Each call overwrites m_slices, so a bundle can do one group of
 * lines after another but not two at once.
 */
#include "imaging/line_bundle.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lumox {
namespace {

// A flat window yields its last pixel, and so does a sum that comes close to that pixel. Unless rounding has left the
// weights far from adding up to one, the sum of a flat window always does, and flatness needs no test of its own.
bool FlatWindowSnaps(const CContributorList& list) {
    constexpr int kOne = 1 << kWeightBits;
    int sum = 0;
    int magnitude = 0;
    for (const int weight : list.weights) {
        sum += weight;
        magnitude += std::abs(weight);
    }
    // In units of 1/kOne: the first pixel, at most 255, is off by the error of the weights' sum,
    // and the others add up to kFlatDistance each, times their weights. The last pixel may itself
    // be kFlatDistance from the first, so that is taken off the allowance. For weights without
    // negatives that add up to kOne, the test comes down to 2 * kFlatDistance <= kSnapDistance.
    const int furthestFromFirstPixel = UINT8_MAX * std::abs(sum - kOne) + magnitude * kFlatDistance;
    return furthestFromFirstPixel <= (kSnapDistance - kFlatDistance) * kOne;
}

#ifdef __SSE2__

// The weighted sum of the list's slices, which begin at `window`, clamped to bytes.
__m128i WeightedSum(const __m128i* window, std::span<const int16_t> weights) {
    const __m128i zero = _mm_setzero_si128();
    __m128i sums[LineBundle::kLines]{};
    const auto addTwoSlices = [&](size_t index, int32_t twoWeights) {
        const __m128i factors = _mm_set1_epi32(twoWeights);
        const __m128i first = _mm_loadu_si128(window + index);
        const __m128i second = _mm_loadu_si128(window + index + 1);
        // Interleaving puts the same channel of both slices side by side, so each madd yields
        // first * weight + second * next weight in 32 bits. Every four bytes of a slice are one
        // line, hence one sum for each line.
        const __m128i low = _mm_unpacklo_epi8(first, second);
        const __m128i high = _mm_unpackhi_epi8(first, second);
        sums[0] = _mm_add_epi32(sums[0], _mm_madd_epi16(_mm_unpacklo_epi8(low, zero), factors));
        sums[1] = _mm_add_epi32(sums[1], _mm_madd_epi16(_mm_unpackhi_epi8(low, zero), factors));
        sums[2] = _mm_add_epi32(sums[2], _mm_madd_epi16(_mm_unpacklo_epi8(high, zero), factors));
        sums[3] = _mm_add_epi32(sums[3], _mm_madd_epi16(_mm_unpackhi_epi8(high, zero), factors));
    };
    size_t index = 0;
    for (; index + 1 < weights.size(); index += 2) {
        int32_t twoWeights = 0;
        std::memcpy(&twoWeights, &weights[index], sizeof twoWeights);
        addTwoSlices(index, twoWeights);
    }
    // The cast to unsigned keeps the upper weight 0: -5 becomes 0x0000FFFB, where sign extension
    // would give the next slice a weight of -1. That slice is still loaded, so it must exist.
    if (index < weights.size() && weights[index] != 0) addTwoSlices(index, static_cast<uint16_t>(weights[index]));

    const auto scaled = [&](int line) { return _mm_srai_epi32(sums[line], kWeightBits); };
    // The shift rounds down, and the two saturating packs do the clamping: -3 becomes 0 and 300
    // becomes 255.
    return _mm_packus_epi16(_mm_packs_epi32(scaled(0), scaled(1)), _mm_packs_epi32(scaled(2), scaled(3)));
}

__m128i Snapped(__m128i sum, __m128i last) {
    // One of the two saturating differences is 0, so combining them gives the absolute distance:
    // for 10 and 12, 0 | 2 = 2.
    const __m128i distance = _mm_or_si128(_mm_subs_epu8(sum, last), _mm_subs_epu8(last, sum));
    // A byte becomes 0 when its distance is at most kSnapDistance. Comparing 32 bits at a time
    // makes a pixel snap only if all its channels are close; the padding byte is 0 on both sides
    // and has no say.
    const __m128i snaps = _mm_cmpeq_epi32(_mm_subs_epu8(distance, _mm_set1_epi8(kSnapDistance)), _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(snaps, last), _mm_andnot_si128(snaps, sum));
}

#endif

}  // namespace

// The table must not be empty, and its first and last lists are taken to reach furthest out. If
// they begin at -2 and end 1 beyond the last pixel, the margin is 2 + 1 = 3. m_slices is sized
// from m_margin, so it must stay declared after it.
LineBundle::LineBundle(const ContributorTable& table, int length)
    : m_table(table),
      m_length(length),
      // One more, since slices are taken in twos.
      m_margin(std::max({0, -table[0].first, table[table.Count() - 1].Last() - (length - 1)}) + 1),
      m_slices(length + 2 * m_margin) {
    for (int i = 0; i < table.Count(); ++i) m_flatWindowsSnap = m_flatWindowsSnap && FlatWindowSnaps(table[i]);
}

void LineBundle::Load(const PixelLines& source, int lineCount) {
    Slice* const slices = &m_slices[m_margin];
    for (int line = 0; line < lineCount; ++line) {
        const uint8_t* const pixels = source.From(line).first;
        const size_t step = source.pixelStep;
        for (int i = 0, length = m_length; i < length; ++i)
            std::memcpy(&slices[i][line], pixels + i * step, sizeof(Rgb3));
    }
    // The margins copy the end slices, so they can be filled only after the pixels are in place.
    std::fill_n(slices - m_margin, m_margin, slices[0]);
    std::fill_n(slices + m_length, m_margin, slices[m_length - 1]);
}

inline LineBundle::Slice LineBundle::Apply(const CContributorList& list) const {
    const Slice* const slices = &m_slices[m_margin];
#ifdef __SSE2__
    if (m_flatWindowsSnap) {
        const __m128i sum = WeightedSum(reinterpret_cast<const __m128i*>(slices + list.first), list.weights);
        return std::bit_cast<Slice>(Snapped(sum, std::bit_cast<__m128i>(slices[list.Last()])));
    }
#endif
    Slice result{};
    for (int line = 0; line < kLines; ++line) {
        // Neighbouring pixels of one line are a whole slice apart, hence the step.
        const Rgb3 pixel = ApplyContributorList(list, (*slices)[line].data(), m_length, sizeof(Slice));
        result[line] = {pixel.blue, pixel.green, pixel.red};
    }
    return result;
}

// Load copies the lines before anything is written, so the destination may be the same lines as
// the source. With fewer than four lines, the unused ones are computed too but not stored.
void LineBundle::Resample(const PixelLines& source, const PixelLines& destination, int lineCount) {
    Load(source, lineCount);
    const auto [first, pixelStep, lineStep] = destination;
    for (int i = 0, count = m_table.Count(); i < count; ++i) {
        const Slice result = Apply(m_table[i]);
        for (int line = 0; line < lineCount; ++line)
            std::memcpy(first + i * pixelStep + line * lineStep, &result[line], sizeof(Rgb3));
    }
}

}  // namespace lumox
