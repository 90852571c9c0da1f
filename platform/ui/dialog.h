// Dialogs, modal and modeless, made from a template of the module that constructs them.
#pragma once

#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/module.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"

namespace lumox {

struct DialogTemplate;

// Esc and the close box send IDCANCEL. Enter presses the push button that has the focus, or else the default one.
class CDialog : public CWnd {
public:
    // Without a parent, the dialog belongs to the modal dialog that is open, if there is one.
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Opens the dialog in the middle of its owner or of the screen, and returns what `EndDialog` was given.
    // An exception from a handler ends the dialog and leaves through here.
    int DoModal();
    // Opens it without waiting for it. It stays until `DestroyWindow`.
    void Create();
    // The window goes once the running handler has returned; until then it takes no more input.
    void EndDialog(int result);
    bool HasEnded() const { return m_result.has_value(); }

    // Asking for a control that the template lacks, or as the wrong kind, is a programming error, and throws.
    CWnd& GetDlgItem(int id) const;
    template <class Kind>
    Kind& Control(int id) const {
        return dynamic_cast<Kind&>(GetDlgItem(id));
    }
    CWnd* FindDlgItem(int id) const;
    // Needs a template with a menu.
    CMenu& GetMenu() const;

    Rect GetDlgItemRect(int id) const { return GetDlgItem(id).GetRect(); }
    std::string GetDlgItemText(int id) const { return GetDlgItem(id).GetWindowText(); }
    void SetDlgItemText(int id, std::string_view text) const { GetDlgItem(id).SetWindowText(text); }
    // Nothing when the text is not an integer.
    std::optional<int> GetDlgItemInt(int id) const;
    void SetDlgItemInt(int id, int value) const { SetDlgItemText(id, std::to_string(value)); }
    bool IsDlgButtonChecked(int id) const { return Control<CButton>(id).GetCheck(); }
    void CheckDlgButton(int id, bool checked) const { Control<CButton>(id).SetCheck(checked); }
    void EnableDlgItems(std::span<const int> ids, bool enable) const;
    void EnableDlgItems(std::initializer_list<int> ids, bool enable) const { EnableDlgItems(std::span(ids), enable); }
    void ShowDlgItems(std::span<const int> ids, bool show) const;
    void ShowDlgItems(std::initializer_list<int> ids, bool show) const { ShowDlgItems(std::span(ids), show); }

    // Null when no control has the focus.
    CWnd* GetFocus() const;
    // Moves the focus on, as Tab does.
    void NextDlgCtrl();
    // Takes the user back to a field that was refused. The control that loses the focus reports nothing, or two bad
    // fields would complain about each other for ever.
    void ReturnFocusTo(CWnd& control);

    // Run `DoDataExchange`. Reading tells whether every field was valid.
    bool ReadControls();
    void WriteControls();

    // For platform/ui: ends the dialog, for `DoModal` to throw.
    void Abort(std::exception_ptr error);

protected:
    virtual DialogTemplate LoadTemplate() const;
    virtual void DoDataExchange(CDataExchange&) {}
    // Runs when the controls exist and before the dialog shows. This one writes the controls.
    virtual void OnInitDialog() { WriteControls(); }
    // Ends with IDOK if the controls can be read.
    virtual void OnOK();
    // Pressing Cancel does not take the focus, so a half-typed value is not checked on the way out.
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    LRESULT WindowProc(const Message& message) override;
    void OnClose() override { SendCommand(IDCANCEL); }

private:
    void CreateFromTemplate();
    void Initialize();
    void PressDefaultButton();

    int m_templateId;
    Module m_module;
    CWnd* m_parent;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    std::unique_ptr<CMenu> m_menu;
    int m_defaultId = IDOK;
    std::optional<int> m_result;
    std::exception_ptr m_error;
    std::function<void()> m_endLoop;
};

}  // namespace lumox
