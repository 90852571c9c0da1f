/*
 * Draws a channel's histogram with its tone curve on top, and lets the mouse pull the curve's
 * points up and down. SetTable copies a table and derives the points from it in the box's
 * coordinates; painting and hit testing then use the points alone. A drag runs through BeginDrag,
 * DragTo and EndDrag. Only EndDrag writes the points back into the table and stores the change, so
 * Table() returns the old levels while the button is down.
 */
#include "effects/dialogs/tone_curve_box.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "effects/framework/effect_dialog_base.h"
#include "effects/keyframes/path_table.h"
#include "platform/base/numeric.h"
#include "platform/ui/window_dc.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {
namespace {

constexpr int kReach = 5;
constexpr int kHandleRadius = 3;
// Of the box, for the tallest bar when the histogram is not magnified.
constexpr double kHistogramHeight = 0.75;
constexpr std::array<COLORREF, ToneChannelCount> kCurveColors = {kBlack, kRed, kGreen, kBlue};

}  // namespace

Rect CToneCurveBox::Area() const {
    return m_dialog.GetDlgItemRect(m_id);
}

void CToneCurveBox::SetTable(ToneChannel channel, const Table256& table) {
    CopyTable256(m_toneTable[channel], table);
    m_points[channel] = FitControlPoints(table, Area());
}

void CToneCurveBox::Refresh() {
    // Without a preview frame the earlier counts, if there are any, are left as they were.
    if (m_dialog.PreviewFrame()) {
        const FrameHistograms counted = DibHistograms(m_dialog.PreviewFrame());
        m_hist = {counted.all, counted.red, counted.green, counted.blue};
    }
    m_dialog.InvalidateRect(Area(), false);
}

// Until there is a preview only the curve is drawn, straight on the dialog.
void CToneCurveBox::Paint(CDC& dc) {
    dc.SetClip(Area());
    if (m_hist) DrawHistogram(dc, m_hist->at(m_channel));
    DrawToneCurve(dc);
}

// The bars of black and white stand on the left and right edges of the frame.
void CToneCurveBox::DrawHistogram(CDC& dc, const Histogram& histogram) const {
    const Rect area = Area();
    dc.SetPen({kBlack});
    dc.SetBrush({kWhite});
    dc.Rectangle(area);
    // Each step of the scale doubles the bars. In a box 100 high, a count equal to the maximum is
    // about 75 pixels tall at scale 0 and 150 at scale 1, where the clip region set in Paint cuts
    // it off.
    const auto factor = static_cast<float>(kHistogramHeight * (area.Height() << m_histScale) / histogram.max);
    dc.SetPen({kLightGrey});
    for (int x = area.left; x < area.right; ++x) {
        // The offset is below the width, so the index stays below the number of counts. A box
        // wider than that repeats counts in neighbouring columns, and a narrower one skips some.
        const int32_t count = histogram.counts.at((x - area.left) * histogram.counts.size() / area.Width());
        dc.Line({x, area.bottom}, {x, area.bottom - Saturate<int16_t>(count * static_cast<double>(factor))});
    }
}

void CToneCurveBox::DrawToneCurve(CDC& dc) const {
    const TonePoints& points = m_points.at(m_channel);
    dc.SetPen({kCurveColors.at(m_channel)});
    dc.SetBrush(kHollowBrush);
    dc.Polyline(BuildPathTable(points));
    for (const Point point : points) dc.Rectangle(Rect::At(point, {1, 1}).Inflated(kHandleRadius, kHandleRadius));
}

std::optional<size_t> CToneCurveBox::PointAt(Point point) const {
    if (!Area().Contains(point)) return std::nullopt;
    const TonePoints& points = m_points.at(m_channel);
    for (size_t index = 0; index < points.size(); ++index) {
        const Point away = point - points[index];
        if (std::abs(away.x) <= kReach && std::abs(away.y) <= kReach) return index;
    }
    return std::nullopt;
}

std::optional<int> CToneCurveBox::CursorAt(Point point) const {
    if (!PointAt(point)) return std::nullopt;
    return IDC_POINT_CURSOR;
}

std::optional<Rect> CToneCurveBox::BeginDrag(Point point) {
    const std::optional<size_t> index = PointAt(point);
    if (!index) return std::nullopt;
    // Assigning the whole struct also clears `moved`, so a press without a move does not inherit
    // the flag of an earlier drag.
    m_drag = {.channel = m_channel, .point = *index};
    return Area();
}

void CToneCurveBox::DragTo(Point point) {
    int& y = m_points.at(m_drag.channel).at(m_drag.point).y;
    // Only the height follows the pointer, as a point's column stands for its input level. A
    // purely sideways move therefore ends here.
    if (y == point.y) return;

    CClientDC dc(m_dialog);
    // Inverting the same lines twice restores the pixels, so the old band has to be taken away
    // before `y` changes. On the first move there is none to remove.
    if (m_drag.moved) InvertRubberBand(dc);
    y = point.y;
    m_drag.moved = true;
    InvertRubberBand(dc);
}

// Straight lines from the dragged point to its neighbours.
void CToneCurveBox::InvertRubberBand(CDC& dc) const {
    const TonePoints& points = m_points.at(m_drag.channel);
    // Dragging point 1 spans points 0 to 2; an end point has one neighbour, so point 0 spans 0 to
    // 1 and point 3 spans 2 to 3.
    const size_t first = m_drag.point == 0 ? 0 : m_drag.point - 1;
    const size_t last = std::min(m_drag.point + 1, points.size() - 1);
    dc.SetROP2(RasterOp::NotXor);
    dc.SetClip(Area());
    dc.Polyline(std::span(points).subspan(first, last - first + 1));
}

void CToneCurveBox::EndDrag() {
    if (!m_drag.moved) return;
    m_toneTable.at(m_drag.channel) = RebuildToneTable(m_points.at(m_drag.channel), Area());
    m_dialog.StoreChange();
    m_dialog.InvalidateRect(Area(), false);
}

}  // namespace lumox::fx
