/*
 * Runs the output dialog on its own edited copy of the caller's record, which the pages and size
 * editors change through references. On opening, the switches are first adapted to the kind of
 * output, then the settings are shown, and last the Video page lists its compressors. OK and
 * saving both collect the lists through ReadSettings; the sizes are already stored by their
 * editors. OK then runs the checks and closes the dialog only if all of them pass.
 */
#include "tools/output/output_settings_dialog.h"

#include <optional>
#include <string>

#include "platform/base/numeric.h"
#include "platform/base/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/resources.h"
#include "resources/optpanel/ids.h"
#include "tools/output/dialog_helpers.h"
#include "tools/settings/settings_file.h"

namespace lumox::tools {
namespace {

// A radio button and the range of control ids, both ends included, that it brings up.
struct Page {
    int radioId;
    int firstId;
    int lastId;
};

// ShowPage walks these ranges number by number, so a page's controls need ids between its first
// and last, outside the other ranges.
constexpr Page kPages[] = {
    {IDC_VIDEO_PAGE, IDC_VIDEO_FIRST, IDC_COMPRESSION_OPTIONS},
    {IDC_AUDIO_PAGE, IDC_SAMPLE_SIZE_LABEL, IDC_ENABLE_AUDIO},
    {IDC_IMAGES_PAGE, IDC_IMAGE_FIRST, IDC_IMAGE_OPTION},
    {IDC_ANIMATION_PAGE, IDC_ANIMATION_FIRST, IDC_ANIMATION_LOCK},
};

std::optional<std::string_view> TitleOf(RenderKind kind) {
    switch (kind) {
        case RenderKind::Preview: return "Preview Output Setting";
        case RenderKind::Movie: return "Movie Output Setting";
        case RenderKind::Conversion: return "Conversion Output Setting";
        case RenderKind::MorphWarp: return "Morph/Warp Output Setting";
    }
    // For a number outside the enumeration; the window then keeps its title.
    return std::nullopt;
}

std::optional<std::string> ChooseSettingsFile(int titleId) {
    return ChooseFile({.save = titleId == IDS_SAVE_SETTINGS_TITLE,
                       .mustExist = false,
                       .title = LoadString(titleId),
                       .filter = "*.ost|*.ost||",
                       .defaultExtension = "ost",
                       .initialPath = "*.ost"});
}

}  // namespace

// m_settings is declared first because the members after it take references into it as they are
// constructed.
COutputSettingsDialog::COutputSettingsDialog(const OutputSettings& record, CWnd* parent)
    : CDialog(IDD_OUTPUT_SETTINGS, parent),
      m_settings(EditedFromRecord(record)),
      m_videoSize(*this, "Video", kVideoSizeIds, {m_settings.VResWidth, m_settings.VResHeight, m_settings.VbRatio}),
      m_imageSize(*this, "Image", kImageSizeIds, {m_settings.IResWidth, m_settings.IResHeight, m_settings.IbRatio}),
      m_animationSize(*this, "Animation", kAnimationSizeIds,
                      {m_settings.FResWidth, m_settings.FResHeight, m_settings.AbRatio}),
      m_video(*this, m_settings),
      m_audio(*this, m_settings),
      m_images(*this, m_settings) {
    MapMessages(this, {
                          {Clicked(IDC_LOAD_SETTINGS), &COutputSettingsDialog::OnLoadSettings},
                          {Clicked(IDC_SAVE_SETTINGS), &COutputSettingsDialog::OnSaveSettings},
                      });
    MapCommand(Clicked(IDC_OUTPUT_HELP), [] { ShowHelp(kHelpFile, IDH_OUTPUT_SETTINGS); });
    for (const Page& page : kPages) MapCommand(Clicked(page.radioId), [this, id = page.radioId] { ShowPage(id); });
    MapConfirmedSwitch(IDC_DISK_RENDER, m_settings.VbNoEffect, IDS_CONFIRM_DISK_RENDER);
    MapConfirmedSwitch(IDC_SUB_PIXEL, m_settings.VbStdAA, IDS_CONFIRM_SUB_PIXEL);
    MapConfirmedSwitch(IDC_RECOMPRESS, m_settings.Recompress, IDS_CONFIRM_RECOMPRESS);
}

void COutputSettingsDialog::DoDataExchange(CDataExchange& exchange) {
    for (auto* size : {&m_animationSize, &m_imageSize, &m_videoSize}) size->DoDataExchange(exchange);
}

void COutputSettingsDialog::OnInitDialog() {
    AdaptToOutputKind();
    CheckDlgButton(IDC_VIDEO_PAGE, true);
    // With nothing selected for an unlisted frame rate, ReadSettings leaves that rate as it is.
    ShowSettings(CItemList::kNoSelection);
    m_video.Init();
}

void COutputSettingsDialog::OnOK() {
    ReadControls();  // only for its complaints: the checks below read the edits again
    ReadSettings();
    // The first check to fail ends the chain, so the later ones stay silent. The compressor is
    // asked last because it is given the size that m_videoSize has just accepted.
    if (m_videoSize.Accept() && m_video.CheckPaletteFile() && m_imageSize.Accept() && m_animationSize.Accept() &&
        m_video.CheckCompressorFormat())
        EndDialog(IDOK);
}

void COutputSettingsDialog::OnLoadSettings() {
    const auto path = ChooseSettingsFile(IDS_LOAD_SETTINGS_TITLE);
    if (!path) return;
    if (!ReadSettingsFile(*path, m_settings)) {
        MessageBox("Unable to load the output setting file");
        return;
    }
    Control<CStatic>(IDC_SETTINGS_FILE).ShowPath(*path);
    // Unlike on opening, an unlisted rate selects the first item, which the next ReadSettings
    // stores.
    ShowSettings(0);
    m_video.ShowLoaded();
}

void COutputSettingsDialog::OnSaveSettings() {
    const auto path = ChooseSettingsFile(IDS_SAVE_SETTINGS_TITLE);
    if (!path) return;
    // Comes after the file choice, so a cancelled save leaves the settings as they were.
    ReadSettings();
    if (!WriteSettingsFile(*path, m_settings)) MessageBox("Unable to save the output setting file");
}

void COutputSettingsDialog::AdaptToOutputKind() {
    const RenderKind kind = m_settings.OutputKind;
    if (const auto title = TitleOf(kind)) SetWindowText(*title);
    ShowDlgItems({IDC_AUDIO_PAGE}, kind == RenderKind::Preview || kind == RenderKind::Movie);
    if (kind != RenderKind::Movie) m_settings.VbStdAA = 0;
    // Relies on the order of the enumerators: this means Conversion and MorphWarp, and a kind
    // added after them would be included.
    if (kind >= RenderKind::Conversion) m_settings.VbNoEffect = 0;
}

void COutputSettingsDialog::ShowPage(int radioId) {
    for (const Page& page : kPages) {
        for (int id = page.firstId; id <= page.lastId; ++id) {
            CWnd* control = FindDlgItem(id);
            // Numbers without a control are skipped, and IDC_IMAGE_FIELDS keeps its visibility
            // when the page changes.
            if (control && id != IDC_IMAGE_FIELDS) control->ShowWindow(page.radioId == radioId);
        }
    }
}

// Switching one of these on costs time or memory, so the user is asked first.
void COutputSettingsDialog::MapConfirmedSwitch(int checkId, int16_t& value, int questionId) {
    MapCommand(Clicked(checkId), [this, checkId, &value, questionId] {
        // Only switching on asks: a value of 1 fails the first test and becomes 0 without a
        // question, and a refusal leaves 0.
        value = value == 0 && MessageBox(LoadString(questionId), {.buttons = MessageButtons::OkCancel}) == IDOK;
        // Makes the box match the outcome, also after a refusal.
        CheckDlgButton(checkId, value != 0);
    });
}

void COutputSettingsDialog::ShowSettings(int unlistedRateItem) {
    SetDlgItemText(IDC_DESCRIPTION, FieldText(m_settings.Description));
    const int rate = Saturate<int>(m_settings.VFramesPerSec);
    // The position in kFrameRates is also the item's position in the list.
    SelectIn(*this, IDC_FRAME_RATE, IndexOf(kFrameRates, rate).value_or(unlistedRateItem));
    CheckDlgButton(IDC_DISK_RENDER, m_settings.VbNoEffect != 0);
    CheckDlgButton(IDC_SUB_PIXEL, m_settings.VbStdAA != 0);
    CheckDlgButton(IDC_RECOMPRESS, m_settings.Recompress != 0);
    for (auto* size : {&m_videoSize, &m_imageSize, &m_animationSize}) size->Show();
    m_audio.Show();
    m_images.Show();
}

void COutputSettingsDialog::ReadSettings() {
    StoreFieldTextCut(m_settings.Description, GetDlgItemText(IDC_DESCRIPTION));
    if (const int item = Control<CComboBox>(IDC_FRAME_RATE).GetCurSel(); item != CItemList::kNoSelection)
        m_settings.VFramesPerSec = static_cast<float>(kFrameRates[item]);
    m_settings.VbNoEffect = IsDlgButtonChecked(IDC_DISK_RENDER);
    m_video.ReadLists();
    m_audio.ReadLists();
    m_images.ReadLists();
}

}  // namespace lumox::tools
