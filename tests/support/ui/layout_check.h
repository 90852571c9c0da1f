// Finds what would make a dialog look unfinished.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

class QWidget;

namespace lumox::test {

// Whether a control's caption is cut short, asked of the widget itself rather than of the measures that laid it out.
bool IsCaptionClipped(const QWidget& widget);

// A dialog may put a whole panel beyond its edge once it is open; its template may not.
enum class CutOff { Allowed, IsAFault };

// One line for each control outside the dialog, each pair of visible controls that overlap, and each clipped caption.
std::vector<std::string> FindLayoutFaults(const CDialog& dialog, CutOff cutOff);

}  // namespace lumox::test
