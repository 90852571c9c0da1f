#include "tools/settings/edited_settings.h"

#include "platform/base/text.h"

namespace lumox::tools {

EditedSettings EditedFromRecord(const OutputSettings& record) {
    EditedSettings settings{record};
    StoreFieldTextCut(settings.Description, FieldText(record.Description));
    // A path without its terminator has been cut short, and names some other file or none.
    if (!StoreFieldText(settings.PaletteFile, FieldText(record.PaletteFile))) settings.PaletteFile[0] = '\0';
    settings.defaultPlayback = record.VDataRate == kDefaultDataRate;
    settings.ABitsPerSample &= ~kNoKeyFramesFlag;
    return settings;
}

OutputSettings RecordFromEdited(const EditedSettings& settings) {
    OutputSettings record = static_cast<const OutputSettings&>(settings);
    record.VbCDCopy = settings.VbCD;
    if (settings.defaultPlayback == 1) record.VDataRate = kDefaultDataRate;
    if (settings.noKeyFrames) record.ABitsPerSample |= kNoKeyFramesFlag;
    return record;
}

}  // namespace lumox::tools
