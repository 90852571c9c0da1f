// How a keyframe holds a title's text and its font. Every keyframe that these see has all its attachments.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/font_dialog.h"
#include "rendershell/records/filter_records.h"

namespace lumox::fx {

// The text runs through the four tables, and is terminated. Its lines end in CR LF.
inline constexpr size_t kMaxTitleBytes = kColorTableSlots.size() * sizeof(Table256) - 1;

// As much of `text` as a keyframe holds: it ends at a zero byte, and never within a character or a line break.
std::string FitTitleText(std::string_view text);
std::string LoadTitleText(const KeyframeRecord& key);
void StoreTitleText(KeyframeRecord& key, std::string_view text);

// The face name is in `text1`, and the numbers take a word each from the start of the `QuadParams`.
LOGFONT LoadTitleFont(const KeyframeRecord& key);
void StoreTitleFont(KeyframeRecord& key, const LOGFONT& font);

}  // namespace lumox::fx
