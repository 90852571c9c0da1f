/*
 * Checks which formats a compressor is found to offer, and which compressors are listed with which
 * defaults. Fake compressors with chosen traits stand in for installed ones, handed directly to
 * the probe or installed through a CompressorOverride while the list is made.
 */
#include "tools/settings/compressor_table.h"

#include <gmock/gmock.h>

#include "tests/tools/settings_fixtures.h"

namespace lumox::test {
namespace {

using namespace tools;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

// The limits are tested from both sides. A smallest width of 752 still passes and 753 does not;
// 1024 private bytes cost only the palette formats, and 1025 cost the rest as well.
TEST(CompressorTableTest, ProbeFindsTheFormatsOnOffer) {
    const struct {
        const char* name;
        FakeTraits traits;
        std::vector<int16_t> formats;
    } cases[] = {
        {"both", {.depth = 16, .takesPalette = true}, {80, 81, 82, 83, 84, 16}},
        {"only the largest size", {.smallestWidth = 752}, {24}},
        {"no size", {.smallestWidth = 753}, {}},
        {"a low depth leaves the palette modes alone", {.depth = 8, .takesPalette = true}, {80, 81, 82, 83, 84}},
        {"too deep", {.depth = 32}, {}},
        {"no room for the palette", {.takesPalette = true, .privateBytes = 1024}, {24}},
        {"no room at all", {.privateBytes = 1025}, {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ProbeCompressorFormats(FakeCompressor(each.traits)), each.formats) << each.name;
}

TEST(CompressorTableTest, ListsTheUsableCompressorsWithTheirDefaults) {
    // "iv31" and "iv32" differ only in their code, yet only the second is listed. Codes are
    // case-sensitive, so "msvc" and "MSVC" are two entries.
    const CompressorOverride installed(Fakes({{FourCC("iv31")},
                                              {FourCC("msvc")},
                                              {.handler = FourCC("dead"), .depth = 0},
                                              {FourCC("MSVC")},
                                              {FourCC("iv32")}}));
    EXPECT_THAT(EnumerateCompressors(),
                ElementsAre(FieldsAre(0, "No Compression", 1, 100, ElementsAre(80, 81, 82, 83, 84, 24)),
                            FieldsAre(FourCC("msvc"), "msvc", 4, 70, _), FieldsAre(FourCC("MSVC"), "MSVC", 4, 70, _),
                            FieldsAre(FourCC("iv32"), "iv32", 30, 70, _)));

    // Of 25 usable compressors, the list stops at 20 entries.
    const CompressorOverride tooMany(Fakes(std::vector<FakeTraits>(25, {FourCC("many")})));
    EXPECT_EQ(EnumerateCompressors().size(), 20U);
}

}  // namespace
}  // namespace lumox::test
