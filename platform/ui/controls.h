// The standard controls. A dialog creates them from its template and hands them out through `Control<Kind>(id)`.
// Changing one from code notifies nobody, except for `CSlider::SetValue`.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/window.h"

namespace lumox {

// A label, frame, icon, separator line or placeholder. The mouse and the dialog's own drawing pass through it.
class CStatic : public CWnd {
public:
    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;
    // Sets the text. Of a path that is too long for the label it shows the end, which says most.
    void ShowPath(std::string_view path);
    // Makes the label opaque.
    void SetColors(COLORREF text, COLORREF background);
};

class CGroupBox : public CWnd {
public:
    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;
};

// A push button, check box, radio button or owner-drawn button.
class CButton : public CWnd {
public:
    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;
    bool GetCheck() const;
    // Leaves the other radio buttons of its group alone.
    void SetCheck(bool checked);
};

class CEdit : public CWnd {
public:
    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;
    // In characters. Only for an edit of one line.
    void LimitText(int length);
    void SelectAll();
    // The dialogs' typeface in bold, with lines of `height` pixels.
    void SetBoldFont(int height);
    void SetColors(COLORREF text, COLORREF background);
};

// What combo boxes and list boxes have in common. Items keep the order in which they were added.
class CItemList : public CWnd {
public:
    static constexpr int kNoSelection = -1;

    virtual int GetCount() const = 0;
    // Empty for an index out of range.
    virtual std::string GetText(int index) const = 0;
    // Returns the new item's index.
    virtual int AddString(std::string_view text) = 0;
    virtual void DeleteString(int index) = 0;
    virtual void ResetContent() = 0;
    virtual int GetCurSel() const = 0;
    // An index out of range selects nothing.
    virtual void SetCurSel(int index) = 0;

    // Selects the item with exactly this text, or nothing.
    bool SelectString(std::string_view text);
    // The selected item.
    std::string GetWindowText() const override { return GetText(GetCurSel()); }
};

// A drop-down list.
class CComboBox : public CItemList {
public:
    int GetCount() const override;
    std::string GetText(int index) const override;
    int AddString(std::string_view text) override;
    void DeleteString(int index) override;
    void ResetContent() override;
    int GetCurSel() const override;
    void SetCurSel(int index) override;
};

class CListBox : public CItemList {
public:
    int GetCount() const override;
    std::string GetText(int index) const override;
    int AddString(std::string_view text) override;
    void DeleteString(int index) override;
    void ResetContent() override;
    int GetCurSel() const override;
    void SetCurSel(int index) override;
};

// Horizontal. An arrow moves it by 1 and a press on the track by 10; each move reports `Changed`.
class CScrollBar : public CWnd {
public:
    void SetScrollRange(int minimum, int maximum);
    int GetScrollPos() const;
    void SetScrollPos(int position);
};

// Horizontal, with the range that its template gives it. Reports `Changed`, `MouseUp` and `KeyUp`.
class CSlider : public CWnd {
public:
    int GetValue() const;
    // Limited to the range. Reports `Changed` before it returns, even when the value stays.
    void SetValue(int value);
    // The key of the last `KeyUp`.
    int GetReleasedKey() const;
};

// Two small arrows that report `SpinUp` and `SpinDown`.
class CSpinButton : public CWnd {};

}  // namespace lumox
