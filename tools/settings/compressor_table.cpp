/*
 * Builds the list of compressors and their colour formats by asking each candidate what it would
 * make of test frames. EnumerateCompressors starts with the uncompressed entry and adds the
 * compressors for which ProbeCompressorFormats finds a format. Probing and AcceptsFormat put the
 * same two questions, one about 8-bit frames with a palette and one about 24-bit frames. Apart
 * from that, FieldHandlingRule looks up a compressor's field handling in the profile.
 */
#include "tools/settings/compressor_table.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/base/byte_reader.h"
#include "platform/base/numeric.h"
#include "platform/base/profile.h"
#include "platform/base/text.h"
#include "tools/output_settings.h"

namespace lumox::tools {
namespace {

constexpr size_t kMaxEntries = 20;
constexpr uint32_t kNeverListed = FourCC("iv31");
constexpr int16_t kStandardKeyFrame = 4;

constexpr std::array<Size, 4> kProbeSizes{{{160, 120}, {320, 240}, {640, 480}, {752, 480}}};
// A header and 256 colours: all the room that a stream's format gets.
constexpr size_t kFullFormatBytes = 1064;
// The depths that are offered by their number. 8 bits and fewer need one of the palette modes.
constexpr int kLowestDepth = 9;
constexpr int kHighestDepth = 27;

constexpr std::array kPaletteFormats = {kPalette332, kPalette666, kPalette676, kPaletteOptimum, kPaletteFromFile};
constexpr std::array kPaletteNames = {"8 Bits, 3-3-2 Bits", "8 Bits, 6-6-6 Levels", "8 Bits, 6-7-6 Levels",
                                      "8 Bits, Common Optimum", "8 Bits, User Select Palette"};

bool IsPaletteFormat(int16_t format) {
    // The range test, and the index in ColorFormatName, need the palette constants to be
    // consecutive and in the same order as kPaletteNames.
    return format >= kPaletteFormats.front() && format <= kPaletteFormats.back();
}

bool AcceptsPalette(const VideoCompressor& compressor, Size size) {
    VideoFormat input{MakeDibHeader(size, 8)};
    input.header.biClrUsed = input.header.biClrImportant = 256;
    for (unsigned level = 0; level < input.header.biClrUsed; ++level) {
        const auto grey = static_cast<uint8_t>(level);
        input.palette.push_back({grey, grey, grey});
    }
    const auto output = compressor.OutputFormat(input);
    // A header of 40 bytes and 256 colours of 4 bytes make 1064, so only an answer with a full
    // palette counts. A shorter colour table or additional data is taken as a refusal.
    return output && output->ByteCount() == kFullFormatBytes && output->header.biBitCount == 8;
}

// The depth of what it makes of 24-bit frames.
std::optional<int> TrueColorDepth(const VideoCompressor& compressor, Size size) {
    const auto output = compressor.OutputFormat({MakeDibHeader(size, 24)});
    // A format that is too long for a stream's room is treated like a refusal.
    if (!output || output->ByteCount() > kFullFormatBytes) return std::nullopt;
    return output->header.biBitCount;
}

CompressorEntry UncompressedEntry() {
    // No compressor stands behind this entry, so its formats are laid down here without probing:
    // the five palette modes and 24 bits.
    CompressorEntry entry{.handler = kNoCompression,
                          .name = "No Compression",
                          .defaultKeyFrame = 1,
                          .defaultQuality = 100,
                          .formats = {kPaletteFormats.begin(), kPaletteFormats.end()}};
    entry.formats.push_back(24);
    return entry;
}

CompressorEntry EntryFor(const CompressorInfo& info, std::vector<int16_t> formats) {
    // The standard compressor goes by two spellings of its code, and gets 4 as its key frame
    // default whatever it reports itself. For the others the reported rate is used, limited to the
    // field's range. Quality is divided by 100, so a reported 7500 becomes 75.
    const bool standard = info.handler == kStandardCompressor || info.handler == FourCC("msvc");
    return {.handler = info.handler,
            .name = info.description,
            .defaultKeyFrame = standard ? kStandardKeyFrame : Saturate<int16_t>(info.defaultKeyFrameRate),
            .defaultQuality = Saturate<int16_t>(info.defaultQuality / 100),
            .formats = std::move(formats)};
}

}  // namespace

std::vector<CompressorEntry> EnumerateCompressors() {
    std::vector<CompressorEntry> table{UncompressedEntry()};
    for (const auto& compressor : InstalledCompressors()) {
        // The limit counts the uncompressed entry too. Once it is reached, the remaining
        // compressors are not even asked.
        if (table.size() == kMaxEntries) break;
        const CompressorInfo info = compressor->Info();
        if (info.handler == kNeverListed) continue;
        auto formats = ProbeCompressorFormats(*compressor);
        // Leaving out a compressor without formats keeps the promise that an entry's list is never
        // empty.
        if (!formats.empty()) table.push_back(EntryFor(info, std::move(formats)));
    }
    return table;
}

std::vector<int16_t> ProbeCompressorFormats(const VideoCompressor& compressor) {
    std::vector<int16_t> formats;
    for (const Size size : kProbeSizes) {
        // The list is still empty here, since the loop ends at the first size that yields
        // anything. So nothing is lost by assigning, and the palette modes come before the depth.
        if (AcceptsPalette(compressor, size)) formats.assign(kPaletteFormats.begin(), kPaletteFormats.end());
        const int depth = TrueColorDepth(compressor, size).value_or(0);
        // A refusal has become 0 and drops out here, as does an answer of 8 bits, which is left to
        // the palette modes.
        if (depth >= kLowestDepth && depth <= kHighestDepth) formats.push_back(static_cast<int16_t>(depth));
        if (!formats.empty()) break;
    }
    return formats;
}

bool AcceptsFormat(const VideoCompressor& compressor, Size frameSize, int16_t format) {
    // Outside the palette modes the number itself plays no part: the answer is whether the
    // compressor takes 24-bit frames of this size.
    return IsPaletteFormat(format) ? AcceptsPalette(compressor, frameSize)
                                   : TrueColorDepth(compressor, frameSize).has_value();
}

std::string ColorFormatName(int16_t format) {
    return IsPaletteFormat(format) ? kPaletteNames[format - kPaletteFormats.front()] : Format("%d Bits", format);
}

// A rule reads like "ENTRY3=MJPG,2;": the code, any character, the field handling, and at least one character more.
int FieldHandlingRule(uint32_t handler) {
    constexpr int kRuleCount = 20;
    for (int number = 0; number < kRuleCount; ++number) {
        const std::string rule = ReadProfileString("AVI Field Info", Format("ENTRY%d", number)).value_or("");
        ByteReader reader({reinterpret_cast<const uint8_t*>(rule.data()), rule.size()});
        const uint32_t code = reader.U32();
        reader.Skip(1);
        const int digit = reader.U8();
        // For "MJPG,2;" the semicolon is still unread here, so the rule counts and gives 2;
        // "MJPG,2" would be passed over. The first matching entry wins, and a gap in the numbering
        // does not end the search.
        if (!reader.AtEnd() && code == handler) return digit - '0';
    }
    return 0;
}

}  // namespace lumox::tools
