// A small curve through two to five points that the user edits in a frame, and its packed form in a keyframe's table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/ui/dc.h"

namespace lumox::fx {

// The number of points, then x and y of each in percent of the frame, from its bottom left corner. There is room for
// one pair more than a curve can have, which a removal shifts in.
inline constexpr size_t kPackedCurveSize = 13;
using PackedCurve = std::span<uint8_t, kPackedCurveSize>;
using ConstPackedCurve = std::span<const uint8_t, kPackedCurveSize>;

enum class CurveMarker { Square, Diamond, Circle, Triangle };
enum class CurveEnd { First, Last };

// Points are in the dialog's client area, in order of x, and may lie on any edge of the frame.
class CControlPointCurve {
public:
    static constexpr size_t kMinPoints = 2;
    static constexpr size_t kMaxPoints = 5;

    static bool IsValid(ConstPackedCurve packed) { return packed[0] >= kMinPoints && packed[0] <= kMaxPoints; }

    // The frame is not empty. Leaves the points as they are, and ends any drag.
    void Init(const Rect& frame, COLORREF penColour, bool smooth, CurveMarker markerStyle);
    void SetPenColour(COLORREF penColour) { m_penColour = penColour; }
    void SetSmooth(bool smooth) { m_smooth = smooth; }

    std::vector<Point> Points() const;
    void RemoveAll();
    // A coordinate that is still where `Unpack` put it gets its stored percentage back, so that nothing creeps.
    void Pack(PackedCurve packed) const;
    void Unpack(ConstPackedCurve packed);

    // In percent. The curve has its points.
    int EndHeight(CurveEnd end) const;
    void SetEndHeight(CurveEnd end, int percent);

    // The markers are filled with the context's brush.
    void Draw(CDC& dc) const;
    // One entry for each column from the frame's left edge to its right edge; none for an empty curve.
    std::vector<Point> BuildCurveTable() const;
    // The heights of those entries. A smooth curve may swing beyond 0..100.
    std::vector<int> SampleToPercent() const;

    bool HitTestPoint(Point point) const;
    // A hit starts a drag of that point. Outside a drag the two after this do nothing.
    bool SelectPointAt(Point point);
    void DrawSelectedSegments(CDC& dc) const;
    // The ends move only up and down; the others stay between their neighbours.
    void MoveSelectedPoint(Point point);
    void EndDrag() { m_selected.reset(); }

    // Inserts a point on the curve, or removes an inner one. Tells whether it did.
    bool InsertOrRemovePoint(Point point, bool insert);
    // Repeats that on another keyframe's curve, so that all keep the same number of points. A new point lies on the
    // other curve's own line. One that had a different number to begin with becomes a copy of this one.
    void UpdatePackedPoints(PackedCurve packed) const;
    void ClearEdit() { m_lastEdit.reset(); }

private:
    struct CCurvePoint {
        Point position;
        Point percent;
    };
    struct Edit {
        size_t index = 0;
        std::optional<int> insertX;  // nothing for a removal
    };

    Point ToPixels(Point percent) const;
    Point ToPercent(Point position) const;
    size_t IndexOf(CurveEnd end) const { return end == CurveEnd::First ? 0 : m_points.size() - 1; }
    int YAt(int x) const;
    std::optional<size_t> FindPoint(Point point, size_t skippedAtEachEnd) const;
    bool InsertPoint(Point point);
    bool RemovePoint(Point point);
    Point PointToInsert(ConstPackedCurve packed, size_t index, int x) const;
    void DrawMarker(CDC& dc, Point at) const;

    std::vector<CCurvePoint> m_points;
    Rect m_frame;
    COLORREF m_penColour = kBlack;
    bool m_smooth = false;
    CurveMarker m_markerStyle = CurveMarker::Square;
    std::optional<size_t> m_selected;
    std::optional<Edit> m_lastEdit;
};

}  // namespace lumox::fx
