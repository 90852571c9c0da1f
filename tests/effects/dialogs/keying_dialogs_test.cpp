// What is particular to Chroma Keying, Transparency Assignment and the Cut Out family.

#include "imaging/dib_buffer.h"
#include "platform/ui/file_dialog.h"
#include "resources/fxpanel/chroma_keying.h"
#include "resources/fxpanel/cut_out.h"
#include "resources/fxpanel/transparency.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using Key = KeyframeRecord;

using ChromaKeyingDialogTest = EffectDialogTest;
using TransparencyDialogTest = EffectDialogTest;
using CutOutDialogTest = EffectDialogTest;

TEST_F(ChromaKeyingDialogTest, NearlyGreyKeyColoursBecomeGrey) {
    const auto effect = Edit(EffectCode::ChromaKeying, [](DialogDriver& dialog) {
        const Point swatch = dialog.RectOf(IDC_KEYING_SWATCH).Center();
        // The parts differ by at most 9, so the colour becomes its mean: 314 / 3, cut to 104.
        ExpectColorDialog(RGB(100, 105, 109), kYellow);
        dialog.DoubleClickAt(swatch);
        EXPECT_EQ(dialog.Pixel(swatch), RGB(104, 104, 104));

        dialog.Click(IDC_KEYING_PICK);
        // This pixel is far enough from grey to be taken as it is.
        dialog.ClickAt(OnPicture(dialog, {201, 50}));
        EXPECT_EQ(dialog.Pixel(swatch), TestCardPixel({201, 50}));

        // A pick lasts for one click on the picture, so the button is pressed again.
        dialog.Click(IDC_KEYING_PICK);
        dialog.ClickAt(OnPicture(dialog, {66, 36}));  // (33, 36, 30)
        PressOk(dialog);
    });
    // The last pick wins, as (33 + 36 + 30) / 3 = 33, and with keyframes off both ends get it.
    EXPECT_THAT(Keyframes(effect), Each(Field(&Key::color1, RGB(33, 33, 33))));
}

TEST_F(ChromaKeyingDialogTest, StoredLumaModeTakesTheColourControlsAway) {
    const auto effect =
        Edit(NewEffect(EffectCode::ChromaKeying, [](Key& key) { key.param0 = 1; }), [](DialogDriver& dialog) {
            // In this mode the saturation label is reused for the luminance threshold.
            EXPECT_EQ(dialog.Text(IDC_KEYING_SATURATION_LABEL), "Luminance Threshold:");
            EXPECT_FALSE(dialog.IsVisible(IDC_KEYING_HUE));
            EXPECT_FALSE(dialog.IsEnabled(IDC_KEYING_PICK));
            // No colour dialog is announced here, because the swatch must not open one in this
            // mode.
            dialog.DoubleClickAt(dialog.RectOf(IDC_KEYING_SWATCH).Center());
            PressOk(dialog);
        });
    EXPECT_THAT(Words(effect, &Key::param0), Each(1));
}

TEST_F(ChromaKeyingDialogTest, HueBetweenTheSliderStepsSurvivesAVisit) {
    const auto effect =
        Edit(NewEffect(EffectCode::ChromaKeying, [](Key& key) { key.param5 = 32; }), [](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Text(IDC_KEYING_HUE_READOUT), "32");
            // One slider position covers several hues. OK must keep the stored 32 and not work the
            // hue out again from position 6.
            EXPECT_EQ(dialog.SliderPosition(IDC_KEYING_HUE), 6);
            PressOk(dialog);
        });
    EXPECT_THAT(Words(effect, &Key::param5), Each(32));
}

TEST_F(TransparencyDialogTest, ShowEffectLetsTheTrackBelowThrough) {
    // The test card, now on the lower track, is covered by a white picture.
    const GlobalBlock white = AllocDib(kTestCardSize);
    for (int y = 0; y < kTestCardSize.height; ++y) std::ranges::fill(PixelRow(white, y), Rgb3FromColorref(kWhite));
    m_timeline.AddClip(m_folder.Write("white.bmp", EncodeBmpFile(white)));

    Edit(EffectCode::Transparency, [](DialogDriver& dialog) {
        const auto shownAt = [&](int transparency) {
            // The level is set before the button is clicked, so the picture that is read was made
            // with it.
            dialog.DragSliderTo(IDC_TRANSPARENCY_LEVEL, transparency);
            dialog.Click(IDC_SHOW_EFFECT);
            return dialog.Pixel(OnPicture(dialog, {110, 55}));
        };
        // Fully transparent, the white picture leaves just the test card's own pixel.
        EXPECT_EQ(shownAt(100), RGB(55, 55, 30));
        // Halfway between white and the card is (255 + 55) / 2 = 155, with one step allowed for
        // rounding.
        EXPECT_NEAR(GetRValue(shownAt(50)), (255 + 55) / 2, 1);
        EXPECT_EQ(shownAt(0), kWhite);
        PressCancel(dialog);
    });
}

// Styles 0 to 2 are in the list. Styles 3 and 4 are not, so nothing is selected, but they still
// enable controls of their own. 900 stands for a style nobody knows, which leaves only the level.
TEST_F(TransparencyDialogTest, EachStoredStyleEnablesItsControlsAndSurvives) {
    struct Style {
        int16_t style;
        int selection;
        std::vector<bool> enabled;  // reverse, tolerance, pick, file, level
        std::string pickerTitle;
    };
    const Style styles[] = {
        {0, 0, {false, false, false, false, true}, ""},
        {1, 1, {true, true, true, false, true}, ""},
        {2, 2, {true, false, false, true, false}, "Pick Alpha Channel Image/Video"},
        {3, -1, {true, true, false, true, true}, "Pick Difference Image/Video"},
        {4, -1, {true, true, true, true, true}, "Pick Color Keying Image/Video"},
        {900, -1, {false, false, false, false, true}, ""},
    };
    for (const Style& row : styles) {
        SCOPED_TRACE(row.style);
        FilterChainPtr effect = NewEffect(EffectCode::Transparency, [&](Key& key) { key.param5 = row.style; });
        effect = Edit(std::move(effect), [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.Selection(IDC_TRANSPARENCY_STYLE), row.selection);
            std::vector<bool> enabled;
            // The order must match the columns of `enabled` in the table.
            for (const int id : {IDC_TRANSPARENCY_REVERSE, IDC_TRANSPARENCY_TOLERANCE, IDC_TRANSPARENCY_PICK,
                                 IDC_TRANSPARENCY_FILE, IDC_TRANSPARENCY_LEVEL}) {
                enabled.push_back(dialog.IsEnabled(id));
            }
            EXPECT_EQ(enabled, row.enabled);

            // The swatch follows the pick button. Where that is disabled no dialog is announced,
            // so the double click has to do nothing.
            if (dialog.IsEnabled(IDC_TRANSPARENCY_PICK)) ExpectColorDialog(std::nullopt, kBlue);
            dialog.DoubleClickAt(dialog.RectOf(IDC_TRANSPARENCY_SWATCH).Center());
            // A title is given exactly for the styles that enable the file button.
            if (!row.pickerTitle.empty()) {
                dialog.Open(IDC_TRANSPARENCY_FILE, [&](DialogDriver& picker) {
                    EXPECT_EQ(picker.Caption(), row.pickerTitle);
                    PressCancel(picker);
                });
            }
            PressOk(dialog);
        });
        // An empty selection in the list must not overwrite the style on OK.
        EXPECT_THAT(Words(effect, &Key::param5), Each(row.style));
    }
}

TEST_F(TransparencyDialogTest, FileFillsEmptyKeyframesAndAPickStaysInItsOwn) {
    // A single byte will do, since choosing the file does not depend on readable video in it.
    const std::string path = m_folder.Write("Matte.avi", "x");
    const auto effect =
        Edit(KeyframedEffect(EffectCode::Transparency, [](Key& key) { key.param5 = 4; }), [&](DialogDriver& dialog) {
            ExpectFileDialog(path);
            dialog.Click(IDC_TRANSPARENCY_FILE);
            EXPECT_EQ(dialog.Text(IDC_TRANSPARENCY_FILE_NAME), "Matte.avi");
            dialog.Click(IDC_TRANSPARENCY_PICK);
            dialog.ClickAt(OnPicture(dialog, {66, 36}));
            PressOk(dialog);
        });
    // The file is chosen at the first keyframe but also goes to the second, which had none.
    EXPECT_THAT(Texts(effect), ElementsAre(path, path));
    // The pick stays in the first keyframe, and the second keeps its blue. Here (33, 36, 30) is
    // stored as it is, whereas Chroma Keying would make it grey.
    EXPECT_THAT(Keyframes(effect), ElementsAre(Field(&Key::color0, RGB(33, 36, 30)), Field(&Key::color0, kBlue)));
}

TEST_F(CutOutDialogTest, TheCodeDecidesWhatThereIsToSet) {
    const std::pair<EffectCode, std::string> buttons[] = {
        {EffectCode::CutOut, "File..."},  {EffectCode::ThreeDEffect, "File..."},
        {EffectCode::Tint, "Pick Color"}, {EffectCode::ColorToGray, ""},
        {EffectCode::Invert, ""},         {EffectCode::OldMovie, ""},
    };
    // The keyframes are on, so a disabled interpolation control is due to the effect code and not
    // to missing keyframes.
    for (const auto& row : buttons) {
        SCOPED_TRACE(static_cast<int>(row.first));
        Edit(KeyframedEffect(row.first), [&](DialogDriver& dialog) {
            const bool tints = row.first == EffectCode::Tint;
            // A hidden button counts as an empty text, which is how the table marks codes that
            // offer nothing to choose.
            EXPECT_EQ(dialog.IsVisible(IDC_CUT_OUT_CHOOSE) ? dialog.Text(IDC_CUT_OUT_CHOOSE) : "", row.second);
            EXPECT_EQ(dialog.IsVisible(IDC_CUT_OUT_FILE_NAME), !row.second.empty());
            // Only Tint has a colour to show; for the other codes the swatch stays light grey.
            EXPECT_EQ(dialog.Pixel(dialog.RectOf(IDC_CUT_OUT_SWATCH).Center()), tints ? kYellow : kLightGrey);
            EXPECT_EQ(dialog.IsEnabled(IDC_INTERPOLATION), tints);
            PressCancel(dialog);
        });
    }
}

TEST_F(CutOutDialogTest, CutOutTakesStillsAndThreeDEffectClipsToo) {
    // The picker opens inside the effect dialog and has to be closed first, hence the two cancels.
    const auto expectPicker = [&](EffectCode code, const char* title, const char* firstType) {
        Edit(code, [&](DialogDriver& dialog) {
            dialog.Open(IDC_CUT_OUT_CHOOSE, [&](DialogDriver& picker) {
                EXPECT_EQ(picker.Caption(), title);
                EXPECT_EQ(picker.Text(IDC_FILE_TYPES), firstType);
                PressCancel(picker);
            });
            PressCancel(dialog);
        });
    };
    expectPicker(EffectCode::CutOut, "Pick Cut-out Mask", "All Image Files");
    expectPicker(EffectCode::ThreeDEffect, "Pick Three-D Effect Mask", "All Video/Image Files");
}

TEST_F(CutOutDialogTest, MaskFillsEmptyKeyframesAndAMissingOneIsRefused) {
    const std::string path = m_folder.Write("Star.bmp", "x");
    const auto effect = Edit(KeyframedEffect(EffectCode::CutOut), [&](DialogDriver& dialog) {
        ExpectFileDialog(path);
        dialog.Click(IDC_CUT_OUT_CHOOSE);
        // Both the choice and the message are announced before the click, because that one click
        // leads to both.
        ExpectFileDialog(path + ".gone");
        ExpectMessage("Not a valid file");
        dialog.Click(IDC_CUT_OUT_CHOOSE);
        // The refused file leaves the earlier name standing.
        EXPECT_EQ(dialog.Text(IDC_CUT_OUT_FILE_NAME), "Star.bmp");
        PressOk(dialog);
    });
    EXPECT_THAT(Texts(effect), ElementsAre(path, path));
}

TEST_F(CutOutDialogTest, TintPicksAnywhereUntilTheCursorMoves) {
    const auto effect = Edit(KeyframedEffect(EffectCode::Tint), [](DialogDriver& dialog) {
        dialog.Click(IDC_CUT_OUT_CHOOSE);
        // This point lies in the dialog's own grey surface and not in the picture: a Tint pick
        // takes whatever is under the mouse.
        dialog.ClickAt({2, 2});
        dialog.Click(IDC_CUT_OUT_CHOOSE);
        // Moving the timeline cursor ends the pick that was just started, so the next click on the
        // picture takes nothing.
        dialog.DragSliderTo(IDC_TIMELINE, 100);
        dialog.ClickAt(OnPicture(dialog, {41, 77}));
        PressOk(dialog);
    });
    // The first keyframe got the dialog's light grey, and the second still has its yellow.
    EXPECT_THAT(Keyframes(effect), ElementsAre(Field(&Key::color1, kLightGrey), Field(&Key::color1, kYellow)));
}

}  // namespace
}  // namespace lumox::test
