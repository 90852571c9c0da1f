#include "effects/framework/keyframe_strip.h"

#include <algorithm>

#include "effects/framework/effect_dialog_base.h"
#include "imaging/pixel_math.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {
namespace {

constexpr int kEndMargin = 5;  // to the middle of the timeline's thumb at either end
constexpr int kStripHeight = 12;
constexpr int kMarkerTop = 4;
constexpr int kMarkerSize = 5;
constexpr COLORREF kDarkRed = RGB(128, 0, 0);

}  // namespace

Rect CKeyframeStrip::GetTimelineRect() const {
    return m_dialog.GetDlgItemRect(IDC_TIMELINE);
}

int CKeyframeStrip::StripLeft() const {
    return GetTimelineRect().left + kEndMargin;
}

float CKeyframeStrip::PixelsPerPercent() const {
    return static_cast<float>(GetTimelineRect().Width() - 2 * kEndMargin) * 0.01F;
}

int CKeyframeStrip::PositionToX(int position) const {
    return StripLeft() + RoundToInt(PixelsPerPercent() * static_cast<float>(position));
}

Rect CKeyframeStrip::MarkerRect(const KeyframeRecord& key) const {
    return Rect::At({PositionToX(key.position) - kMarkerSize / 2, GetTimelineRect().bottom + kMarkerTop},
                    {kMarkerSize, kMarkerSize});
}

Rect CKeyframeStrip::BandRect(int fromPosition, int toPosition) const {
    const int top = GetTimelineRect().bottom + kMarkerTop;
    return {PositionToX(fromPosition), top + 1, PositionToX(toPosition), top + kMarkerSize - 1};
}

void CKeyframeStrip::Invalidate() const {
    const Rect timeline = GetTimelineRect();
    m_dialog.InvalidateRect({timeline.left, timeline.bottom + 1, timeline.right, timeline.bottom + kStripHeight});
}

void CKeyframeStrip::Paint(CDC& dc) {
    if (m_hidden) return;
    const CKeyframeList& keys = m_dialog.Keys();
    dc.FillRect(BandRect(kFirstPosition, kLastPosition), kRed);
    for (const KeyframeRecord& key : keys.Keyframes()) {
        if (key.enabled == 0 && key.next) dc.FillRect(BandRect(key.position, key.next->position), kDarkRed);
        dc.FillRect(MarkerRect(key), &key == &keys.Current() ? kBlue : kYellow);
    }
}

bool CKeyframeStrip::HitTestMarker(const KeyframeRecord& key, Point point) const {
    const Rect marker = MarkerRect(key);
    const int stripTop = GetTimelineRect().bottom;
    return Rect{marker.left + 1, stripTop + 2, marker.right, stripTop + kStripHeight}.Contains(point);
}

KeyframeRecord* CKeyframeStrip::DraggableKeyframeAt(Point point) const {
    if (m_hidden) return nullptr;
    const CKeyframeList& keys = m_dialog.Keys();
    for (KeyframeRecord& key : keys.Keyframes()) {
        if (keys.IsInner(key) && HitTestMarker(key, point)) return &key;
    }
    return nullptr;
}

std::optional<int> CKeyframeStrip::CursorAt(Point point) const {
    if (!DraggableKeyframeAt(point)) return std::nullopt;
    return IDC_MARKER_CURSOR;
}

std::optional<Rect> CKeyframeStrip::BeginDrag(Point point) {
    const KeyframeRecord* key = DraggableKeyframeAt(point);
    if (!key) return std::nullopt;
    m_dragPosition = key->position;
    return BandRect(key->prev->position, key->next->position).Inflated(0, 1);
}

void CKeyframeStrip::DragTo(Point point) {
    const auto keyframes = m_dialog.Keys().Keyframes();
    const auto key = std::ranges::find(keyframes, m_dragPosition, &KeyframeRecord::position);
    if (key == keyframes.end()) return;
    m_dialog.Keys().MoveKeyframe(*key, RoundToInt(static_cast<float>(point.x - StripLeft()) / PixelsPerPercent()));
    m_dragPosition = key->position;
    Invalidate();
}

void CKeyframeStrip::EndDrag() {
    m_dialog.LoadSettingsAtCursor();
}

}  // namespace lumox::fx
