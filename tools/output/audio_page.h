// The output dialog's Audio page.
#pragma once

#include "platform/ui/dialog.h"
#include "tools/output_settings.h"

namespace lumox::tools {

// Works on a dialog and a settings record that it only refers to, so both must outlive it; its
// constructor registers `this` for clicks, so it cannot be copied.
class CAudioPage {
public:
    CAudioPage(CDialog& dialog, OutputSettings& settings);
    CAudioPage(const CAudioPage&) = delete;
    CAudioPage& operator=(const CAudioPage&) = delete;

    void Show();
    void ReadLists();

private:
    void OnEnableAudio();

    CDialog& m_dialog;
    OutputSettings& m_settings;
};

}  // namespace lumox::tools
