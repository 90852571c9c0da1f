// Finds what would make a dialog look unfinished.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace lumox::test {

// A dialog may put a whole panel beyond its edge once it is open; its template may not.
enum class CutOff { Allowed, IsAFault };

// One line for each control outside the dialog, each pair of visible controls that overlap, and each clipped caption.
std::vector<std::string> FindLayoutFaults(const CDialog& dialog, CutOff cutOff);

}  // namespace lumox::test
