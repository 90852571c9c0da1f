// The width, height and 4:3 lock that three of the output dialog's pages have.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/dialog.h"
#include "resources/optpanel/ids.h"

namespace lumox::tools {

class CFrameSizeEditor {
public:
    struct Fields {
        uint16_t& width;
        uint16_t& height;
        int16_t& locked;
    };

    // `subject` starts the messages.
    CFrameSizeEditor(CDialog& dialog, std::string_view subject, const FrameSizeIds& ids, const Fields& fields);
    CFrameSizeEditor(const CFrameSizeEditor&) = delete;
    CFrameSizeEditor& operator=(const CFrameSizeEditor&) = delete;

    void Show();
    void DoDataExchange(CDataExchange& exchange);
    // Takes the size from the edits, or says what is wrong with it.
    bool Accept();

private:
    void OnWidthChange();
    void OnHeightChange();
    void OnWidthKillFocus();
    void OnHeightKillFocus();
    void OnLockAspect();

    bool ReadWhileTyping(int editId, uint16_t& extent, int maximum);
    uint16_t NumberIn(int editId) const;
    void ShowLockedHeight();
    bool CheckExtent(const char* name, int extent, int minimum, int maximum) const;

    CDialog& m_dialog;
    std::string_view m_subject;
    FrameSizeIds m_ids;
    Fields m_fields;
};

}  // namespace lumox::tools
