/*
 * Writes the dialog's settings as lines of fixed width and reads them back. Both directions walk
 * kLayout from top to bottom: a label line, then the value line of the entry if it has one. Each
 * kind of value knows its width and how to print and scan its setting, and std::visit picks the
 * right one. Reading starts from settings that the caller supplies, so whatever the file lacks
 * keeps its earlier value.
 */
#include "tools/settings/settings_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/base/file.h"
#include "platform/base/text.h"
#include "tools/settings/image_types.h"

namespace lumox::tools {
namespace {

using Settings = EditedSettings;

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kLabelWidth = 64;

// Like atoi and atof: the number that the text starts with, or 0.
template <class Number>
Number LeadingNumber(std::string_view text) {
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    // It leaves the value at 0 when no number is found or the number is out of range.
    text = TrimBlanks(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The kinds of value. Each has the width of its field, and turns its setting into text and back.

template <class Stored, size_t Width, class Member>
struct IntegerValue {
    static constexpr size_t kWidth = Width;
    Member Settings::*member;

    // Stored decides how the number looks in the file, Member what the setting holds. An Extent of
    // 40000 is printed as -25536, and Scan's conversion back to uint16_t makes it 40000 again.
    std::string Print(const Settings& settings) const { return std::to_string(static_cast<Stored>(settings.*member)); }
    void Scan(std::string_view text, Settings& settings) const {
        settings.*member = static_cast<Member>(LeadingNumber<int64_t>(text));
    }
};
using Int = IntegerValue<int16_t, 8, int16_t>;
using Extent = IntegerValue<int16_t, 8, uint16_t>;
using Long = IntegerValue<uint32_t, 16, uint32_t>;

struct DescriptionText {
    static constexpr size_t kWidth = sizeof(Settings::Description);

    static std::string Print(const Settings& settings) {
        // One character is held back for the terminator that WriteValue adds.
        return std::string(CutText(FieldText(settings.Description), kWidth - 1));
    }
    static void Scan(std::string_view text, Settings& settings) { StoreFieldTextCut(settings.Description, text); }
};

struct FrameRate {
    static constexpr size_t kWidth = 32;

    // The limits keep the text within its 32 characters: a sign, 26 digits, the point, 3 decimals
    // and the terminator fill it exactly at -1e25. NaN is caught beforehand, because clamping
    // cannot bring it into range.
    static double FitToField(double rate) { return std::isnan(rate) ? 0 : std::clamp(rate, -1e25, 1e25); }
    static std::string Print(const Settings& settings) { return Format("%.3f", FitToField(settings.VFramesPerSec)); }
    static void Scan(std::string_view text, Settings& settings) {
        settings.VFramesPerSec = static_cast<float>(FitToField(LeadingNumber<double>(text)));
    }
};

struct ImageTypePosition {
    static constexpr size_t kWidth = Int::kWidth;

    static std::string Print(const Settings& settings) {
        return std::to_string(PositionOfImageType(settings.IFileType));
    }
    static void Scan(std::string_view text, Settings& settings) {
        // The file holds the place in the list, so 4 stands for JPG, and a number outside the list
        // gives BMP. Reordering kImageTypes would change the meaning of stored files.
        settings.IFileType = ImageTypeAt(LeadingNumber<int>(text)).code;
    }
};

using Value = std::variant<Int, Extent, Long, DescriptionText, FrameRate, ImageTypePosition>;

// What the reader makes of an entry's label.
enum class LabelRule {
    Unchecked,
    Signature,  // without it, this is not a settings file
    Optional,   // older files lack the entry
    Trailer,    // older files end before it; it has no padding
    NoLabel,
};

struct Entry {
    std::string_view label;
    std::optional<Value> value;
    LabelRule rule = LabelRule::Unchecked;

    // The trailer's label is written without padding, so its line is as long as the text "New
    // Info1" and the line end.
    size_t LabelWidth() const { return rule == LabelRule::Trailer ? label.size() : kLabelWidth; }
};

// The order and the widths here are the file format itself. Entries without a value are section
// headings. Unchecked labels are passed over whatever they say, so a new entry in the middle needs
// the Optional rule, or older files would be read out of step from there on.
constexpr Entry kLayout[] = {
    {"[Description]", DescriptionText{}, LabelRule::Signature},
    {"VFramesPerSec", FrameRate{}},
    {"[Video]"},
    {"Recompress", Int{&Settings::Recompress}, LabelRule::Optional},
    {"m_nPlayback", Int{&Settings::defaultPlayback}, LabelRule::Optional},
    {"VbNoEffect", Int{&Settings::VbNoEffect}},
    {"VbStdAA", Int{&Settings::VbStdAA}},
    {"VbUseHighRes", Int{&Settings::VbUseHighRes}},
    {"VResWidth", Extent{&Settings::VResWidth}},
    {"VResHeight", Extent{&Settings::VResHeight}},
    {"VbRatio", Int{&Settings::VbRatio}},
    {"VCompressionType", Long{&Settings::VCompressionType}},
    {"VBitsPerPixel", Int{&Settings::VBitsPerPixel}},
    {"VQuality", Int{&Settings::VQuality}},
    {"VDataRate", Int{&Settings::VDataRate}},
    {"VKeyFrame", Int{&Settings::VKeyFrame}},
    {"VInterleave", Int{&Settings::VInterleave}},
    {"VbCD", Int{&Settings::VbCD}},
    {"[Audio]"},
    {"ABitsPerSample", Int{&Settings::ABitsPerSample}},
    {"ASamplePerSec", Long{&Settings::ASamplePerSec}},
    {"AChannels", Int{&Settings::AChannels}},
    {"[Image]"},
    {"IResWidth", Extent{&Settings::IResWidth}},
    {"IResHeight", Extent{&Settings::IResHeight}},
    {"IbRatio", Int{&Settings::IbRatio}},
    {"IFileType", ImageTypePosition{}},
    {"IBitsPerPixel", Int{&Settings::IBitsPerPixel}},
    {"IJpegQuality", Int{&Settings::IJpegQuality}},
    {"ICompression", Int{&Settings::ICompression}},
    {"IFieldSequence", Int{&Settings::IFieldSequence}},
    {"[Animation]"},
    {"FResWidth", Extent{&Settings::FResWidth}},
    {"FResHeight", Extent{&Settings::FResHeight}},
    {"AbRatio", Int{&Settings::AbRatio}},
    {"New Info1", Int{&Settings::VFieldHandling}, LabelRule::Trailer},
    {"", Int{&Settings::AbEnableAudio}, LabelRule::NoLabel},
};

void WriteLine(ByteWriter& writer, std::string_view text, size_t width) {
    writer.Text(text);
    // The text must not be longer than the width: the difference is unsigned and would wrap round
    // to a huge count.
    writer.Fill(width - text.size(), ' ');
    writer.Text(kLineEnd);
}

// Up to its terminator. Nothing when the file ends before the field does.
std::optional<std::string_view> ReadLine(ByteReader& reader, size_t width) {
    const std::string_view field = reader.Text(width);
    if (!reader.Ok()) return std::nullopt;
    // The line end is skipped without a look, and only after the field has been secured, so a last
    // field that lacks it still counts.
    reader.Skip(kLineEnd.size());
    return FieldText(field);
}

// Passes the entry's label, unless the file has something else in its place.
bool ReadLabel(ByteReader& reader, const Entry& entry) {
    if (entry.rule == LabelRule::NoLabel) return true;
    // The label is read with a copy of the reader. On a mismatch the original stays in front of
    // the line, and the next entry can try it: where "Recompress" and "m_nPlayback" are both
    // absent, "VbNoEffect" is read from that same place.
    ByteReader ahead = reader;
    const std::string_view label = ReadLine(ahead, entry.LabelWidth()).value_or("");
    // The label may stand anywhere in the field, so the padding after it does not matter.
    if (entry.rule != LabelRule::Unchecked && label.find(entry.label) == std::string_view::npos) return false;
    reader = ahead;
    return true;
}

void ReadValue(ByteReader& reader, const Value& value, Settings& settings) {
    std::visit(
        [&](const auto& kind) {
            // A field that the file is too short for leaves its setting as it was.
            if (const auto text = ReadLine(reader, kind.kWidth)) kind.Scan(*text, settings);
        },
        value);
}

void WriteValue(ByteWriter& writer, const Value& value, const Settings& settings) {
    // The terminator goes in before the padding, and ReadLine stops at it. A key frame value of 4
    // becomes the digit, the terminator and six blanks, then the line end.
    std::visit([&](const auto& kind) { WriteLine(writer, kind.Print(settings) + '\0', kind.kWidth); }, value);
}

}  // namespace

std::vector<uint8_t> EncodeSettings(const EditedSettings& settings) {
    ByteWriter writer;
    for (const Entry& entry : kLayout) {
        if (entry.rule != LabelRule::NoLabel) WriteLine(writer, entry.label, entry.LabelWidth());
        if (entry.value) WriteValue(writer, *entry.value, settings);
    }
    return std::move(writer).Take();
}

std::optional<EditedSettings> DecodeSettings(std::span<const uint8_t> bytes, EditedSettings settings) {
    ByteReader reader(bytes);
    for (const Entry& entry : kLayout) {
        if (ReadLabel(reader, entry)) {
            if (entry.value) ReadValue(reader, *entry.value, settings);
        } else if (entry.rule == LabelRule::Signature) {
            // Without the signature nothing is decoded, and the caller can tell a foreign file
            // from one that is merely old.
            return std::nullopt;
        } else if (entry.rule == LabelRule::Trailer) {
            // Reading has to stop here, because the entry after the trailer has no label to check
            // and would take its value from whatever comes next.
            break;
        }
    }
    return settings;
}

bool WriteSettingsFile(std::string_view path, const EditedSettings& settings) {
    return ReplaceFile(path, EncodeSettings(settings));
}

bool ReadSettingsFile(std::string_view path, EditedSettings& settings) {
    const auto file = InputFile::Open(path);
    if (!file) return false;
    std::array<uint8_t, kSettingsFileBytes> bytes{};
    // Only the bytes that were read go to the decoder, so the unfilled rest of the buffer is not
    // mistaken for fields.
    const auto loaded = DecodeSettings(std::span(bytes).first(file->ReadAt(0, bytes)), settings);
    // The caller's settings are replaced as a whole or, when the file is refused, not touched.
    if (loaded) settings = *loaded;
    return loaded.has_value();
}

}  // namespace lumox::tools
