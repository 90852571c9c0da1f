/*
 * Computes an effect's settings at a position by blending the keyframes around it. `Neighbourhood`
 * picks four keyframes and a weight once, and each field is then read from those four and passed
 * to `EvaluateParameter`, `InterpolateColor` or `BlendTable`. The result is a record with one
 * keyframe that owns its `ColorTables` but borrows its other pointers from the source, so it has
 * to be freed by `FreeInterpolatedKeyframe` and not as an ordinary list.
 */
#include "effects/keyframes/interpolation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/base/numeric.h"

namespace lumox {
namespace {

// Indexes, among the four collected keyframes, of the two that bound the interval.
constexpr size_t kLeft = 1;
constexpr size_t kRight = 2;
constexpr size_t kMaskedParamCount = 6;

// The interval that holds a position, with one keyframe more on either side. A missing one repeats its neighbour.
class Neighbourhood {
public:
    // The mode is read from the first keyframe and holds for the whole list. With keyframes at 0,
    // 50 and 100, position 25 collects those at 0, 0, 50 and 100 with weight 0.5.
    Neighbourhood(const KeyframeRecord& first, float position) : m_spline(first.interpMode == InterpMode::Spline) {
        const KeyframeRecord* before = &first;
        const KeyframeRecord* left = &first;
        while (left->next && left->next->position <= position) {
            before = left;
            left = left->next;
        }
        // Before the first keyframe, and from the last one on, both ends are the same keyframe.
        // The weight then stays 0, which also avoids a division by zero.
        const KeyframeRecord* right = left->next && left->position <= position ? left->next : left;
        m_keys = {before, left, right, right->next ? right->next : right};

        // In discontinuous mode the weight stays 0, so the left keyframe's values hold until the
        // next keyframe is reached.
        if (right->position != left->position && first.interpMode != InterpMode::Discontinuous) {
            m_weight = static_cast<float>((double{position} - left->position) / (right->position - left->position));
        }
    }

    bool IsEnabled() const { return m_keys[kLeft]->enabled != 0; }

    template <class Read>
    int16_t InterpolateWord(Read read, bool selected) const {
        if (!selected) return read(*m_keys[kLeft]);
        const auto point = [&](const KeyframeRecord& key) { return Point{key.position, read(key)}; };
        return EvaluateParameter(Collect(point), m_weight, m_spline);
    }

    COLORREF Color(COLORREF KeyframeRecord::*color) const {
        return InterpolateColor(Collect([](const KeyframeRecord& key) -> int { return key.position; }),
                                Collect([&](const KeyframeRecord& key) { return key.*color; }), m_weight, m_spline);
    }

    // A keyframe without `ColorTables` counts as one without this table. If that happens to any of
    // the four, the result is null, even though the blend reads just the middle two.
    std::unique_ptr<Table256> Table(Table256* ColorTables::*slot) const {
        const auto table = [&](const KeyframeRecord& key) -> const Table256* {
            return key.colorTables ? key.colorTables->*slot : nullptr;
        };
        return BlendTable(Collect(table), m_weight);
    }

private:
    template <class Read>
    auto Collect(Read read) const -> std::array<decltype(read(KeyframeRecord{})), 4> {
        return {read(*m_keys[0]), read(*m_keys[1]), read(*m_keys[2]), read(*m_keys[3])};
    }

    std::array<const KeyframeRecord*, 4> m_keys{};
    float m_weight = 0;
    bool m_spline;
};

void InterpolateOwnFields(KeyframeRecord& result, const Neighbourhood& around, ParameterMask mask) {
    const auto interpolate = [&](int16_t KeyframeRecord::*param, bool selected) {
        result.*param = around.InterpolateWord([&](const KeyframeRecord& key) { return key.*param; }, selected);
    };
    for (const auto color : kKeyframeColors) result.*color = around.Color(color);
    interpolate(&KeyframeRecord::param7, true);
    interpolate(&KeyframeRecord::param8, true);
    for (size_t i = 0; i < kMaskedParamCount; ++i) interpolate(kKeyframeParams[i], mask[i]);
}

// The mask continues here where the keyframe's own six parameters end, so bit 6 selects the first
// word. The tables ignore the mask.
void InterpolateColorTables(ColorTables& result, const Neighbourhood& around, ParameterMask mask, bool withTables) {
    for (size_t i = 0; i < kColorTableWords.size(); ++i) {
        const auto word = kColorTableWords[i];
        const auto read = [&](const KeyframeRecord& key) {
            return key.colorTables ? key.colorTables->*word : int16_t{0};
        };
        result.*word = around.InterpolateWord(read, mask[kMaskedParamCount + i]);
    }
    if (!withTables) return;
    for (const auto slot : kColorTableSlots) result.*slot = around.Table(slot).release();
}

}  // namespace

bool InterpolateKeyframe(QRV_FILTERS* destination, const QRV_FILTERS* source, ParameterMask mask, float position,
                         bool withTables) {
    if (!destination || !destination->keyframes) return false;
    KeyframeRecord& result = *destination->keyframes;
    InitKeyframeRecord(result);  // so that it can be freed whatever happens next
    const bool insideClip = position >= 0 && position <= 100;
    if (!source || !source->keyframes || !insideClip) return false;

    const KeyframeRecord& first = *source->keyframes;
    *destination = *source;
    // Copying the whole source record has overwritten this pointer. Without putting it back, the
    // destination would point at the source's keyframe and its own would be lost.
    destination->keyframes = &result;
    result = first;
    // The copy above brought along the source's pointer. It is cleared before the next return,
    // since `FreeInterpolatedKeyframe` would otherwise free tables that belong to the source.
    result.colorTables = nullptr;

    const Neighbourhood around(first, position);
    // The flag of the left keyframe decides for the whole interval. On this return the record
    // holds the first keyframe's settings without tables: it can be freed, but is no answer.
    if (!around.IsEnabled()) return false;
    InterpolateOwnFields(result, around, mask);
    if (first.colorTables) {
        // Attached to the result before it is filled, so that it is freed with the record if
        // building a table throws.
        result.colorTables = new ColorTables;
        InterpolateColorTables(*result.colorTables, around, mask, withTables);
    }
    return true;
}

void FreeInterpolatedKeyframe(QRV_FILTERS* destination) {
    if (!destination) return;
    if (const KeyframeRecord* key = destination->keyframes) {
        if (key->colorTables) FreeColorTables(*key->colorTables);
        delete key->colorTables;
        delete key;
    }
    delete destination;
}

InterpolatedEffectPtr InterpolateEffect(const QRV_FILTERS& source, float position) {
    InterpolatedEffectPtr effect(new QRV_FILTERS);
    effect->keyframes = new KeyframeRecord;
    if (!InterpolateKeyframe(effect.get(), &source, kAllParameters, position, true)) return nullptr;
    return effect;
}

// The weight serves directly as the curve's t, and the points' x has no influence on the result.
// For values 0, 0, 100, 100 and weight 0.25, linear gives 25 and the spline 20.3, stored as 20.
int16_t EvaluateParameter(const ControlPoints& points, float weight, bool spline) {
    constexpr float kLimit = INT16_MAX;
    const double left = points[kLeft].y;
    // A spline can overshoot its keyframes: the values 0, 100, 100, 0 give 112.5 halfway, which is
    // stored as 113.
    const double value = spline ? std::clamp(PointAt(weight, points, CurveType::CatmullRom).y, -kLimit, kLimit)
                                : (points[kRight].y - left) * weight + left;
    return Saturate<int16_t>(std::floor(value + 0.5));
}

COLORREF InterpolateColor(const std::array<int, 4>& positions, const std::array<COLORREF, 4>& colors, float weight,
                          bool spline) {
    const auto channel = [&](uint8_t (*extract)(COLORREF)) {
        ControlPoints points;
        for (size_t i = 0; i < points.size(); ++i) points[i] = {positions[i], extract(colors[i])};
        // Overshoot matters here as well: 0, 255, 255, 0 gives 287 halfway, which has to be
        // limited to a byte.
        return Saturate<uint8_t>(EvaluateParameter(points, weight, spline));
    };
    return RGB(channel(GetRValue), channel(GetGValue), channel(GetBValue));
}

std::unique_ptr<Table256> BlendTable(const std::array<const Table256*, 4>& tables, float weight) {
    if (std::ranges::count(tables, nullptr) != 0) return nullptr;
    auto blend = std::make_unique<Table256>();
    std::ranges::transform(*tables[kLeft], *tables[kRight], blend->begin(), [&](int left, int right) {
        // Nothing is added for rounding: halfway between 10 and 13 lies 11.5, which becomes 11,
        // where `EvaluateParameter` would give 12.
        return Saturate<uint8_t>(double{weight} * (right - left) + left);
    });
    return blend;
}

}  // namespace lumox
