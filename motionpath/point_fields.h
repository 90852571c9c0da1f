// Two edits that show a point of the editing space, relative to the output frame, and take a new one.
#pragma once

#include <functional>
#include <string_view>

#include "platform/ui/dialog.h"

namespace lumox::anim {

// Each keystroke is checked. The point is applied when an edit loses the focus with a new value in it.
class PointFields {
public:
    struct Ids {
        int x = 0;
        int y = 0;
    };

    // `complaint` is shown for a value that is out of range.
    PointFields(CDialog& dialog, Ids ids, std::string_view complaint, std::function<void(Point)> apply);
    PointFields(const PointFields&) = delete;
    PointFields& operator=(const PointFields&) = delete;

    void Show(Point point);

private:
    void OnChange(int id, int& typed);
    void OnKillFocus();

    CDialog& m_dialog;
    Ids m_ids;
    std::string_view m_complaint;
    std::function<void(Point)> m_apply;
    Point m_shown;
    Point m_typed;  // as in the edits: the last good value of each
};

}  // namespace lumox::anim
