// Output settings files (.ost). Labels and values each fill a line of fixed width, so that the file reads as text
// while the reader walks it by byte counts. The kind of output and the palette file are not stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tools/settings/edited_settings.h"

namespace lumox::tools {

inline constexpr size_t kSettingsFileBytes = 2939;

std::vector<uint8_t> EncodeSettings(const EditedSettings& settings);
// `settings` with what the file holds; values that it lacks, being old or cut short, stay as they are.
// Nothing when it is not a settings file.
std::optional<EditedSettings> DecodeSettings(std::span<const uint8_t> bytes, EditedSettings settings);

// After a failure the file, or the settings, are as they were.
[[nodiscard]] bool WriteSettingsFile(std::string_view path, const EditedSettings& settings);
[[nodiscard]] bool ReadSettingsFile(std::string_view path, EditedSettings& settings);

}  // namespace lumox::tools
