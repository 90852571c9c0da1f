/*
 * Packs a title's text and font into a keyframe's attachments and unpacks them again. The text
 * runs on from one colour table to the next, and the font's numbers and face name go elsewhere.
 * Loading and storing walk the same lists in the same order, so they must change together.
 */
#include "effects/dialogs/title_record.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"

namespace lumox::fx {
namespace {

// In the order of their words.
constexpr std::array kWideFontFields = {&LOGFONT::lfHeight, &LOGFONT::lfWidth, &LOGFONT::lfEscapement,
                                        &LOGFONT::lfOrientation, &LOGFONT::lfWeight};
// These follow the wide fields, in words 5 to 12. Reordering either list would misread the fonts
// already stored.
constexpr std::array kByteFontFields = {&LOGFONT::lfItalic,  &LOGFONT::lfUnderline,     &LOGFONT::lfStrikeOut,
                                        &LOGFONT::lfCharSet, &LOGFONT::lfOutPrecision,  &LOGFONT::lfClipPrecision,
                                        &LOGFONT::lfQuality, &LOGFONT::lfPitchAndFamily};

}  // namespace

std::string FitTitleText(std::string_view text) {
    std::string_view fitted = CutText(FieldText(text), kMaxTitleBytes);
    // If the CR is the last byte that fits and its LF is not, the CR goes too, so no half line
    // break is left.
    if (fitted.ends_with('\r') && text.substr(fitted.size()).starts_with('\n')) fitted.remove_suffix(1);
    return std::string(fitted);
}

std::string LoadTitleText(const KeyframeRecord& key) {
    std::string bytes;
    for (const auto slot : kColorTableSlots) {
        const Table256& table = *(key.colorTables->*slot);
        bytes.append(table.begin(), table.end());
    }
    return FitTitleText(bytes);
}

void StoreTitleText(KeyframeRecord& key, std::string_view text) {
    // The limit is one byte less than the tables hold, which leaves room for the terminator.
    text = CutText(text, kMaxTitleBytes);
    for (const auto slot : kColorTableSlots) {
        Table256& table = *(key.colorTables->*slot);
        const std::string_view share = text.substr(0, table.size());
        // Tables beyond the end of the text are cleared as well, so nothing of a longer, earlier
        // title remains. The text must therefore not be a view into these tables.
        table.fill(0);
        std::ranges::copy(share, table.begin());
        text.remove_prefix(share.size());
    }
}

LOGFONT LoadTitleFont(const KeyframeRecord& key) {
    LOGFONT font;
    const int16_t* word = key.quadParams->words.data();
    for (const auto field : kWideFontFields) font.*field = *word++;
    for (const auto field : kByteFontFields) font.*field = static_cast<uint8_t>(*word++);
    // A name may fill its field, and then has no terminator.
    std::ranges::copy(CutText(FieldText(key.text1), sizeof font.lfFaceName), font.lfFaceName);
    return font;
}

void StoreTitleFont(KeyframeRecord& key, const LOGFONT& font) {
    int16_t* word = key.quadParams->words.data();
    // Each number is narrowed to 16 bits.
    for (const auto field : kWideFontFields) *word++ = font.*field;
    for (const auto field : kByteFontFields) *word++ = font.*field;
    StoreFieldTextCut(key.text1, FieldText(font.lfFaceName));
}

}  // namespace lumox::fx
