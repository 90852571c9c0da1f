/*
 * Edits a curve as a short list of points, each held both as a pixel position for drawing and
 * dragging and as a percentage for storage. Unpack derives the pixels from the packed bytes, and
 * Pack writes the percentages back. BuildCurveTable turns the points into one height per column,
 * on which smooth drawing, sampling and the test for a click on the line rest. An insertion or
 * removal is remembered in m_lastEdit, so that UpdatePackedPoints can replay it on other packed
 * curves until ClearEdit forgets it.
 */
#include "effects/pieces/control_point_curve.h"

#include <algorithm>
#include <cstdlib>

#include "effects/keyframes/path_table.h"

namespace lumox::fx {
namespace {

constexpr int kFull = 100;  // percent
constexpr int kPointReach = 5;
constexpr int kLineReach = 3;
// A smooth curve's line ends this many columns early, under the last marker.
constexpr size_t kUndrawnColumns = 3;

// Byte 0 holds the count, so point 0 is in bytes 1 and 2, point 4 in 9 and 10, and the spare pair
// in 11 and 12.
constexpr size_t PairOffset(size_t index) {
    return 1 + 2 * index;
}

Point ReadPair(ConstPackedCurve packed, size_t index) {
    return {packed[PairOffset(index)], packed[PairOffset(index) + 1]};
}

void WritePair(PackedCurve packed, size_t index, Point percent) {
    packed[PairOffset(index)] = static_cast<uint8_t>(percent.x);
    packed[PairOffset(index) + 1] = static_cast<uint8_t>(percent.y);
}

// Where there is no room between the two, the right one is avoided.
int Between(int x, int left, int right) {
    return std::min(std::max(x, left + 1), right - 1);
}

}  // namespace

// Existing positions are not moved into the new frame, so Unpack has to follow when the frame
// changes, as in CCurveBox::Load.
void CControlPointCurve::Init(const Rect& frame, COLORREF penColour, bool smooth, CurveMarker markerStyle) {
    m_frame = frame;
    m_penColour = penColour;
    m_smooth = smooth;
    m_markerStyle = markerStyle;
    EndDrag();
    ClearEdit();
}

std::vector<Point> CControlPointCurve::Points() const {
    std::vector<Point> points(m_points.size());
    std::ranges::transform(m_points, points.begin(), &CCurvePoint::position);
    return points;
}

void CControlPointCurve::RemoveAll() {
    m_points.clear();
    EndDrag();
}

// The packed form

Point CControlPointCurve::ToPixels(Point percent) const {
    return {m_frame.left + m_frame.Width() * std::clamp(percent.x, 0, kFull) / kFull,
            m_frame.bottom - m_frame.Height() * std::clamp(percent.y, 0, kFull) / kFull};
}

// Both conversions truncate: in a frame 150 wide, 33 percent is 49 pixels from the left, and 49
// pixels read back as 32 percent. This is why the percentage is kept beside the position instead
// of being derived when packing.
Point CControlPointCurve::ToPercent(Point position) const {
    return {std::clamp((position.x - m_frame.left) * kFull / m_frame.Width(), 0, kFull),
            std::clamp((m_frame.bottom - position.y) * kFull / m_frame.Height(), 0, kFull)};
}

void CControlPointCurve::Pack(PackedCurve packed) const {
    if (m_points.empty()) return;
    packed[0] = static_cast<uint8_t>(m_points.size());
    for (size_t i = 0; i < m_points.size(); ++i) WritePair(packed, i, m_points[i].percent);
}

void CControlPointCurve::Unpack(ConstPackedCurve packed) {
    // A count above five is cut to five, so that no pair is read beyond the array; a count of 0
    // gives an empty curve.
    m_points.resize(std::min<size_t>(packed[0], kMaxPoints));
    for (size_t i = 0; i < m_points.size(); ++i) m_points[i] = {ToPixels(ReadPair(packed, i)), ReadPair(packed, i)};
    EndDrag();
}

int CControlPointCurve::EndHeight(CurveEnd end) const {
    // A stored byte may exceed 100, and Unpack keeps it as it is, although the pixel position is
    // clamped.
    return std::min(m_points.at(IndexOf(end)).percent.y, kFull);
}

void CControlPointCurve::SetEndHeight(CurveEnd end, int percent) {
    CCurvePoint& point = m_points.at(IndexOf(end));
    point.percent.y = std::clamp(percent, 0, kFull);
    point.position.y = ToPixels(point.percent).y;
}

// Sampling and drawing

std::vector<Point> CControlPointCurve::BuildCurveTable() const {
    const std::vector<Point> points = Points();
    if (points.empty()) return {};

    // A stored curve need not span the frame. It runs on level before its first point and after its last.
    std::vector<Point> table;
    // Both edges are included, so a frame from 10 to 110 gives 101 entries, and column x is at
    // index x - left. The level heights are only a base: trace then overwrites the stretch from
    // the first point to the last.
    for (int x = m_frame.left; x <= m_frame.right; ++x) {
        table.push_back({x, x < points.front().x ? points.front().y : points.back().y});
    }
    const auto trace = [&](std::span<const Point> run) {
        auto column = static_cast<size_t>(run.front().x - m_frame.left);
        for (const Point entry : BuildPathTable(run)) table.at(column++).y = entry.y;
    };
    if (m_smooth) {
        trace(points);
    } else {
        for (size_t i = 0; i + 1 < points.size(); ++i) trace(std::span(points).subspan(i, 2));
    }
    return table;
}

int CControlPointCurve::YAt(int x) const {
    return BuildCurveTable().at(static_cast<size_t>(x - m_frame.left)).y;
}

std::vector<int> CControlPointCurve::SampleToPercent() const {
    const std::vector<Point> table = BuildCurveTable();
    std::vector<int> heights(table.size());
    std::ranges::transform(table, heights.begin(),
                           [&](Point entry) { return (m_frame.bottom - entry.y) * kFull / m_frame.Height(); });
    return heights;
}

void CControlPointCurve::Draw(CDC& dc) const {
    const CDC::SavedState saved(dc);
    dc.SetClip(m_frame);
    dc.SetPen({m_penColour});
    std::vector<Point> line = m_smooth ? BuildCurveTable() : Points();
    if (m_smooth) line.resize(line.size() - std::min(line.size(), kUndrawnColumns));
    dc.Polyline(line);
    for (const CCurvePoint& point : m_points) DrawMarker(dc, point.position);
}

void CControlPointCurve::DrawMarker(CDC& dc, Point at) const {
    const auto [x, y] = at;
    switch (m_markerStyle) {
        case CurveMarker::Square: dc.Rectangle({x - 3, y - 3, x + 4, y + 4}); break;
        case CurveMarker::Diamond: dc.Polygon({{x - 4, y}, {x, y + 4}, {x + 4, y}, {x, y - 4}}); break;
        case CurveMarker::Circle: dc.Ellipse({x - 4, y - 4, x + 5, y + 5}); break;
        case CurveMarker::Triangle: dc.Polygon({{x, y - 3}, {x + 4, y + 4}, {x - 4, y + 4}}); break;
    }
}

// Dragging

std::optional<size_t> CControlPointCurve::FindPoint(Point point, size_t skippedAtEachEnd) const {
    // The skip is added on the left because subtracting it from the size would wrap for an empty
    // curve. With a skip of 1, a curve of two points has no candidate, so a removal cannot go
    // below kMinPoints.
    for (size_t i = skippedAtEachEnd; i + skippedAtEachEnd < m_points.size(); ++i) {
        const Point offset = point - m_points[i].position;
        if (std::abs(offset.x) < kPointReach && std::abs(offset.y) < kPointReach) return i;
    }
    return std::nullopt;
}

bool CControlPointCurve::HitTestPoint(Point point) const {
    return FindPoint(point, 0).has_value();
}

bool CControlPointCurve::SelectPointAt(Point point) {
    m_selected = FindPoint(point, 0);
    return m_selected.has_value();
}

void CControlPointCurve::DrawSelectedSegments(CDC& dc) const {
    if (!m_selected) return;
    const size_t i = *m_selected;
    const CDC::SavedState saved(dc);
    dc.SetClip(m_frame.Inflated(-1, -1));
    if (i != IndexOf(CurveEnd::First)) dc.Line(m_points[i].position, m_points[i - 1].position);
    if (i != IndexOf(CurveEnd::Last)) dc.Line(m_points[i].position, m_points[i + 1].position);
}

void CControlPointCurve::MoveSelectedPoint(Point point) {
    if (!m_selected) return;
    const size_t i = *m_selected;
    CCurvePoint& moved = m_points[i];
    const bool inner = i != IndexOf(CurveEnd::First) && i != IndexOf(CurveEnd::Last);
    const int x = inner ? Between(point.x, m_points[i - 1].position.x, m_points[i + 1].position.x) : moved.position.x;
    // Where there is no room and the right neighbour is on the left edge of the frame, Between
    // gives a column just outside it, which the maximum brings back.
    const Point to{std::max(x, m_frame.left), std::clamp(point.y, m_frame.top, m_frame.bottom)};
    if (to.x != moved.position.x) moved.percent.x = ToPercent(to).x;
    if (to.y != moved.position.y) moved.percent.y = ToPercent(to).y;
    moved.position = to;
}

// Inserting and removing

bool CControlPointCurve::InsertOrRemovePoint(Point point, bool insert) {
    EndDrag();
    return insert ? InsertPoint(point) : RemovePoint(point);
}

bool CControlPointCurve::InsertPoint(Point point) {
    // The strict comparisons refuse a click in a point's own column. A match also means that x is
    // inside the frame, as YAt below requires.
    const auto left = std::ranges::adjacent_find(m_points, [&](const CCurvePoint& a, const CCurvePoint& b) {
        return a.position.x < point.x && point.x < b.position.x;
    });
    if (m_points.size() >= kMaxPoints || left == m_points.end()) return false;
    if (std::abs(YAt(point.x) - point.y) >= kLineReach) return false;

    point.y = std::clamp(point.y, m_frame.top, m_frame.bottom);
    const auto inserted = m_points.insert(left + 1, {point, ToPercent(point)});
    m_lastEdit = {.index = static_cast<size_t>(inserted - m_points.begin()), .insertX = point.x};
    return true;
}

bool CControlPointCurve::RemovePoint(Point point) {
    const std::optional<size_t> index = FindPoint(point, 1);
    if (!index) return false;
    m_points.erase(m_points.begin() + static_cast<ptrdiff_t>(*index));
    m_lastEdit = {.index = *index};
    return true;
}

void CControlPointCurve::UpdatePackedPoints(PackedCurve packed) const {
    if (!m_lastEdit) return;
    const auto [index, insertX] = *m_lastEdit;
    // The expected count is the one before the edit: after an insertion that makes four points
    // here, the other curve must still have three. A second call for the same curve would fail
    // this test and overwrite it with a copy, so each curve gets one call per edit.
    if (packed[0] != (insertX ? m_points.size() - 1 : m_points.size() + 1)) return Pack(packed);

    const auto tail = packed.subspan(PairOffset(index));
    if (insertX) {
        // The new pair is computed before the shift, since it depends on the old neighbours and
        // the old count. With index 1, bytes 3 to 10 then move to 5 to 12, what was in 11 and 12
        // drops out, and bytes 3 and 4 take the new pair.
        const Point percent = PointToInsert(packed, index, *insertX);
        std::shift_right(tail.begin(), tail.end(), 2);
        WritePair(packed, index, percent);
    } else {
        std::shift_left(tail.begin(), tail.end(), 2);
    }
    packed[0] = static_cast<uint8_t>(m_points.size());
}

// The other curve's points may lie elsewhere along the frame, and the new one must not put them out of order.
Point CControlPointCurve::PointToInsert(ConstPackedCurve packed, size_t index, int x) const {
    CControlPointCurve other;
    other.Init(m_frame, m_penColour, m_smooth, CurveMarker::Square);
    other.Unpack(packed);
    const int wanted = ToPercent({x, 0}).x;
    // With neighbours at 40 and 60 percent, a wanted 70 becomes 59. The clamp catches a right
    // neighbour at 0, for which Between gives -1, a value that would not survive the cast to a
    // byte.
    const int percentX =
        std::clamp(Between(wanted, ReadPair(packed, index - 1).x, ReadPair(packed, index).x), 0, kFull);
    const int column = percentX == wanted ? x : ToPixels({percentX, 0}).x;
    return {percentX, ToPercent({column, other.YAt(column)}).y};
}

}  // namespace lumox::fx
