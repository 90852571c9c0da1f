// The settings of an effect at a position between its keyframes.
#pragma once

#include <array>
#include <bitset>
#include <memory>

#include "effects/keyframes/cubic_curve.h"
#include "rendershell/records/filter_records.h"

namespace lumox {

// Which words are interpolated: bits 0..5 stand for `param0`..`param5`, bits 6..15 for `word0`..`word9` of the
// `ColorTables`. A word whose bit is clear keeps the value of the keyframe before the position.
using ParameterMask = std::bitset<32>;
inline constexpr ParameterMask kAllParameters{0xFFFFFFFF};

// Fills the one keyframe of `destination` with the settings of `source` at `position`, a percent of the clip.
//
// The colours, `param7` and `param8` are always interpolated, and the tables when `withTables` is set. All else is the
// first keyframe's. The result borrows that keyframe's links and `quadParams` and the other lists of `source`, which
// must outlive it. False when a record has no keyframe, the position is outside 0..100, or the effect is disabled
// there.
bool InterpolateKeyframe(QRV_FILTERS* destination, const QRV_FILTERS* source, ParameterMask mask, float position,
                         bool withTables);
// Frees such a destination and its keyframe, but nothing that they borrow. Accepts null.
void FreeInterpolatedKeyframe(QRV_FILTERS* destination);

struct InterpolatedEffectDeleter {
    void operator()(QRV_FILTERS* effect) const { FreeInterpolatedKeyframe(effect); }
};
using InterpolatedEffectPtr = std::unique_ptr<QRV_FILTERS, InterpolatedEffectDeleter>;

// `InterpolateKeyframe` of everything into a record of its own. Null where that fails.
InterpolatedEffectPtr InterpolateEffect(const QRV_FILTERS& source, float position);

// These take four keyframes in order, and give the value at `weight` (0..1) of the way from the second to the third.
// A point is a keyframe's position and its value. Halves round up.
int16_t EvaluateParameter(const ControlPoints& points, float weight, bool spline);
COLORREF InterpolateColor(const std::array<int, 4>& positions, const std::array<COLORREF, 4>& colors, float weight,
                          bool spline);
// Always linear, and truncated. Null unless all four tables exist.
std::unique_ptr<Table256> BlendTable(const std::array<const Table256*, 4>& tables, float weight);

}  // namespace lumox
