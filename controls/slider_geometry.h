// Where a slider's track and thumb lie. Everything is measured along the slider's axis and across it, so that one
// description serves both orientations.
#pragma once

#include <algorithm>

#include "controls/scroll_control.h"
#include "platform/base/numeric.h"

namespace lumox::ctl {

class SliderGeometry {
public:
    enum class Part { None, Before, Thumb, After };

    SliderGeometry(Size client, const ScrollControlState& state)
        : m_state(state),
          m_extent(state.IsVertical() ? client.height : client.width),
          m_breadth(state.IsVertical() ? client.width : client.height) {}

    // The large layout is a scale with a band; the small one a groove with a pointer.
    bool IsLarge() const { return std::max(m_extent, m_breadth) > kLongestSmall; }
    bool IsVertical() const { return m_state.IsVertical(); }
    bool ShowsThumb() const { return m_state.minimum != m_state.maximum; }

    int Extent() const { return m_extent; }
    int Breadth() const { return m_breadth; }
    int Base() const { return IsLarge() ? m_extent % 100 / 2 : 5; }
    int Length() const { return IsLarge() ? m_extent - m_extent % 100 : std::max(m_extent - 12, 0); }
    int Hundredth() const { return Length() / 100; }
    int Thumb() const { return Base() + MulDiv(m_state.position - m_state.minimum, Length(), Range()); }

    Point At(int along, int across) const { return IsVertical() ? Point{across, along} : Point{along, across}; }
    // Across the whole breadth.
    Rect Band(int from, int to) const { return Rect::At(At(from, 0), SizeOf(At(to - from, m_breadth))); }

    uint16_t ValueAt(Point point) const {
        const int offset = std::clamp(Along(point) - Base(), 0, Length());
        return static_cast<uint16_t>(m_state.minimum + MulDiv(offset, Range(), Length()));
    }

    Part HitTest(Point point) const {
        if (!ShowsThumb() || !Band(0, m_extent).Contains(point)) return Part::None;
        const int reach = IsLarge() ? Hundredth() + 1 : 4;
        if (Along(point) < Thumb() - reach) return Part::Before;
        return Along(point) < Thumb() + (IsLarge() ? 2 * reach : reach) ? Part::Thumb : Part::After;
    }

private:
    static constexpr int kLongestSmall = 300;

    static Size SizeOf(Point extent) { return {extent.x, extent.y}; }
    int Along(Point point) const { return IsVertical() ? point.y : point.x; }
    int Range() const { return m_state.maximum - m_state.minimum; }

    const ScrollControlState& m_state;
    int m_extent;
    int m_breadth;
};

}  // namespace lumox::ctl
