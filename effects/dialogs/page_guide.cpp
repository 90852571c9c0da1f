#include "effects/dialogs/page_guide.h"

#include <algorithm>
#include <cstdlib>

#include "effects/framework/effect_dialog_base.h"
#include "platform/base/numeric.h"

namespace lumox::fx {

Rect CPageGuide::PageBox() const {
    const Rect& picture = m_dialog.Picture().Bounds();
    const Size size{MulDiv(picture.Width(), m_pageSize, 100), MulDiv(picture.Height(), m_pageSize, 100)};
    const Point margin{(picture.Width() - size.width + 1) / 2, (picture.Height() - size.height + 1) / 2};
    return Rect::At(picture.TopLeft() + margin, size);
}

void CPageGuide::Draw(CDC& dc) const {
    DrawCrosshair(dc, m_grab, kLargeCrosshair);
    dc.Rectangle(PageBox());
}

std::optional<int> CPageGuide::HandleAt(Point point) const {
    if (IsNear(point, m_grab)) return Grab;
    const Rect box = PageBox();
    for (const int x : {box.left, box.right}) {
        if (IsNear(point, {x, box.top}) || IsNear(point, {x, box.bottom})) return Corner;
    }
    return std::nullopt;
}

void CPageGuide::MoveHandle(int handle, Point to) {
    if (handle == Grab) {
        m_grab = to;
        return;
    }
    const Rect& picture = m_dialog.Picture().Bounds();
    const int width = 2 * std::abs(to.x - picture.Center().x);
    m_pageSize = std::clamp(MulDiv(width, 100, picture.Width()), kMinSize, kMaxSize);
}

}  // namespace lumox::fx
