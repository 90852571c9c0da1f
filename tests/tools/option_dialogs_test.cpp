/*
 * Tests the dialogs for additional, compression and image options, which open on top of the output
 * settings dialog. A test works on the inner dialog in a nested script and closes it there; Accept
 * then clicks OK in the outer one, and the record written back is checked. Values are entered by
 * typing, spin buttons and sliders, because each way has its own limits to respect.
 */
#include "tests/tools/output_dialog_fixture.h"

namespace lumox::test {
namespace {

using namespace tools;
using testing::HasSubstr;
using OptionDialogTest = OutputDialogTest;

TEST_F(OptionDialogTest, CustomDataRateAndInterleaveSpinWithinTheirLimits) {
    m_settings.VDataRate = -1;
    Accept([](DialogDriver& dialog) {
        dialog.SelectText(IDC_PLAYBACK, "Custom Option");
        dialog.Open(IDC_ADDITIONAL_OPTIONS, [](DialogDriver& options) {
            EXPECT_EQ(options.Text(IDC_DATA_RATE), "300");
            const auto spin = [&](int editId, int spinId, const char* from, bool up) {
                options.Type(editId, from);
                up ? options.SpinUp(spinId) : options.SpinDown(spinId);
                return options.Text(editId);
            };
            // A step that would leave the range is dropped, not shortened. Interleave runs from 1
            // to 999 by ones; the data rate moves by 50, so 7951 stays because 8001 would exceed
            // 8000.
            EXPECT_EQ(spin(IDC_INTERLEAVE, IDC_INTERLEAVE_SPIN, "999", true), "999");
            EXPECT_EQ(spin(IDC_INTERLEAVE, IDC_INTERLEAVE_SPIN, "1", false), "1");
            EXPECT_EQ(spin(IDC_INTERLEAVE, IDC_INTERLEAVE_SPIN, "8", true), "9");
            EXPECT_EQ(spin(IDC_DATA_RATE, IDC_DATA_RATE_SPIN, "7951", true), "7951");
            EXPECT_EQ(spin(IDC_DATA_RATE, IDC_DATA_RATE_SPIN, "50", false), "50");
            EXPECT_EQ(spin(IDC_DATA_RATE, IDC_DATA_RATE_SPIN, "1000", false), "950");
            options.Click(IDOK);
        });
    });
    EXPECT_EQ(m_settings.VInterleave, 9);
    EXPECT_EQ(m_settings.VDataRate, 950);
}

TEST_F(OptionDialogTest, WrongNumbersKeepTheAdditionalOptionsOpen) {
    Accept([](DialogDriver& dialog) {
        dialog.Open(IDC_ADDITIONAL_OPTIONS, [](DialogDriver& options) {
            ExpectMessage("Wrong Audio Video Interleave Number");
            // The newline presses Enter, which asks for OK. The refusal leaves the dialog open,
            // and the 5 then replaces the wrong entry, so that the next complaints concern the
            // data rate alone.
            options.Type(IDC_INTERLEAVE, "0\n");
            options.Type(IDC_INTERLEAVE, "5");

            ExpectMessage(HasSubstr("8000"));  // once while typing, and once more on OK
            ExpectMessage(HasSubstr("8000"));
            ExpectMessage("Wrong Data Transfer Rate");
            options.Type(IDC_DATA_RATE, "9000\n");
            // Cancel drops even the valid 5, as the comparison with the sample shows.
            options.Click(IDCANCEL);
        });
    });
    EXPECT_TRUE(SameSettings(m_settings, SampleSettings()));
}

TEST_F(OptionDialogTest, DataRateIsOfferedOnlyWhenCustom) {
    // A rate of -1 stands for the default and is no number to edit, so the field is hidden and OK
    // must write -1 back unchanged.
    m_settings.VDataRate = -1;
    Accept([](DialogDriver& dialog) {
        dialog.Open(IDC_ADDITIONAL_OPTIONS, [](DialogDriver& options) {
            EXPECT_FALSE(options.IsVisible(IDC_DATA_RATE));
            options.Click(IDOK);
        });
    });
    EXPECT_EQ(m_settings.VDataRate, -1);
}

TEST_F(OptionDialogTest, CompressionOptionsBecomeTheCompressorsDefaults) {
    Accept([](DialogDriver& dialog) {
        dialog.Open(IDC_COMPRESSION_OPTIONS, [](DialogDriver& options) {
            options.DragSliderTo(IDC_QUALITY_BAR, 35);
            EXPECT_EQ(options.Text(IDC_QUALITY), "35");
            ExpectMessage(HasSubstr("100"));
            // 150 is refused and the last good value, 35, returns. A good value moves the bar
            // along with it.
            options.Enter(IDC_QUALITY, "150");
            EXPECT_EQ(options.Text(IDC_QUALITY), "35");
            options.Enter(IDC_QUALITY, "40");
            EXPECT_EQ(options.SliderPosition(IDC_QUALITY_BAR), 40);

            ExpectMessage("Wrong Keyframe Number");
            // Refused as well, but the field keeps its 0, so two spins up give the 2 that is
            // saved.
            options.Type(IDC_KEY_FRAME, "0\n");
            options.SpinUp(IDC_KEY_FRAME_SPIN);
            options.SpinUp(IDC_KEY_FRAME_SPIN);
            options.Click(IDC_CONFIGURE);
            options.Click(IDOK);
        });
        // Turning to another compressor and back loads the defaults again. For MSVC they would be
        // quality 70 and keyframe 4 if the inner OK had not replaced them with 40 and 2.
        dialog.SelectText(IDC_COMPRESSOR, "each");
        dialog.SelectText(IDC_COMPRESSOR, "MSVC");
    });
    EXPECT_EQ(m_settings.VQuality, 40);
    EXPECT_EQ(m_settings.VKeyFrame, 2);
    EXPECT_EQ(m_timesConfigured, 1);
}

TEST_F(OptionDialogTest, QualityBarsStepOneALineAndTenAPage) {
    // Each step starts from the one before: 50 goes to 51, 52 and back to 51, page down adds ten,
    // page up takes them off, and End jumps to 100, the value that OK saves.
    const auto stepThrough = [](DialogDriver& options, int barId) {
        options.DragSliderTo(barId, 50);
        const std::pair<int, const char*> steps[] = {{VK_RIGHT, "51"}, {VK_RIGHT, "52"}, {VK_LEFT, "51"},
                                                     {VK_NEXT, "61"},  {VK_PRIOR, "51"}, {VK_END, "100"}};
        for (const auto& [key, quality] : steps) {
            options.PressKey(key);
            EXPECT_EQ(options.Text(IDC_QUALITY), quality) << "after key " << key;
        }
        options.Click(IDOK);
    };
    // The image option dialog depends on the file type, and the quality bar belongs to the JPEG
    // one.
    m_settings.IFileType = ImageFileType::Jpg;
    Accept([&](DialogDriver& dialog) {
        dialog.Open(IDC_COMPRESSION_OPTIONS, [&](DialogDriver& options) { stepThrough(options, IDC_QUALITY_BAR); });
        dialog.Click(IDC_IMAGES_PAGE);
        dialog.Open(IDC_IMAGE_OPTION, [&](DialogDriver& options) { stepThrough(options, IDC_JPEG_QUALITY_BAR); });
    });
    EXPECT_EQ(m_settings.VQuality, 100);
    EXPECT_EQ(m_settings.IJpegQuality, 100);
}

TEST_F(OptionDialogTest, CompressionOptionsOfferWhatTheCompressorCanDo) {
    Accept([](DialogDriver& dialog) {
        for (const bool isLossless : {false, true}) {
            dialog.SelectText(IDC_COMPRESSOR, isLossless ? "pure" : "each");
            dialog.Open(IDC_COMPRESSION_OPTIONS, [&](DialogDriver& options) {
                // The fixture declares "each" without temporal compression and "pure" without
                // quality, so either one loses a pair of controls. Neither has a counter for
                // configuring, and the configure button is off for both.
                for (const int id : {IDC_QUALITY_BAR, IDC_QUALITY}) EXPECT_EQ(options.IsEnabled(id), !isLossless);
                for (const int id : {IDC_KEY_FRAME, IDC_KEY_FRAME_SPIN}) EXPECT_EQ(options.IsEnabled(id), isLossless);
                EXPECT_FALSE(options.IsEnabled(IDC_CONFIGURE));
                options.Click(IDOK);
            });
        }
    });
    EXPECT_EQ(m_settings.VQuality, 70);
}

TEST_F(OptionDialogTest, FileFormatsFollowTypeAndColor) {
    const struct {
        ImageFileType type;
        int16_t depth;
        const char* caption;
        const char* compressed;
    } cases[] = {{ImageFileType::Tif, 24, "TIF File Output Option", "LZW"},
                 {ImageFileType::Bmp, 8, "BMP File Output Option", "Compressed"},
                 {ImageFileType::Bmp, 24, "BMP File Output Option", "Uncompressed"}};
    for (const auto& each : cases) {
        m_settings.IFileType = each.type;
        m_settings.IBitsPerPixel = each.depth;
        // Compression is preset to 1 in every case, yet a 24-bit BMP still shows Uncompressed: the
        // depth decides along with the type.
        m_settings.ICompression = 1;
        Accept([&](DialogDriver& dialog) {
            dialog.Click(IDC_IMAGES_PAGE);
            dialog.Open(IDC_IMAGE_OPTION, [&](DialogDriver& options) {
                EXPECT_EQ(options.Caption(), each.caption);
                EXPECT_EQ(options.Text(IDC_FILE_FORMAT), each.compressed);
                options.SelectText(IDC_FILE_FORMAT, "Uncompressed");
                options.Click(IDOK);
            });
        });
        EXPECT_EQ(m_settings.ICompression, 0);
    }
}

TEST_F(OptionDialogTest, TypedJpegQualityCountsEvenWithEnter) {
    m_settings.IFileType = ImageFileType::Jpg;
    Accept([](DialogDriver& dialog) {
        dialog.Click(IDC_IMAGES_PAGE);
        dialog.Open(IDC_IMAGE_OPTION, [](DialogDriver& options) {
            // Unlike in the compression options, no message is expected for 150; the bar simply
            // reads 85 afterwards.
            options.Enter(IDC_QUALITY, "150");
            EXPECT_EQ(options.SliderPosition(IDC_JPEG_QUALITY_BAR), 85);
            options.DragSliderToStart(IDC_JPEG_QUALITY_BAR);
            EXPECT_EQ(options.Text(IDC_QUALITY), "0");
            // Enter closes the dialog while the field still has the focus, so the typed text has
            // to be taken over at that moment.
            options.Type(IDC_QUALITY, "42\n");
        });
    });
    EXPECT_EQ(m_settings.IJpegQuality, 42);
}

}  // namespace
}  // namespace lumox::test
