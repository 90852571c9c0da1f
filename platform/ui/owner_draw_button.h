// Subclasses for the owner-drawn buttons of a template. A dialog holds them as members.
#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/controls.h"

namespace lumox {

class CDialog;

struct ButtonState {
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
};

class COwnerDrawButton {
public:
    COwnerDrawButton() = default;
    COwnerDrawButton(const COwnerDrawButton&) = delete;
    COwnerDrawButton& operator=(const COwnerDrawButton&) = delete;
    virtual ~COwnerDrawButton();

    // From now on this object draws that button.
    void SubclassDlgItem(int id, CDialog& dialog);
    CButton& Button() const;

protected:
    // Called whenever the button is shown. `dc` covers it and is filled with the face colour.
    virtual void DrawItem(CDC& dc, ButtonState state) = 0;

private:
    HWND m_button{};
};

// Shows the bitmap resources named by the button's caption and "U" (up), "D" (down), "F" (focused) or "X" (disabled).
// Only the first must exist.
class CBitmapButton : public COwnerDrawButton {
public:
    // Subclasses the button and gives it the size of its picture.
    void AutoLoad(int id, CDialog& dialog);
    // From now on shows the bitmaps of another name.
    void LoadBitmaps(std::string_view name);

protected:
    void DrawItem(CDC& dc, ButtonState state) override;

private:
    CBitmap m_up;
    std::optional<CBitmap> m_down;
    std::optional<CBitmap> m_focused;
    std::optional<CBitmap> m_disabled;
};

}  // namespace lumox
