// The output settings as the dialog holds them, and their way from and to the host's record.
#pragma once

#include <cstdint>

#include "tools/output_settings.h"

namespace lumox::tools {

// The record packs two facts into other fields. Here they stand alone, and `ABitsPerSample` is a plain number.
struct EditedSettings : OutputSettings {
    int16_t defaultPlayback = 0;  // 1 sets `VDataRate` aside without forgetting it
    bool noKeyFrames = false;
};

EditedSettings EditedFromRecord(const OutputSettings& record);
OutputSettings RecordFromEdited(const EditedSettings& settings);

}  // namespace lumox::tools
