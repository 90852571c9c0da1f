/*
 * Edits a compressor's quality and key-frame interval. The quality appears twice, in a scroll bar
 * and in an edit, with the member between them: scrolling rewrites the edit, and leaving the edit
 * moves the bar. What the compressor reports decides which controls are enabled. OK closes the
 * dialog only when both edits hold numbers in range.
 */
#include "tools/output/compression_option_dialog.h"

#include <utility>

#include "resources/optpanel/ids.h"
#include "tools/output/dialog_helpers.h"

namespace lumox::tools {
namespace {

constexpr int16_t kMaxKeyFrame = 999;

}  // namespace

CCompressionOptionDialog::CCompressionOptionDialog(std::shared_ptr<VideoCompressor> compressor, int16_t quality,
                                                   int16_t keyFrame)
    : CDialog(IDD_COMPRESSION_OPTION), m_compressor(std::move(compressor)), m_quality(quality), m_keyFrame(keyFrame) {
    MapMessages(this, {
                          {Changed(IDC_QUALITY_BAR), &CCompressionOptionDialog::OnQualityScroll},
                          {KillFocus(IDC_QUALITY), &CCompressionOptionDialog::OnQualityKillFocus},
                          {Clicked(IDC_CONFIGURE), &CCompressionOptionDialog::OnConfigure},
                      });
    ReadControlsOnEdit(*this, IDC_KEY_FRAME);
    StepOnSpin(*this, IDC_KEY_FRAME_SPIN, m_keyFrame, 1, kMaxKeyFrame);
}

void CCompressionOptionDialog::DoDataExchange(CDataExchange& exchange) {
    // The exchange accepts 0 for the interval, which `OnOK` then refuses; for the quality, 0 is a
    // valid value in both places.
    exchange.Text(IDC_KEY_FRAME, m_keyFrame, 0, kMaxKeyFrame);
    exchange.Text(IDC_QUALITY, m_quality, 0, kMaxQuality);
}

void CCompressionOptionDialog::OnInitDialog() {
    QualityBar().SetScrollRange(0, kMaxQuality);
    QualityBar().SetScrollPos(m_quality);
    WriteControls();
    // Three digits suffice for both limits, 999 and 100, but would still let a quality of 101 to
    // 999 be typed.
    for (const int id : {IDC_KEY_FRAME, IDC_QUALITY}) Control<CEdit>(id).LimitText(3);

    // Without a compressor a default description takes its place, so the lines below need no case
    // of their own.
    const CompressorInfo info = m_compressor ? m_compressor->Info() : CompressorInfo{};
    EnableDlgItems({IDC_QUALITY_BAR, IDC_QUALITY}, info.hasQuality);
    EnableDlgItems({IDC_KEY_FRAME, IDC_KEY_FRAME_SPIN}, info.temporal);
    EnableDlgItems({IDC_CONFIGURE}, m_compressor && m_compressor->CanConfigure());
}

void CCompressionOptionDialog::OnOK() {
    ReadControls();
    if (CheckEdit(*this, IDC_KEY_FRAME, 1, kMaxKeyFrame, "Wrong Keyframe Number") &&
        CheckEdit(*this, IDC_QUALITY, 0, kMaxQuality, "Wrong Quality Number"))
        EndDialog(IDOK);
}

void CCompressionOptionDialog::OnQualityScroll() {
    m_quality = static_cast<int16_t>(QualityBar().GetScrollPos());
    // Refreshes both edits from the members, so the key frame must have been read by then;
    // `ReadControlsOnEdit` sees to that while the user types.
    WriteControls();
}

void CCompressionOptionDialog::OnQualityKillFocus() {
    // When the text cannot be read, the edits go back to the members' values, and the bar then
    // follows the member in either case.
    if (!ReadControls()) WriteControls();
    QualityBar().SetScrollPos(m_quality);
}

void CCompressionOptionDialog::OnConfigure() {
    if (m_compressor) m_compressor->Configure();
}

CScrollBar& CCompressionOptionDialog::QualityBar() const {
    return Control<CScrollBar>(IDC_QUALITY_BAR);
}

}  // namespace lumox::tools
