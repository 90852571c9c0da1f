// The font dialog, on a template of the module that uses it.
#pragma once

#include <cstdint>

#include "platform/ui/dialog.h"

namespace lumox {

inline constexpr int16_t FW_NORMAL = 400;
inline constexpr int16_t FW_BOLD = 700;

struct LOGFONT {
    int16_t lfHeight = 0;  // pixels at 96 an inch; negative for the height of the characters rather than of the line
    int16_t lfWidth = 0;
    int16_t lfEscapement = 0;
    int16_t lfOrientation = 0;
    int16_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};
static_assert(sizeof(LOGFONT) == 50);

// What the template must hold: three lists (list boxes or combo boxes), two check boxes, and a label for the sample.
enum : int {
    IDC_FONT_STRIKEOUT = 1040,
    IDC_FONT_UNDERLINE = 1041,
    IDC_FONT_SAMPLE = 1092,
    IDC_FONT_FACE = 1136,
    IDC_FONT_STYLE = 1137,
    IDC_FONT_SIZE = 1138,
};

class CFontDialog : public CDialog {
public:
    CFontDialog(int templateId, const LOGFONT& initial, CWnd* parent = nullptr);

    // What the user did not touch is as it was given, even a face that is not installed here.
    const LOGFONT& GetCurrentFont() const { return m_font; }

protected:
    void OnInitDialog() override;

private:
    void FillFaces();
    void FillStyles();
    void FillSizes();
    void OnFaceChosen();
    void OnStyleChosen();
    void OnSizeChosen();
    void OnEffectChosen();
    void ShowSample();

    LOGFONT m_font;
};

}  // namespace lumox
