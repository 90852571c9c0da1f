/*
 * Lets the user change the face, style, size and effects of a font, with a live sample. `m_font`
 * is the only state: `OnInitDialog` fills the controls from it, and each handler writes back just
 * the fields its control stands for, then calls `ShowSample`. Fields that no handler has touched
 * therefore keep the values they came with.
 */
#include "platform/ui/font_dialog.h"

#include <QFontDatabase>
#include <cstdlib>
#include <set>

#include "platform/base/numeric.h"
#include "platform/base/text.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"

namespace lumox {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kPixelsPerInch = 96;
constexpr int kDefaultPoints = 12;

// A style's place in the list is the sum of these.
constexpr int kItalicStyle = 1;
constexpr int kBoldStyle = 2;

// The sign of the height is ignored, so -16 and 16 both give 16 * 72 / 96 = 12 points. A height of
// 0 means the default, and a tiny one still gives 1.
int PointSize(const LOGFONT& font) {
    return font.lfHeight == 0 ? kDefaultPoints
                              : std::max(MulDiv(std::abs(font.lfHeight), kPointsPerInch, kPixelsPerInch), 1);
}

// The limit is halfway, at 550: a weight of 600 shows as bold, while 500 and an unset 0 show as
// regular.
bool IsBold(const LOGFONT& font) {
    return font.lfWeight > (FW_NORMAL + FW_BOLD) / 2;
}

}  // namespace

CFontDialog::CFontDialog(int templateId, const LOGFONT& initial, CWnd* parent)
    : CDialog(templateId, parent), m_font(initial) {
    MapMessages(this, {
                          {SelChanged(IDC_FONT_FACE), &CFontDialog::OnFaceChosen},
                          {SelChanged(IDC_FONT_STYLE), &CFontDialog::OnStyleChosen},
                          {SelChanged(IDC_FONT_SIZE), &CFontDialog::OnSizeChosen},
                          {Clicked(IDC_FONT_STRIKEOUT), &CFontDialog::OnEffectChosen},
                          {Clicked(IDC_FONT_UNDERLINE), &CFontDialog::OnEffectChosen},
                      });
}

void CFontDialog::OnInitDialog() {
    FillFaces();
    FillStyles();
    FillSizes();
    CheckDlgButton(IDC_FONT_STRIKEOUT, m_font.lfStrikeOut != 0);
    CheckDlgButton(IDC_FONT_UNDERLINE, m_font.lfUnderline != 0);
    GetDlgItem(IDC_FONT_SAMPLE).ShowWindow();
    ShowSample();
}

void CFontDialog::FillFaces() {
    // The set sorts the faces and drops duplicates, so the current face can be added without
    // checking whether it is installed.
    std::set<std::string, std::less<>> faces;
    for (const QString& family : QFontDatabase::families()) {
        std::string face = qt::FromQt(family);
        // A name must leave room for the final zero in `lfFaceName`, so 31 bytes is the longest.
        if (face.size() < sizeof m_font.lfFaceName) faces.insert(std::move(face));
    }
    const std::string_view current = FieldText(m_font.lfFaceName);
    if (!current.empty()) faces.emplace(current);

    auto& list = Control<CItemList>(IDC_FONT_FACE);
    for (const std::string& face : faces) list.AddString(face);
    list.SelectString(current);
}

void CFontDialog::FillStyles() {
    auto& list = Control<CItemList>(IDC_FONT_STYLE);
    // The order must match the style sums: 0 Regular, 1 Italic, 2 Bold, 3 Bold Italic.
    for (const char* style : {"Regular", "Italic", "Bold", "Bold Italic"}) list.AddString(style);
    list.SetCurSel((m_font.lfItalic ? kItalicStyle : 0) + (IsBold(m_font) ? kBoldStyle : 0));
}

void CFontDialog::FillSizes() {
    auto& list = Control<CItemList>(IDC_FONT_SIZE);
    // The current size joins the usual ones in its place: 13 lands between 12 and 14, and 12 is
    // not repeated.
    for (const int points : std::set{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72, PointSize(m_font)}) {
        list.AddString(std::to_string(points));
    }
    list.SelectString(std::to_string(PointSize(m_font)));
}

void CFontDialog::OnFaceChosen() {
    const std::string face = GetDlgItemText(IDC_FONT_FACE);
    if (!face.empty()) StoreFieldTextCut(m_font.lfFaceName, face);
    ShowSample();
}

void CFontDialog::OnStyleChosen() {
    const int style = Control<CItemList>(IDC_FONT_STYLE).GetCurSel();
    if (style == CItemList::kNoSelection) return;
    m_font.lfItalic = (style & kItalicStyle) != 0;
    // The exact weight is replaced only here, so a given 600 stays 600 until a style is chosen.
    m_font.lfWeight = (style & kBoldStyle) != 0 ? FW_BOLD : FW_NORMAL;
    ShowSample();
}

void CFontDialog::OnSizeChosen() {
    const auto points = GetDlgItemInt(IDC_FONT_SIZE);
    if (!points) return;
    // Negative asks for the height of the characters: 12 points become -16, which `PointSize`
    // turns back into 12. Very large sizes stop at the limit of the 16-bit field.
    m_font.lfHeight = Saturate<int16_t>(-MulDiv(*points, kPixelsPerInch, kPointsPerInch));
    // A width set for the old height would distort the new size; 0 lets it follow the height.
    m_font.lfWidth = 0;
    ShowSample();
}

void CFontDialog::OnEffectChosen() {
    m_font.lfStrikeOut = IsDlgButtonChecked(IDC_FONT_STRIKEOUT);
    m_font.lfUnderline = IsDlgButtonChecked(IDC_FONT_UNDERLINE);
    ShowSample();
}

void CFontDialog::ShowSample() {
    constexpr int kLargestSample = 200;
    QFont font(qt::ToQt(FieldText(m_font.lfFaceName)));
    // Only the sample is capped, at 200 pixels or 150 points; `m_font` keeps the full size.
    font.setPixelSize(std::min(MulDiv(PointSize(m_font), kPixelsPerInch, kPointsPerInch), kLargestSample));
    font.setBold(IsBold(m_font));
    font.setItalic(m_font.lfItalic != 0);
    font.setUnderline(m_font.lfUnderline != 0);
    font.setStrikeOut(m_font.lfStrikeOut != 0);
    GetDlgItem(IDC_FONT_SAMPLE).GetPeer().Widget().setFont(font);
}

}  // namespace lumox
