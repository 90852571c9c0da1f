// What the output dialog's pages and option dialogs do alike with their lists and edits.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/ui/dialog.h"

namespace lumox::tools {

inline constexpr int16_t kMaxQuality = 100;

std::optional<int> IndexOf(std::span<const int> values, int64_t value);

// The first item stands in for no selection.
int16_t SelectionIn(const CDialog& dialog, int listId);
void SelectIn(const CDialog& dialog, int listId, int index);

// From now on, typing in the edit or leaving it reads the dialog's controls.
void ReadControlsOnEdit(CDialog& dialog, int editId);
// From now on, the spin button moves `value` by `step` as long as that keeps it within 1..`maximum`.
void StepOnSpin(CDialog& dialog, int spinId, int16_t& value, int step, int maximum);

// Shows `complaint` unless the edit holds a number within the bounds.
bool CheckEdit(const CDialog& dialog, int editId, int minimum, int maximum, std::string_view complaint);

}  // namespace lumox::tools
