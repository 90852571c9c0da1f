// A white box with one or more curves in it, whose points the user drags.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "effects/framework/setting.h"
#include "effects/pieces/control_point_curve.h"

namespace lumox::fx {

struct CurveDefinition {
    Table256* ColorTables::*table = nullptr;
    size_t offset = 0;  // of the packed curve in that table
    std::array<uint8_t, kPackedCurveSize> initial{};
    COLORREF color = kBlack;
    CurveMarker marker = CurveMarker::Square;
};

// A point that is dragged trails its two segments by inverting; when it is let go, the change is stored.
class CCurveBox : public CDialogPiece {
public:
    // The box is control `id`. `smooth` is the dialog's member; `definitions` outlive the box.
    CCurveBox(CEffectDialogBase& dialog, int id, const int& smooth, std::span<const CurveDefinition> definitions)
        : CDialogPiece(dialog), m_id(id), m_smooth(smooth), m_definitions(definitions), m_curves(definitions.size()) {}

    // For the dialog to bind the curves with. One that is stored with an impossible number of points is the initial
    // one.
    KeyframeAccess Access();

    void Refresh() override;
    void Paint(CDC& dc) override;
    std::optional<int> CursorAt(Point point) const override;
    std::optional<Rect> BeginDrag(Point point) override;
    void DragTo(Point point) override;
    void EndDrag() override;

protected:
    // The curves that are shown: the lowest first, and in the order in which a press tries them. By default, the first.
    virtual std::vector<size_t> DrawingOrder() const { return {0}; }
    virtual std::vector<size_t> GrabbingOrder() const { return {0}; }

    CControlPointCurve& Curve(size_t index) { return m_curves.at(index); }
    // Inserts or removes a point of a curve in all keyframes and in `clipboard`, for they are blended point by point.
    void InsertOrRemovePoint(size_t index, Point point, bool insert, KeyframeRecord& clipboard);

private:
    PackedCurve PackedIn(const KeyframeRecord& key, size_t index) const;
    void SetDefault(KeyframeRecord& key, size_t index) const;
    void Load(const KeyframeRecord& key, size_t index);

    int m_id;
    const int& m_smooth;
    std::span<const CurveDefinition> m_definitions;
    std::vector<CControlPointCurve> m_curves;
    CControlPointCurve* m_pDragCurve = nullptr;
};

}  // namespace lumox::fx
