/*
 * Ties one or more packed curves in a keyframe's tables to a box in the dialog, with m_curves and
 * m_definitions matched by index. The callbacks from Access set, load and save them. A drag runs
 * through BeginDrag, DragTo and EndDrag: the first sets m_pDragCurve, which the other two use
 * without a check, so they may only follow a BeginDrag that returned a rectangle. Inserting or
 * removing a point instead writes straight into the keyframes and the clipboard.
 */
#include "effects/pieces/curve_box.h"

#include <algorithm>

#include "effects/framework/effect_dialog_base.h"
#include "platform/ui/window_dc.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {

KeyframeAccess CCurveBox::Access() {
    // The three callbacks capture this box, so it must outlive them.
    const auto setDefault = [this](KeyframeRecord& key) {
        for (size_t i = 0; i < m_curves.size(); ++i) SetDefault(key, i);
    };
    const auto load = [this](const KeyframeRecord& key) {
        for (size_t i = 0; i < m_curves.size(); ++i) Load(key, i);
    };
    const auto save = [this](KeyframeRecord& key) {
        for (size_t i = 0; i < m_curves.size(); ++i) m_curves[i].Pack(PackedIn(key, i));
    };
    return {setDefault, load, save};
}

PackedCurve CCurveBox::PackedIn(const KeyframeRecord& key, size_t index) const {
    const CurveDefinition& definition = m_definitions[index];
    // The result is a view into the table, so writing to it changes the keyframe although the key
    // is const. The offset must leave room for a whole packed curve.
    return std::span(*(key.colorTables->*definition.table)).subspan(definition.offset).first<kPackedCurveSize>();
}

void CCurveBox::SetDefault(KeyframeRecord& key, size_t index) const {
    std::ranges::copy(m_definitions[index].initial, PackedIn(key, index).begin());
}

void CCurveBox::Load(const KeyframeRecord& key, size_t index) {
    const CurveDefinition& definition = m_definitions[index];
    const ConstPackedCurve stored = PackedIn(key, index);
    m_curves[index].Init(m_dialog.GetDlgItemRect(m_id), definition.color, m_smooth != 0, definition.marker);
    // The fallback is only loaded; the keyframe's own bytes stay as they are until a save.
    m_curves[index].Unpack(CControlPointCurve::IsValid(stored) ? stored : definition.initial);
}

void CCurveBox::InsertOrRemovePoint(size_t index, Point point, bool insert, KeyframeRecord& clipboard) {
    CControlPointCurve& curve = Curve(index);
    if (!curve.InsertOrRemovePoint(point, insert)) return;
    const auto update = [&](KeyframeRecord& key) {
        // Load shows the initial curve for such a key, so the key has to hold that curve before
        // the edit is replayed on it.
        if (!CControlPointCurve::IsValid(PackedIn(key, index))) SetDefault(key, index);
        curve.UpdatePackedPoints(PackedIn(key, index));
    };
    for (KeyframeRecord& key : m_dialog.Keys().Keyframes()) update(key);
    update(clipboard);
    curve.ClearEdit();
    Refresh();
}

void CCurveBox::Refresh() {
    for (CControlPointCurve& curve : m_curves) curve.SetSmooth(m_smooth != 0);
    m_dialog.InvalidateRect(m_dialog.GetDlgItemRect(m_id), false);
}

void CCurveBox::Paint(CDC& dc) {
    dc.SetPen({kBlack});
    dc.SetBrush({kWhite});
    dc.Rectangle(m_dialog.GetDlgItemRect(m_id));
    for (const size_t index : DrawingOrder()) m_curves[index].Draw(dc);
}

std::optional<int> CCurveBox::CursorAt(Point point) const {
    for (const size_t index : GrabbingOrder()) {
        if (m_curves[index].HitTestPoint(point)) return IDC_POINT_CURSOR;
    }
    return std::nullopt;
}

std::optional<Rect> CCurveBox::BeginDrag(Point point) {
    for (const size_t index : GrabbingOrder()) {
        if (!m_curves[index].SelectPointAt(point)) continue;
        m_pDragCurve = &m_curves[index];
        // Unlike a pixel, a point may lie on the right and the bottom edge.
        const Rect box = m_dialog.GetDlgItemRect(m_id);
        return Rect{box.left, box.top, box.right + 1, box.bottom + 1};
    }
    return std::nullopt;
}

void CCurveBox::DragTo(Point point) {
    CClientDC dc(m_dialog);
    // Inverting the same segments twice restores the pixels, so the first call below takes back
    // what the previous DragTo drew, and the second draws them in the new place.
    dc.SetROP2(RasterOp::NotXor);
    m_pDragCurve->DrawSelectedSegments(dc);
    m_pDragCurve->MoveSelectedPoint(point);
    m_pDragCurve->DrawSelectedSegments(dc);
}

void CCurveBox::EndDrag() {
    m_pDragCurve->EndDrag();
    m_pDragCurve = nullptr;
    m_dialog.StoreChange();
    Refresh();
}

}  // namespace lumox::fx
