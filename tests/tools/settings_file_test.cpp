#include "tools/settings/settings_file.h"

#include <limits>

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"
#include "tests/tools/settings_fixtures.h"

namespace lumox::test {
namespace {

using namespace tools;

std::string FileOf(const EditedSettings& settings) {
    const auto bytes = EncodeSettings(settings);
    return {bytes.begin(), bytes.end()};
}

std::optional<EditedSettings> Decode(const std::string& file, const EditedSettings& before = {}) {
    return DecodeSettings(std::vector<uint8_t>(file.begin(), file.end()), before);
}

std::string Line(std::string text, size_t width) {
    text.resize(width, ' ');
    return text + "\r\n";
}

TEST(SettingsFileTest, EveryFieldLiesAtItsOffset) {
    const struct {
        size_t offset;
        std::string label;
        std::string value;
        size_t width = 8;
    } entries[] = {
        {0, "[Description]", "For the\r\nshow reel", 256},
        {324, "VFramesPerSec", "25.000", 32},
        {424, "[Video]"},
        {490, "Recompress", "1"},
        {566, "m_nPlayback", "0"},
        {642, "VbNoEffect", "1"},
        {718, "VbStdAA", "1"},
        {794, "VbUseHighRes", "9"},
        {870, "VResWidth", "320"},
        {946, "VResHeight", "200"},
        {1022, "VbRatio", "0"},
        {1098, "VCompressionType", "1129730893", 16},
        {1182, "VBitsPerPixel", "16"},
        {1258, "VQuality", "60"},
        {1334, "VDataRate", "450"},
        {1410, "VKeyFrame", "12"},
        {1486, "VInterleave", "3"},
        {1562, "VbCD", "7"},
        {1638, "[Audio]"},
        {1704, "ABitsPerSample", "8"},
        {1780, "ASamplePerSec", "22050", 16},
        {1864, "AChannels", "2"},
        {1940, "[Image]"},
        {2006, "IResWidth", "640"},
        {2082, "IResHeight", "480"},
        {2158, "IbRatio", "1"},
        {2234, "IFileType", "3"},
        {2310, "IBitsPerPixel", "24"},
        {2386, "IJpegQuality", "85"},
        {2462, "ICompression", "1"},
        {2538, "IFieldSequence", "4"},
        {2614, "[Animation]"},
        {2680, "FResWidth", "400"},
        {2756, "FResHeight", "300"},
        {2832, "AbRatio", "1"},
    };
    const std::string file = FileOf({SampleSettings()});
    ASSERT_EQ(file.size(), 2939U);
    for (const auto& entry : entries) {
        const std::string lines =
            Line(entry.label, 64) + (entry.value.empty() ? "" : Line(entry.value + '\0', entry.width));
        EXPECT_EQ(file.substr(entry.offset, lines.size()), lines);
    }
    EXPECT_EQ(file.substr(2908), "New Info1\r\n" + Line({'2', '\0'}, 8) + Line({'1', '\0'}, 8));
}

TEST(SettingsFileTest, ExtremeValuesKeepTheLayoutAndSurvive) {
    EditedSettings settings{SampleSettings(), 1};
    settings.VDataRate = -1;
    settings.VQuality = INT16_MIN;
    settings.VResWidth = UINT16_MAX;
    settings.VCompressionType = UINT32_MAX;
    settings.VFramesPerSec = 29.97F;
    std::fill_n(settings.Description, 255, 'x');
    const auto loaded = Decode(FileOf(settings), {{.OutputKind = RenderKind::Movie, .VbCDCopy = 7}});
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameSettings(*loaded, settings));
    EXPECT_EQ(loaded->defaultPlayback, 1);

    settings.VFramesPerSec = std::numeric_limits<float>::lowest();
    EXPECT_EQ(FileOf(settings).size(), 2939U);
}

TEST(SettingsFileTest, WhatAnOldOrShortFileLacksStaysAsItWas) {
    const std::string file = FileOf({SampleSettings()});
    EditedSettings before{{.Recompress = 5, .VResHeight = 77, .VFieldHandling = 3, .AbEnableAudio = 6}, 1};

    const std::string oldFile = file.substr(0, 490) + file.substr(642, 2908 - 642);
    ASSERT_EQ(oldFile.size(), 2756U);
    for (const std::string& bytes : {oldFile, oldFile + "Other Info\r\n" + std::string(40, '1')}) {
        const auto old = Decode(bytes, before);
        ASSERT_TRUE(old);
        EXPECT_THAT((std::array{old->Recompress, old->defaultPlayback, old->VFieldHandling, old->AbEnableAudio}),
                    testing::ElementsAre(5, 1, 3, 6));
        EXPECT_EQ(old->VResHeight, 200);
        EXPECT_EQ(old->AbRatio, 1);
    }

    const auto cutShort = Decode(file.substr(0, 1012 + 2), before);  // in the middle of the height
    ASSERT_TRUE(cutShort);
    EXPECT_EQ(cutShort->VResWidth, 320);
    EXPECT_EQ(cutShort->VResHeight, 77);
}

TEST(SettingsFileTest, ForeignAndMissingFilesChangeNothing) {
    const TempFolder folder;
    const std::string foreign = FileOf({}).replace(0, 13, "[Preferences]");
    for (const std::string& path :
         {folder.Write("a.ost", foreign), folder.Write("b.ost", ""), folder.Path("none.ost")}) {
        EditedSettings settings{SampleSettings()};
        EXPECT_FALSE(ReadSettingsFile(path, settings)) << path;
        EXPECT_TRUE(SameSettings(settings, SampleSettings()));
    }
}

}  // namespace
}  // namespace lumox::test
