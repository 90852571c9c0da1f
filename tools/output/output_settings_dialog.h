// "Output Settings": the general settings, the settings file, and the choice between the four pages.
#pragma once

#include <cstdint>

#include "platform/ui/dialog.h"
#include "tools/output/audio_page.h"
#include "tools/output/frame_size_editor.h"
#include "tools/output/images_page.h"
#include "tools/output/video_page.h"
#include "tools/settings/edited_settings.h"

namespace lumox::tools {

class COutputSettingsDialog : public CDialog {
public:
    explicit COutputSettingsDialog(const OutputSettings& record, CWnd* parent = nullptr);

    // After IDOK.
    OutputSettings Result() const { return RecordFromEdited(m_settings); }

    // No control leads to these two, which switch without asking.
    void ToggleSubPixel() { m_settings.VbStdAA = m_settings.VbStdAA == 0; }
    void ToggleHighResolution() { m_settings.VbUseHighRes = m_settings.VbUseHighRes == 0; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    void OnLoadSettings();
    void OnSaveSettings();

    void AdaptToOutputKind();
    void ShowPage(int radioId);
    void MapConfirmedSwitch(int checkId, int16_t& value, int questionId);
    // All but the Video page's lists. `unlistedRateItem` is selected for a frame rate that the list lacks.
    void ShowSettings(int unlistedRateItem);
    // All but the sizes, which are kept up to date as they are typed.
    void ReadSettings();

    EditedSettings m_settings;
    CFrameSizeEditor m_videoSize;
    CFrameSizeEditor m_imageSize;
    CFrameSizeEditor m_animationSize;
    CVideoPage m_video;
    CAudioPage m_audio;
    CImagesPage m_images;
};

}  // namespace lumox::tools
