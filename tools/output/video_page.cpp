/*
 * Edits the video compressor, its colour format and the playback data rate in the shared settings.
 * Items of the compressor list and entries of m_compressors have the same positions, so Init must
 * fill both before a selection is looked up. A change of compressor takes over its remembered
 * defaults, rebuilds the colour list and asks the compressor what it supports, which can disable
 * the playback list. ReadLists collects the colour, playback and field choices, and the two checks
 * judge the stored settings.
 */
#include "tools/output/video_page.h"

#include <algorithm>

#include "platform/base/file.h"
#include "platform/base/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_dialog.h"
#include "resources/optpanel/ids.h"
#include "tools/output/additional_options_dialog.h"
#include "tools/output/compression_option_dialog.h"
#include "tools/output/dialog_helpers.h"

namespace lumox::tools {
namespace {

constexpr int kDefaultItem = 0;
constexpr int kFirstRateItem = 1;
// The playback list holds the default at 0, the data rates from 1 on, and the custom item after
// the last rate.
constexpr int kCustomItem = kFirstRateItem + static_cast<int>(kDataRates.size());
constexpr int16_t kFirstCustomRate = 300;

}  // namespace

CVideoPage::CVideoPage(CDialog& dialog, EditedSettings& settings) : m_dialog(dialog), m_settings(settings) {
    dialog.MapMessages(this, {
                                 {SelChanged(IDC_COMPRESSOR), &CVideoPage::OnCompressorChange},
                                 {Clicked(IDC_COMPRESSION_OPTIONS), &CVideoPage::OnCompressionOptions},
                                 {CloseUp(IDC_VIDEO_COLOR), &CVideoPage::OnColorCloseUp},
                                 {SelChanged(IDC_PLAYBACK), &CVideoPage::OnPlaybackChange},
                                 {Clicked(IDC_ADDITIONAL_OPTIONS), &CVideoPage::OnAdditionalOptions},
                             });
}

void CVideoPage::Init() {
    m_compressors = EnumerateCompressors();
    for (const CompressorEntry& entry : m_compressors)
        m_dialog.Control<CComboBox>(IDC_COMPRESSOR).AddString(entry.name);
    // The stored handler is queried even if it is not in the list and item 0 is shown instead.
    Show(FindCompressor(m_settings.VCompressionType).value_or(0), m_settings.VCompressionType);
}

void CVideoPage::ShowLoaded() {
    const int index =
        FindCompressor(m_settings.VCompressionType).value_or(FindCompressor(kStandardCompressor).value_or(0));
    // Queries the compressor that is shown, which may be a fallback.
    Show(index, m_compressors[index].handler);
}

void CVideoPage::ReadLists() {
    ReadColorFormat();
    m_settings.defaultPlayback = SelectionIn(m_dialog, IDC_PLAYBACK) == kDefaultItem;
    m_settings.VFieldHandling = SelectionIn(m_dialog, IDC_VIDEO_FIELDS);
}

bool CVideoPage::CheckPaletteFile() const {
    if (m_settings.VBitsPerPixel != kPaletteFromFile || !FieldText(m_settings.PaletteFile).empty()) return true;
    MessageBox("You did not select palette file");
    return false;
}

bool CVideoPage::CheckCompressorFormat() const {
    const auto compressor = OpenCompressor(m_settings.VCompressionType);
    const Size size{m_settings.VResWidth, m_settings.VResHeight};
    // With no compressor to open there is nothing to ask, and the format passes.
    if (!compressor || AcceptsFormat(*compressor, size, m_settings.VBitsPerPixel)) return true;
    MessageBox("The compressor you choose does NOT support output format !");
    return false;
}

void CVideoPage::OnCompressorChange() {
    const CompressorEntry& entry = SelectedCompressor();
    // Choosing the same compressor again keeps the quality, key frames and format already set.
    if (entry.handler == m_settings.VCompressionType) return;
    m_settings.VCompressionType = entry.handler;
    m_settings.VKeyFrame = entry.defaultKeyFrame;
    m_settings.VQuality = entry.defaultQuality;
    // Relies on the entry having at least one format.
    m_settings.VBitsPerPixel = entry.formats.front();
    ShowCompressorChoices();
    ChooseDefaultPlayback();
    CheckCompressorCapabilities(entry.handler);
    // Only selects the item; ReadLists stores it.
    SelectIn(m_dialog, IDC_VIDEO_FIELDS, FieldHandlingRule(entry.handler));
}

void CVideoPage::OnCompressionOptions() {
    CompressorEntry& entry = SelectedCompressor();
    CCompressionOptionDialog options(OpenCompressor(entry.handler), m_settings.VQuality, m_settings.VKeyFrame);
    if (options.DoModal() != IDOK) return;
    // Also remembered in the entry, so returning to this compressor restores the values.
    m_settings.VQuality = entry.defaultQuality = options.Quality();
    m_settings.VKeyFrame = entry.defaultKeyFrame = options.KeyFrame();
}

// Handles the closing of the list rather than a change of selection, so picking the palette file
// item again lets the user choose another file.
void CVideoPage::OnColorCloseUp() {
    ReadColorFormat();
    if (m_settings.VBitsPerPixel != kPaletteFromFile) return;
    const std::string_view current = FieldText(m_settings.PaletteFile);
    const auto path = ChooseFile({.title = "Select Palette File",
                                  .filter = "*.pal|*.pal||",
                                  .defaultExtension = "pal",
                                  .initialPath = std::string(FileExists(current) ? current : "")});
    if (path && !StoreFieldText(m_settings.PaletteFile, *path)) MessageBox("The path of the palette file is too long");
}

void CVideoPage::OnPlaybackChange() {
    const int item = SelectionIn(m_dialog, IDC_PLAYBACK);
    m_settings.defaultPlayback = item == kDefaultItem;
    // Item 1 takes the first rate. The default and custom items leave the stored rate alone.
    if (item >= kFirstRateItem && item < kCustomItem)
        m_settings.VDataRate = static_cast<int16_t>(kDataRates[item - kFirstRateItem]);
}

void CVideoPage::OnAdditionalOptions() {
    const bool custom = SelectionIn(m_dialog, IDC_PLAYBACK) == kCustomItem;
    // A custom rate starts from 300 if the stored one is negative, as kDefaultDataRate is.
    if (custom && m_settings.VDataRate < 0) m_settings.VDataRate = kFirstCustomRate;
    CAdditionalOptionsDialog options(m_settings.VInterleave, m_settings.VDataRate, custom);
    if (options.DoModal() != IDOK) return;
    m_settings.VInterleave = options.Interleave();
    if (custom) m_settings.VDataRate = options.DataRate();
}

// The compressor must be selected before its choices are shown, as they are looked up by the
// selection. The capabilities come last because they can override the playback item set at the
// start.
void CVideoPage::Show(int compressorIndex, uint32_t queriedHandler) {
    SelectIn(m_dialog, IDC_PLAYBACK, PlaybackItem());
    SelectIn(m_dialog, IDC_VIDEO_FIELDS, m_settings.VFieldHandling);
    SelectIn(m_dialog, IDC_COMPRESSOR, compressorIndex);
    ShowCompressorChoices();
    CheckCompressorCapabilities(queriedHandler);
}

std::optional<int> CVideoPage::FindCompressor(uint32_t handler) const {
    const auto found = std::ranges::find(m_compressors, handler, &CompressorEntry::handler);
    if (found == m_compressors.end()) return std::nullopt;
    return static_cast<int>(found - m_compressors.begin());
}

CompressorEntry& CVideoPage::SelectedCompressor() {
    return m_compressors[SelectionIn(m_dialog, IDC_COMPRESSOR)];
}

void CVideoPage::ShowCompressorChoices() {
    const CompressorEntry& entry = SelectedCompressor();
    FillColorList(entry);
    SelectColorFormat(entry);
    m_dialog.EnableDlgItems({IDC_COMPRESSION_OPTIONS}, entry.handler != kNoCompression);
}

void CVideoPage::FillColorList(const CompressorEntry& entry) {
    auto& list = m_dialog.Control<CComboBox>(IDC_VIDEO_COLOR);
    list.ResetContent();
    for (const int16_t format : entry.formats) list.AddString(ColorFormatName(format));
}

void CVideoPage::SelectColorFormat(const CompressorEntry& entry) {
    const auto found = std::ranges::find(entry.formats, m_settings.VBitsPerPixel);
    // A format that the entry lacks shows as its first one; the setting follows when
    // ReadColorFormat runs.
    SelectIn(m_dialog, IDC_VIDEO_COLOR,
             found == entry.formats.end() ? 0 : static_cast<int>(found - entry.formats.begin()));
}

void CVideoPage::ReadColorFormat() {
    m_settings.VBitsPerPixel = SelectedCompressor().formats[SelectionIn(m_dialog, IDC_VIDEO_COLOR)];
}

int CVideoPage::PlaybackItem() const {
    // The default wins over a stored rate. Otherwise the rate at position 2 is item 3, and an
    // unlisted rate is custom.
    if (m_settings.defaultPlayback == 1) return kDefaultItem;
    const auto rate = IndexOf(kDataRates, m_settings.VDataRate);
    return rate ? kFirstRateItem + *rate : kCustomItem;
}

void CVideoPage::ChooseDefaultPlayback() {
    SelectIn(m_dialog, IDC_PLAYBACK, kDefaultItem);
    m_settings.defaultPlayback = 1;
}

void CVideoPage::CheckCompressorCapabilities(uint32_t handler) {
    const auto compressor = OpenCompressor(handler);
    // A compressor that cannot be opened reveals nothing, so the controls stay as they are.
    // kNoCompression goes on without one, and the playback list is disabled.
    if (!compressor && handler != kNoCompression) return;

    // A data rate is met by giving up quality.
    const bool meetsDataRates = compressor && compressor->Info().hasQuality;
    if (!meetsDataRates) ChooseDefaultPlayback();
    m_dialog.EnableDlgItems({IDC_PLAYBACK}, meetsDataRates);

    m_settings.noKeyFrames = compressor && !compressor->Info().temporal;
    // Each frame is then a key frame, hence a distance of 1.
    if (m_settings.noKeyFrames) m_settings.VKeyFrame = 1;
}

}  // namespace lumox::tools
