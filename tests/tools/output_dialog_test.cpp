/*
 * Tests the output settings dialog from opening to the record it leaves behind, including size
 * limits, compressors, palette files and settings files. The usual path is to preset m_settings,
 * act on the controls inside Accept, and compare the record once OK has closed the dialog. Message
 * boxes and file dialogs are announced before the action that raises them, because they come up
 * while that action is still running and need their answer then.
 */
#include <cstdlib>
#include <filesystem>

#include "platform/base/text.h"
#include "platform/ui/file_dialog.h"
#include "tests/tools/output_dialog_fixture.h"
#include "tools/settings/settings_file.h"

namespace lumox::test {
namespace {

using namespace tools;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// The dialog has to stay open after the message, so that the script can correct the value and go
// on.
void ExpectRefusal(DialogDriver& dialog, const std::string& message) {
    ExpectMessage(message);
    dialog.Click(IDOK);
    EXPECT_TRUE(dialog.IsOpen());
}

void UseFile(DialogDriver& dialog, int buttonId, const std::string& path) {
    ExpectFileDialog(path);
    dialog.Click(buttonId);
}

TEST_F(OutputDialogTest, UntouchedSettingsComeBackAndCancelWritesNothing) {
    Accept();
    EXPECT_TRUE(SameSettings(m_settings, SampleSettings()));

    EXPECT_EQ(Edit([](DialogDriver& dialog) {
                  // Gives Cancel an edit to throw away; the result word is then 0 instead of 1.
                  dialog.Enter(IDC_VIDEO_WIDTH, "160");
                  dialog.Click(IDC_OUTPUT_HELP);
                  EXPECT_THAT(dialog.HelpRequests(), ElementsAre(Pair("lumox.hlp>secwin", 510)));
                  dialog.Click(IDCANCEL);
              }),
              0);
    EXPECT_TRUE(SameSettings(m_settings, SampleSettings()));
}

TEST_F(OutputDialogTest, UnknownToolOrMissingRecordOpensNothing) {
    for (const ToolCode tool : {ToolCode{0}, ToolCode::OutputSettings}) {
        // Starts at 1, so the 0 has to be written by the call. ToolCode{0} stands for an unknown
        // tool; OutputSettings is a known one, but its record is null.
        int16_t result = 1;
        DriveWithoutDialog([&] { INITOPTPANEL(nullptr, nullptr, tool, nullptr, &result, nullptr, 0, 0, nullptr); });
        EXPECT_EQ(result, 0);
    }
}

TEST_F(OutputDialogTest, EachPageEditsItsSettings) {
    Accept([](DialogDriver& dialog) {
        // The six controls act as landmarks: just the one that is passed in may be visible. No
        // call passes the image or video field controls, so those must be hidden on all four
        // pages.
        const auto turnTo = [&](int page, int control) {
            dialog.Click(page);
            for (const int id : {IDC_VIDEO_WIDTH, IDC_CHANNELS, IDC_IMAGE_OPTION, IDC_ANIMATION_LOCK, IDC_IMAGE_FIELDS,
                                 IDC_VIDEO_FIELDS})
                EXPECT_EQ(dialog.IsVisible(id), id == control) << id;
            EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
        };
        dialog.Type(IDC_DESCRIPTION, std::string(300, 'x'));
        dialog.SelectText(IDC_FRAME_RATE, "12");
        turnTo(IDC_AUDIO_PAGE, IDC_CHANNELS);
        dialog.Click(IDC_ENABLE_AUDIO);
        dialog.SelectText(IDC_SAMPLE_SIZE, "16");
        dialog.SelectText(IDC_SAMPLE_RATE, "44100");
        dialog.SelectText(IDC_CHANNELS, "Mono, 1 Channel");
        turnTo(IDC_IMAGES_PAGE, IDC_IMAGE_OPTION);
        dialog.Enter(IDC_IMAGE_WIDTH, "800");
        dialog.SelectText(IDC_IMAGE_COLOR, "8 bits");
        turnTo(IDC_ANIMATION_PAGE, IDC_ANIMATION_LOCK);
        // Turns the lock off, so that 250 changes the height alone. The image page keeps its lock,
        // which is why the width of 800 entered there brings a height of 600 with it.
        dialog.Click(IDC_ANIMATION_LOCK);
        dialog.Enter(IDC_ANIMATION_HEIGHT, "250");
        turnTo(IDC_VIDEO_PAGE, IDC_VIDEO_WIDTH);
        dialog.Enter(IDC_VIDEO_WIDTH, "752");
        dialog.SelectText(IDC_VIDEO_COLOR, "8 Bits, 6-7-6 Levels");
        dialog.SelectText(IDC_PLAYBACK, "300 KB/Sec");
    });

    OutputSettings expected = SampleSettings();
    // Of the 300 characters typed, 255 are kept.
    std::fill_n(expected.Description, 255, 'x');
    expected.VFramesPerSec = 12;
    expected.AbEnableAudio = 0;
    expected.ABitsPerSample = 16;
    expected.ASamplePerSec = 44100;
    expected.AChannels = 1;
    expected.IResWidth = 800;
    expected.IResHeight = 600;
    expected.IBitsPerPixel = 8;
    expected.AbRatio = 0;
    expected.FResHeight = 250;
    expected.VResWidth = 752;
    // Palette choices are stored as codes in the depth field: 82 for this item, 84 for the user's
    // own palette.
    expected.VBitsPerPixel = 82;
    expected.VDataRate = 300;
    EXPECT_TRUE(SameSettings(m_settings, expected));
}

TEST_F(OutputDialogTest, KindOfOutputSetsTheTitleAndWhatApplies) {
    const struct {
        RenderKind kind;
        const char* title;
        bool audioAndDisk;
        bool subPixel;
    } cases[] = {{RenderKind::Preview, "Preview Output Setting", true, false},
                 {RenderKind::Movie, "Movie Output Setting", true, true},
                 {RenderKind::Conversion, "Conversion Output Setting", false, false},
                 {RenderKind::MorphWarp, "Morph/Warp Output Setting", false, false},
                 {RenderKind{9}, "Output Settings", false, false}};
    for (const auto& each : cases) {
        // Accept clears the switches that do not apply to a kind, so every case needs a fresh
        // sample. Without it, the Movie case would start with the sub-pixel switch that Preview
        // has just cleared.
        m_settings = SampleSettings();
        m_settings.OutputKind = each.kind;
        Accept([&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Caption(), each.title);
            EXPECT_EQ(dialog.IsVisible(IDC_AUDIO_PAGE), each.audioAndDisk);
        });
        EXPECT_EQ(m_settings.VbNoEffect, each.audioAndDisk) << each.title;
        EXPECT_EQ(m_settings.VbStdAA, each.subPixel) << each.title;
    }
}

TEST_F(OutputDialogTest, ValuesThatNoListOffers) {
    // The frame rate and the data rate must survive as they are. The other values are replaced on
    // OK: both field settings by 0, file type 1 by BMP, 48000 by 44100, and 24 bits by 80.
    m_settings.VFramesPerSec = 29.97F;
    m_settings.VDataRate = -1;
    m_settings.VBitsPerPixel = 24;
    m_settings.VFieldHandling = 5;
    m_settings.IFieldSequence = -3;
    m_settings.IFileType = ImageFileType{1};
    m_settings.ASamplePerSec = 48000;
    Accept([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Selection(IDC_FRAME_RATE), -1);
        EXPECT_EQ(dialog.Text(IDC_PLAYBACK), "Default");
    });
    EXPECT_EQ(+m_settings.VFramesPerSec, 29.97F);
    EXPECT_EQ(m_settings.VDataRate, -1);
    EXPECT_EQ(m_settings.VBitsPerPixel, 80);
    EXPECT_EQ(m_settings.VFieldHandling, 0);
    EXPECT_EQ(m_settings.IFieldSequence, 0);
    EXPECT_EQ(m_settings.IFileType, ImageFileType::Bmp);
    EXPECT_EQ(m_settings.ASamplePerSec, 44100U);
}

TEST_F(OutputDialogTest, LockedSidesFollowEachOther) {
    Accept([](DialogDriver& dialog) {
        const auto size = [&] { return dialog.Text(IDC_VIDEO_WIDTH) + "x" + dialog.Text(IDC_VIDEO_HEIGHT); };
        dialog.Click(IDC_VIDEO_LOCK);
        EXPECT_EQ(size(), "320x240");
        // The width becomes 100 * 320 / 240, cut to 133. Leaving the field works the height out
        // again from that width: 133 * 240 / 320 is 99.75, cut to 99.
        dialog.Type(IDC_VIDEO_HEIGHT, "100");
        EXPECT_EQ(size(), "133x100");
        dialog.PressKey(VK_TAB);
        EXPECT_EQ(size(), "133x99");
        dialog.Enter(IDC_VIDEO_WIDTH, "322");  // 241 high, which would give back 321
        EXPECT_EQ(size(), "322x241");
        // An emptied field gets its last value back when it is left.
        dialog.Type(IDC_VIDEO_WIDTH, "");
        dialog.PressKey(VK_TAB);
        EXPECT_EQ(size(), "322x241");
    });
    EXPECT_EQ((Size{m_settings.VResWidth, m_settings.VResHeight}), (Size{322, 241}));
    EXPECT_EQ(m_settings.VbRatio, 1);
}

TEST_F(OutputDialogTest, SizesOutOfRangeKeepItOpen) {
    // With these locks off, one side can be wrong without moving the other.
    m_settings.IbRatio = m_settings.AbRatio = 0;
    Accept([](DialogDriver& dialog) {
        // A number that is too small is refused on OK only, since 31 could be the start of 310;
        // one above the limit is reported while typing as well. The corrections use the limits
        // themselves, 32, 1280 and 960, which must pass, so that each refusal comes from the page
        // being tested.
        dialog.Enter(IDC_VIDEO_WIDTH, "31");
        ExpectRefusal(dialog, "Video Resolution Width should be between (32, 1280)");
        dialog.Enter(IDC_VIDEO_WIDTH, "32");

        dialog.Click(IDC_IMAGES_PAGE);
        ExpectMessage(HasSubstr("1280"));  // once while typing, and once more on OK
        dialog.Type(IDC_IMAGE_WIDTH, "1300");
        ExpectMessage(HasSubstr("1280"));
        ExpectRefusal(dialog, "Image Resolution Width should be between (32, 1280)");
        dialog.Enter(IDC_IMAGE_WIDTH, "1280");

        dialog.Click(IDC_ANIMATION_PAGE);
        dialog.Enter(IDC_ANIMATION_HEIGHT, "23");
        ExpectRefusal(dialog, "Animation Resolution Height should be between (24, 960)");
        dialog.Enter(IDC_ANIMATION_HEIGHT, "960");
    });
}

TEST_F(OutputDialogTest, ImageTypesReopenAsThemselves) {
    const struct {
        const char* name;
        int code;
        int firstDepth;
        bool hasOptions;
    } types[] = {{"BMP", 0, 8, true}, {"PCX", 2, 8, false}, {"TGA", 3, 8, false},
                 {"TIF", 4, 8, true}, {"JPG", 5, 24, true}, {"PCT", 6, 24, false}};
    // Places in the list and stored codes differ: the list has no item for code 1, so PCX stands
    // second but has code 2.
    int position = 0;
    for (const auto& type : types) {
        SCOPED_TRACE(type.name);
        const auto checkPage = [&](DialogDriver& dialog) {
            EXPECT_THAT(dialog.Text(IDC_IMAGE_TYPE), testing::StartsWith(type.name));
            EXPECT_EQ(dialog.Items(IDC_IMAGE_COLOR).size(), type.firstDepth == 8 ? 2U : 1U);
            EXPECT_EQ(dialog.IsEnabled(IDC_IMAGE_OPTION), type.hasOptions);
        };
        Accept([&](DialogDriver& dialog) {
            dialog.Click(IDC_IMAGES_PAGE);
            dialog.Select(IDC_IMAGE_TYPE, position++);
            checkPage(dialog);
        });
        // Opens again on the record just written, so the stored code has to lead back to the same
        // item.
        Accept(checkPage);
        EXPECT_EQ(m_settings.IFileType, ImageFileType(type.code));
        EXPECT_EQ(m_settings.IBitsPerPixel, type.firstDepth);
    }
}

TEST_F(OutputDialogTest, ChoosingACompressorBringsItsDefaultsAndAbilities) {
    const struct {
        const char* name;
        uint32_t handler;
        int format, quality, keyFrame, sampleBits;
        bool hasDataRates;
    } cases[] = {{"each", FourCC("each"), 24, 70, 1, 0x8008, true},
                 {"No Compression", 0, 80, 100, 1, 8, false},
                 {"pure", FourCC("pure"), 24, 70, 30, 8, false},
                 {"MSVC", FourCC("MSVC"), 80, 70, 4, 8, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto checkPage = [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.IsEnabled(IDC_PLAYBACK), each.hasDataRates);
            EXPECT_EQ(dialog.IsEnabled(IDC_COMPRESSION_OPTIONS), each.handler != 0);
        };
        Accept([&](DialogDriver& dialog) {
            dialog.SelectText(IDC_COMPRESSOR, each.name);
            checkPage(dialog);
        });
        Accept(checkPage);
        EXPECT_EQ(m_settings.VCompressionType, each.handler);
        EXPECT_EQ(m_settings.VBitsPerPixel, each.format);
        EXPECT_EQ(m_settings.VQuality, each.quality);
        EXPECT_EQ(m_settings.VKeyFrame, each.keyFrame);
        EXPECT_EQ(m_settings.VDataRate, -1);
        // The top bit marks a compressor without temporal compression: 0x8008 is 8 bits plus that
        // mark. The cast is needed for the comparison, because the signed field would read -32760.
        EXPECT_EQ(static_cast<uint16_t>(m_settings.ABitsPerSample), each.sampleBits);
    }
}

TEST_F(OutputDialogTest, CompressorMustAcceptTheFrameSize) {
    Accept([](DialogDriver& dialog) {
        // The sample is 320 wide and this compressor wants at least 640, so OK is refused until
        // the width is raised.
        dialog.SelectText(IDC_COMPRESSOR, "wide");
        EXPECT_THAT(dialog.Items(IDC_VIDEO_COLOR), ElementsAre("24 Bits"));
        ExpectRefusal(dialog, "The compressor you choose does NOT support output format !");
        dialog.Enter(IDC_VIDEO_WIDTH, "640");
    });
}

TEST_F(OutputDialogTest, ProfilePicksTheFieldHandling) {
    std::filesystem::create_directory(m_folder.Path("lumox"));
    // The compressor "each" must get 2, from ENTRY3. ENTRY0, which has no semicolon, and ENTRY1,
    // in capitals, are passed over; the gap at ENTRY2 does not end the search, and ENTRY4 comes
    // after the match. The other two end up with 0 in spite of their lines, one with the value 7
    // and one numbered 20.
    m_folder.Write("lumox/lumox.ini",
                   "[AVI Field Info]\nENTRY0=each,1\nENTRY1=EACH,3;\nENTRY3=each,2; and more\nENTRY4=each,4;\n"
                   "ENTRY19=pure,7;\nENTRY20=MSVC,1;\n");
    // Must be set before the dialog looks for the profile. It is removed at the end because the
    // environment belongs to the whole process and would reach later tests.
    setenv("XDG_CONFIG_HOME", m_folder.Path().c_str(), 1);
    for (const auto& [name, fields] : {std::pair{"pure", 0}, {"each", 2}, {"MSVC", 0}}) {
        Accept([&, name = name](DialogDriver& dialog) {
            dialog.SelectText(IDC_COMPRESSOR, name);
            UseFile(dialog, IDC_SAVE_SETTINGS, m_folder.Path(name));
            UseFile(dialog, IDC_LOAD_SETTINGS, m_folder.Path(name));
        });
        EXPECT_EQ(m_settings.VFieldHandling, fields) << name;
    }
    unsetenv("XDG_CONFIG_HOME");
}

TEST_F(OutputDialogTest, OwnPaletteNeedsAFileWhosePathFits) {
    const std::string palette = m_folder.Write("Warm.PAL", "");
    // The name is padded with what the folder leaves of 124 characters, so the path comes out
    // equally long wherever the temporary folder lies. The folder's own path has to be shorter
    // than that, because the subtraction is unsigned and would wrap.
    const std::string tooLong = m_folder.Write(std::string(124 - m_folder.Path("").size(), 'p') + ".pal", "");
    Accept([&](DialogDriver& dialog) {
        ExpectFileDialog(tooLong);
        ExpectMessage(HasSubstr("too long"));
        dialog.SelectText(IDC_VIDEO_COLOR, "8 Bits, User Select Palette");
        ExpectRefusal(dialog, "You did not select palette file");

        // An extension in capitals is accepted. Choosing the item once more and cancelling the
        // picker must then keep this file.
        ExpectFileDialog(palette);
        dialog.SelectText(IDC_VIDEO_COLOR, "8 Bits, User Select Palette");
        ExpectDialog([](DialogDriver& picker) { picker.Click(IDCANCEL); });
        dialog.SelectText(IDC_VIDEO_COLOR, "8 Bits, User Select Palette");
    });
    EXPECT_EQ(FieldText(m_settings.PaletteFile), palette);
    EXPECT_EQ(m_settings.VBitsPerPixel, 84);
}

TEST_F(OutputDialogTest, PaletteFileIsAskedForOnlyWhenTheColorListClosesOnItsItem) {
    const std::string palette = m_folder.Write("warm.pal", "");
    Accept([&](DialogDriver& dialog) {
        dialog.Dialog().GetDlgItem(IDC_VIDEO_COLOR).SetFocus();
        // The arrow keys pass over the palette item on the way without closing the list on it. No
        // file dialog is announced for these steps, so none may come up.
        for (const int key : {VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN})
            dialog.PressKey(key);
        EXPECT_EQ(dialog.Text(IDC_VIDEO_COLOR), "16 Bits");
        EXPECT_THAT(FieldText(m_settings.PaletteFile), IsEmpty());

        ExpectFileDialog(palette);
        dialog.SelectText(IDC_VIDEO_COLOR, "8 Bits, User Select Palette");
    });
    EXPECT_EQ(FieldText(m_settings.PaletteFile), palette);
    EXPECT_EQ(m_settings.VBitsPerPixel, 84);
}

TEST_F(OutputDialogTest, SettingsFileDialogsOfferTheirPattern) {
    Accept([](DialogDriver& dialog) {
        for (const auto& [buttonId, title] :
             {std::pair{IDC_LOAD_SETTINGS, "Load Output Setting"}, {IDC_SAVE_SETTINGS, "Save Output Setting"}}) {
            dialog.Open(buttonId, [title = title](DialogDriver& picker) {
                EXPECT_EQ(picker.Caption(), title);
                EXPECT_EQ(picker.Text(IDC_FILE_NAME), "*.ost");
                picker.Click(IDCANCEL);
            });
        }
    });
}

TEST_F(OutputDialogTest, WithheldSwitchesAskBeforeTheyGoOn) {
    m_settings.VbNoEffect = m_settings.VbStdAA = 0;
    Accept([](DialogDriver& dialog) {
        // OK lets the switch go on and Cancel leaves it off, while recompressing asks nothing. The
        // commands are sent directly, so the questions come up whatever state the controls are in.
        ExpectMessage(HasSubstr("Turn on Disk Rendering ?"), IDOK);
        dialog.Dialog().SendCommand(IDC_DISK_RENDER);
        ExpectMessage(HasSubstr("Turn on Sub-pixel rendering ?"), IDCANCEL);
        dialog.Dialog().SendCommand(IDC_SUB_PIXEL);
        dialog.Dialog().SendCommand(IDC_RECOMPRESS);
    });
    EXPECT_THAT((std::array{m_settings.VbNoEffect, m_settings.VbStdAA, m_settings.Recompress}), ElementsAre(1, 0, 0));
}

TEST_F(OutputDialogTest, EverySettingSurvivesSaveAndLoad) {
    const std::string path = m_folder.Path("reel.ost");
    Accept([&](DialogDriver& dialog) {
        UseFile(dialog, IDC_SAVE_SETTINGS, m_folder.Path("reel"));
        EXPECT_EQ(dialog.Text(IDC_SETTINGS_FILE), "");
    });
    // Pins the exact size of the file, so that a field added to or dropped from the format shows
    // up even when saving and loading still agree with each other.
    EXPECT_EQ(m_folder.Read("reel.ost").size(), 2939U);

    // Nearly blank, so that the values compared at the end have to come from the file.
    m_settings = {.OutputKind = RenderKind::Movie, .VCompressionType = FourCC("each")};
    Accept([&](DialogDriver& dialog) {
        UseFile(dialog, IDC_LOAD_SETTINGS, path);
        EXPECT_EQ(dialog.Text(IDC_SETTINGS_FILE), path);
        EXPECT_TRUE(dialog.IsEnabled(IDC_PLAYBACK));
    });
    EXPECT_TRUE(SameSettings(m_settings, SampleSettings()));
}

TEST_F(OutputDialogTest, LoadLooksThroughAllCompressorsAndKeepsAMissingOne) {
    // Twelve fillers push MSVC to place 13 and "last" to place 14, so a search that stops early
    // would miss them.
    std::vector<FakeTraits> traits(12, {FourCC("fill")});
    traits.insert(traits.end(), {{FourCC("MSVC")}, {.handler = FourCC("last"), .temporal = false}});
    const CompressorOverride many(Fakes(traits));
    for (const auto& [handler, shown] : {std::pair{FourCC("last"), "last"}, {FourCC("gone"), "MSVC"}}) {
        EditedSettings saved{SampleSettings()};
        saved.VCompressionType = handler;
        saved.VFramesPerSec = 29.97F;
        const std::string path = m_folder.Write("a.ost", EncodeSettings(saved));
        Accept([&, shown = shown](DialogDriver& dialog) {
            UseFile(dialog, IDC_LOAD_SETTINGS, path);
            EXPECT_EQ(dialog.Text(IDC_COMPRESSOR), shown);
            // A loaded 29.97 shows as 30, whereas opening the dialog on the same value selects
            // nothing.
            EXPECT_EQ(dialog.Text(IDC_FRAME_RATE), "30");
        });
        // A compressor that is not installed is shown as MSVC, but its own code has to stay in the
        // record, so that accepting the dialog does not lose it.
        EXPECT_EQ(m_settings.VCompressionType, handler);
        // The sign bit is the mark for missing temporal compression, which only "last" carries
        // here.
        EXPECT_EQ(m_settings.ABitsPerSample < 0, handler == FourCC("last"));
    }
}

TEST_F(OutputDialogTest, FileFailuresAreReportedAndChangeNothing) {
    Accept([&](DialogDriver& dialog) {
        // At 3000 bytes this is longer than the 2939 of a saved file, so it cannot be turned down
        // merely for being too short.
        ExpectFileDialog(m_folder.Write("letter.ost", std::string(3000, '7')));
        ExpectMessage("Unable to load the output setting file");
        dialog.Click(IDC_LOAD_SETTINGS);
        EXPECT_EQ(dialog.Text(IDC_SETTINGS_FILE), "");

        // Nothing can be created in /proc, so the save is bound to fail.
        ExpectFileDialog("/proc/settings.ost");
        ExpectMessage("Unable to save the output setting file");
        dialog.Click(IDC_SAVE_SETTINGS);
    });
    EXPECT_TRUE(SameSettings(m_settings, SampleSettings()));
}

}  // namespace
}  // namespace lumox::test
