// The host's window: every dialog by name, beside the clip as the chosen effect leaves it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "standins/host/clip_trim.h"
#include "standins/host/workbench.h"

namespace lumox::host {

enum : int { IDC_HOST_DIALOGS = 100, IDC_HOST_PICTURE, IDC_HOST_OPEN };

class CHostWindow : public CDialog {
public:
    CHostWindow(Workbench& workbench, ClipTrim& trim);

protected:
    DialogTemplate LoadTemplate() const override;
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;

private:
    struct Entry {
        std::string name;
        std::function<void()> open;
        EffectCode effect = EffectCode::None;  // the one to show the clip with
    };

    const Entry& Chosen() const;
    void OnOpen();
    void ShowClip();

    Workbench& m_workbench;
    std::vector<Entry> m_entries;
    GlobalBlock m_picture;
};

}  // namespace lumox::host
