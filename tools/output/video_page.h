// The output dialog's Video page, apart from its frame size: compressor, colour format and playback platform.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/dialog.h"
#include "tools/settings/compressor_table.h"
#include "tools/settings/edited_settings.h"

namespace lumox::tools {

class CVideoPage {
public:
    CVideoPage(CDialog& dialog, EditedSettings& settings);
    CVideoPage(const CVideoPage&) = delete;
    CVideoPage& operator=(const CVideoPage&) = delete;

    // Lists the compressors and shows the settings. One that is not installed stays in the settings until the user
    // chooses another, while the list shows "No Compression"; after a load, the standard compressor if there is one.
    void Init();
    void ShowLoaded();
    void ReadLists();

    // Both say what is wrong.
    bool CheckPaletteFile() const;
    bool CheckCompressorFormat() const;

private:
    void OnCompressorChange();
    void OnCompressionOptions();
    void OnColorCloseUp();
    void OnPlaybackChange();
    void OnAdditionalOptions();

    void Show(int compressorIndex, uint32_t queriedHandler);
    std::optional<int> FindCompressor(uint32_t handler) const;
    CompressorEntry& SelectedCompressor();
    void ShowCompressorChoices();
    void FillColorList(const CompressorEntry& entry);
    void SelectColorFormat(const CompressorEntry& entry);
    void ReadColorFormat();
    int PlaybackItem() const;
    void ChooseDefaultPlayback();
    void CheckCompressorCapabilities(uint32_t handler);

    CDialog& m_dialog;
    EditedSettings& m_settings;
    std::vector<CompressorEntry> m_compressors;  // one for each item of the list
};

}  // namespace lumox::tools
