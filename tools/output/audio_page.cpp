/*
 * Carries the audio settings between the record and the page's controls. `Show` fills the controls
 * from the record, and `ReadLists` takes the three list choices back. The check box is different:
 * a click on it writes to the record at once.
 */
#include "tools/output/audio_page.h"

#include "resources/optpanel/ids.h"
#include "tools/output/dialog_helpers.h"

namespace lumox::tools {
namespace {

// What a list does not offer becomes the best that it does.
void SelectValue(const CDialog& dialog, int listId, std::span<const int> values, int64_t value) {
    // The fallback is the last entry, so `values` must not be empty.
    SelectIn(dialog, listId, IndexOf(values, value).value_or(values.size() - 1));
}

}  // namespace

CAudioPage::CAudioPage(CDialog& dialog, OutputSettings& settings) : m_dialog(dialog), m_settings(settings) {
    dialog.MapMessages(this, {{Clicked(IDC_ENABLE_AUDIO), &CAudioPage::OnEnableAudio}});
}

void CAudioPage::Show() {
    m_dialog.CheckDlgButton(IDC_ENABLE_AUDIO, m_settings.AbEnableAudio != 0);
    SelectValue(m_dialog, IDC_SAMPLE_SIZE, kSampleSizes, m_settings.ABitsPerSample);
    SelectValue(m_dialog, IDC_SAMPLE_RATE, kSampleRates, m_settings.ASamplePerSec);
    SelectValue(m_dialog, IDC_CHANNELS, kChannelCounts, m_settings.AChannels);
}

void CAudioPage::ReadLists() {
    // A list position serves directly as an index into the table, so the list's items must stand
    // in the table's order. With nothing selected, `SelectionIn` gives the first entry.
    m_settings.ABitsPerSample = static_cast<int16_t>(kSampleSizes[SelectionIn(m_dialog, IDC_SAMPLE_SIZE)]);
    m_settings.ASamplePerSec = kSampleRates[SelectionIn(m_dialog, IDC_SAMPLE_RATE)];
    m_settings.AChannels = static_cast<int16_t>(kChannelCounts[SelectionIn(m_dialog, IDC_CHANNELS)]);
}

void CAudioPage::OnEnableAudio() {
    m_settings.AbEnableAudio = m_dialog.IsDlgButtonChecked(IDC_ENABLE_AUDIO);
}

}  // namespace lumox::tools
