// The part of a cel picker that shows one file, and takes the key colour from wherever the user points.
#pragma once

#include <optional>

#include "platform/media/still_image.h"
#include "platform/ui/dialog.h"

namespace lumox::anim {

// The dialog's template has the frames IDC_CEL_PREVIEW and IDC_KEY_COLOR_SWATCH.
class CelPreview {
public:
    CelPreview(CDialog& dialog, COLORREF keyColor) : m_dialog(dialog), m_keyColor(keyColor) {}

    // Shows the file that is selected in `files`. One that cannot be loaded is reported, and taken off the list.
    void ShowSelection(CListBox& files);
    // Of the file that is shown; nothing when there is none.
    std::optional<Size> ImageSize() const;
    void Paint(CDC& dc) const;

    COLORREF KeyColor() const { return m_keyColor; }
    void StartPicking() { m_picking = true; }
    int Cursor() const;
    // Tells whether the click picked a colour.
    bool OnLButtonDown(Point point);

private:
    CDialog& m_dialog;
    std::optional<StillImage> m_image;
    COLORREF m_keyColor;
    bool m_picking = false;
};

}  // namespace lumox::anim
