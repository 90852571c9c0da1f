// What the Page Effect draws on the preview: the mark where the page is grabbed, and a box of the page's size.
#pragma once

#include "effects/pieces/picture_overlay.h"

namespace lumox::fx {

// The box stays in the middle; dragging any corner sideways sizes it.
class CPageGuide : public CPictureOverlay {
public:
    // In percent of the picture.
    static constexpr int kMinSize = 10;
    static constexpr int kMaxSize = 100;

    // Both are the dialog's members; `grab` is in its client area.
    CPageGuide(CEffectDialogBase& dialog, Point& grab, int& pageSize)
        : CPictureOverlay(dialog), m_grab(grab), m_pageSize(pageSize) {}

private:
    enum Handle : int { Grab, Corner };

    void Draw(CDC& dc) const override;
    std::optional<int> HandleAt(Point point) const override;
    void MoveHandle(int handle, Point to) override;

    Rect PageBox() const;

    Point& m_grab;
    int& m_pageSize;
};

}  // namespace lumox::fx
