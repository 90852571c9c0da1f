// The kinds of binding and the pieces, together in a dialog made for the purpose.

#include "effects/framework/bound_effect_dialog.h"
#include "effects/framework/effect_utils.h"
#include "effects/pieces/eyedropper.h"
#include "effects/pieces/number_edit.h"
#include "effects/pieces/picture_marker.h"
#include "platform/base/text.h"
#include "resources/fxpanel/effect_layout.h"
#include "tests/effects/support/effect_dialog_test.h"

namespace lumox::test {
namespace {

using testing::Each;
using Key = KeyframeRecord;

// Ids of the template and its controls, counted up from 9000.
enum : int {
    kTemplate = 9000,
    kPage,
    kShared,
    kSharedReadout,
    kHue,
    kHueReadout,
    kStyle,
    kPlain,
    kCount,
    kSpin,
    kSwatch,
    kPick,
    kFile
};

// CSamplerDialog refers to this by kTemplate, within the ModuleScope that EditSampler opens.
const DialogResource kSampler(kModule, kTemplate, [] {
    using namespace layout;
    return EffectDialog("Sampler", Column({
                                       ComboBox(kPage, {"Scaled", "Inverted"}),
                                       Sliders({{"Shared:", kShared, kSharedReadout}, {"Hue:", kHue, kHueReadout}}),
                                       Row({ComboBox(kStyle, {"None", "Soft"}), CheckBox(kPlain, "Plain")}),
                                       Row({SpinEdit(kCount, kSpin), Swatch(kSwatch), Button(kPick, "Pick")}),
                                       Button(kFile, "File"),
                                   }));
});

// The values are plain members, tied to keyframe fields by the bindings; m_page alone is not
// stored. The pieces are built before the constructor's body makes the bindings, and each is
// handed members that are declared above it, so the order of declaration matters.
class CSamplerDialog : public CBoundEffectDialog {
public:
    CSamplerDialog() : CBoundEffectDialog(kTemplate, nullptr) {
        // Two settings share one slider. Running InitControls again on a change of page gives the
        // slider to the setting whose When now holds.
        BindUnstored(m_page).Combo(kPage).OnChange([this] { InitControls(); });
        // The initial value is in stored units: 1000 shows as 10.
        Bind(m_scaled, &Key::param0, Animated, {.initial = 1000, .min = 0, .max = 100})
            .Stored(Storage::Times(100))
            .Slider(kShared, kSharedReadout)
            .When([this] { return m_page == 0; });
        // Stored as 100 minus the value shown, so the initial 70 shows as 30. OnChange keeps the
        // value from falling below m_scaled.
        Bind(m_inverted, QuadWord{26}, Animated, {.initial = 70, .min = 0, .max = 100})
            .Stored(Storage::Complement(100))
            .Slider(kShared, kSharedReadout)
            .When([this] { return m_page == 1; })
            .OnChange([this] { m_inverted = std::max(m_inverted, m_scaled); });
        // OnLoad::Keep leaves a stored hue outside -180..180 as it is, where m_scaled is clamped.
        Bind(m_hue, &Key::param1, Animated, {.min = -180, .max = 180, .step = 5, .onLoad = OnLoad::Keep})
            .Slider(kHue, kHueReadout);
        // Choice 0 stores 0 and choice 1 stores 2. A stored 1 matches neither, so nothing is
        // selected.
        Bind(m_style, &Key::param6, WholeClip).Combo(kStyle, {0, 2});
        // A tick means 0; clearing it stores 1.
        Bind(m_fancy, &Key::param9, WholeClip).InverseCheck(kPlain);
        // Has no range of its own. The limits 1..10 belong to m_countEdit and meet typed and spun
        // numbers, so a stored 50 survives opening and OK.
        Bind(m_count, &Key::param2, Animated, {.initial = 2});
        Bind(m_color, &Key::color1, Animated, kBlue);
        // An asterisk stands for no file. A newly chosen file also replaces it in other keyframes,
        // but leaves any other text there alone.
        Bind(m_file, &Key::text2, Animated, "*").FillsBlanks("*");
        // Words run from 0 to 16383 across the picture, and saving rounds to the nearest one.
        BindPoint(m_point, &Key::param3, &Key::param4, {8191, 8191}, {.unit = 16383, .onSave = Rounding::Nearest});
        MapCommand(Clicked(kFile), [this] {
            // The member is set here and not by a bound control, so StoreChange has to pass it on
            // to the keyframes.
            m_file = "/Masks/Star.bmp";
            StoreChange();
        });
    }

private:
    int m_page = 0;
    int m_scaled = 0;
    int m_inverted = 0;
    int m_hue = 0;
    int m_style = 0;
    int m_fancy = 0;
    int m_count = 0;
    COLORREF m_color = 0;
    std::string m_file;
    Point m_point;

    CNumberEdit m_countEdit{*this, kCount, m_count, {.min = 1, .max = 10, .spinId = kSpin}};
    CPictureMarker m_marker{*this, m_point, {.hiding = Hiding::HidesOnly}};
    // SnapToGrey turns a nearly grey choice into an even grey: (120, 125, 128) becomes 124 in each
    // part.
    CColorSwatch m_swatch{*this, kSwatch, m_color, {.adjust = SnapToGrey}};
    // Takes m_swatch, through which a picked pixel reaches m_color, so the swatch has to be built
    // first.
    CEyedropper m_eyedropper{*this, kPick, m_swatch};
};

// EditSampler opens the first dialog on nothing and presses OK just to get an effect that holds
// the defaults. The second is a fresh object, so what it shows comes from the keyframes and not
// from members left over.
class BindingsTest : public EffectDialogTest {
protected:
    // OK is pressed after the script, unless that has ended the dialog. `change` is made to the defaults first.
    FilterChainPtr EditSampler(
        const Script& script, const std::function<void(Key&)>& change = [](Key&) {}) {
        // Declared before the dialogs, so that it outlives them.
        const ModuleScope resources(kModule);
        CSamplerDialog first;
        CSamplerDialog second;
        FilterChainPtr effect = Edit(first, nullptr, PressOk);
        for (Key& key : Linked(effect->keyframes)) change(key);
        return Edit(second, std::move(effect), [&](DialogDriver& dialog) {
            script(dialog);
            // A script can press OK itself by typing a line break.
            if (dialog.IsOpen()) PressOk(dialog);
        });
    }
};

TEST_F(BindingsTest, OpeningKeepsValuesThatTheControlsCannotShowExactly) {
    const auto effect = EditSampler(
        [](DialogDriver& dialog) {
            // 1099 / 100 is cut to 10. The hue of 32 puts the slider at (32 + 180) / 5 = 42, which
            // by itself would mean 30. Storing what the controls show would lose the rest, so
            // words that nobody touched must go back as they were.
            EXPECT_EQ(dialog.Text(kSharedReadout), "10");
            EXPECT_EQ(dialog.Text(kHueReadout), "32");
            EXPECT_EQ(dialog.SliderPosition(kHue), 42);
            EXPECT_EQ(dialog.Selection(kStyle), -1);
        },
        [](Key& key) {
            key.param0 = 1099;
            key.param1 = 32;
            key.param3 = 1234;
            key.param6 = 1;
        });
    EXPECT_THAT(Words(effect, &Key::param0), Each(1099));
    EXPECT_THAT(Words(effect, &Key::param1), Each(32));
    EXPECT_THAT(Words(effect, &Key::param3), Each(1234));
    EXPECT_THAT(Words(effect, &Key::param6), Each(1));
}

TEST_F(BindingsTest, AValueOutOfRangeIsClampedOrKeptAsItsRowSays) {
    const auto effect = EditSampler([](DialogDriver& dialog) { EXPECT_EQ(dialog.Text(kHueReadout), "-900"); },
                                    [](Key& key) {
                                        // Would show as 200, so it is clamped to 100 and stored as
                                        // 10000 although nobody touches the slider.
                                        key.param0 = 20000;
                                        key.param1 = -900;
                                        key.param2 = 50;
                                    });
    EXPECT_THAT(Words(effect, &Key::param0), Each(10000));
    EXPECT_THAT(Words(effect, &Key::param1), Each(-900));
    EXPECT_THAT(Words(effect, &Key::param2), Each(50));
}

TEST_F(BindingsTest, SettingsTakeTurnsInOneSliderAndEachIsStoredInItsOwnForm) {
    const auto effect = EditSampler([](DialogDriver& dialog) {
        dialog.DragSliderTo(kShared, 25);
        // The slider now shows the other setting, and the 25 must not be lost: it is stored as
        // 2500.
        dialog.Select(kPage, 1);
        EXPECT_EQ(dialog.SliderPosition(kShared), 30);
        // Zero is below m_scaled, so OnChange raises it to 25, and both slider and readout have to
        // follow. It is stored as 100 - 25 = 75.
        dialog.DragSliderToStart(kShared);
        EXPECT_EQ(dialog.SliderPosition(kShared), 25);
        EXPECT_EQ(dialog.Text(kSharedReadout), "25");

        dialog.Select(kStyle, 1);
        EXPECT_TRUE(dialog.IsChecked(kPlain));
        dialog.Click(kPlain);
    });
    EXPECT_THAT(Words(effect, &Key::param0), Each(2500));
    EXPECT_THAT(Words(effect, QuadWord{26}), Each(75));
    EXPECT_THAT(Words(effect, &Key::param6), Each(2));
    EXPECT_THAT(Words(effect, &Key::param9), Each(1));
}

TEST_F(BindingsTest, AFileAlsoGoesToTheKeyframesThatHaveNone) {
    // Gives the key at 100 a text of its own, chooses a file in the dialog and returns what that
    // key holds afterwards.
    const auto lastText = [&](const char* stored) {
        const auto effect = EditSampler([](DialogDriver& dialog) { dialog.Click(kFile); },
                                        [&](Key& key) {
                                            key.interpMode = InterpMode::Linear;
                                            if (key.position == 100) StoreFieldTextCut(key.text2, stored);
                                        });
        return std::string(effect->keyframes->next->text2);
    };
    EXPECT_EQ(lastText("*"), "/Masks/Star.bmp");
    EXPECT_EQ(lastText("/other.bmp"), "/other.bmp");
}

TEST_F(BindingsTest, ATypedNumberIsCheckedOnLeavingAndByOkButNotByCancel) {
    const auto effect = EditSampler([](DialogDriver& dialog) {
        // The first step goes from 2 to 1, and the second stops at the minimum.
        for (int i = 0; i < 2; ++i) dialog.SpinDown(kSpin);
        EXPECT_EQ(dialog.Text(kCount), "1");

        // A message has to be announced before the input that raises it. 12 is over the limit of
        // 10, so the focus stays in the field.
        ExpectMessage(testing::HasSubstr("10"));
        dialog.Enter(kCount, "12");
        EXPECT_TRUE(dialog.HasFocus(kCount));
        ExpectMessage(testing::_);
        // The line break presses OK, which is refused while the text is not a number.
        dialog.Type(kCount, "x\n");
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Type(kCount, "7\n");
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_THAT(Words(effect, &Key::param2), Each(7));

    EditSampler([](DialogDriver& dialog) {
        // No message is announced here, since Cancel must not check the number.
        dialog.Type(kCount, "x");
        PressCancel(dialog);
    });
    EXPECT_EQ(m_result, 0);
}

TEST_F(BindingsTest, TheEyedropperTakesThePixelUnderThePointerOnceEvenBeneathAMarker) {
    const auto effect = EditSampler([](DialogDriver& dialog) {
        const Point swatch = dialog.RectOf(kSwatch).Center();
        // The colour to choose comes first, then the one that the colour dialog has to start from.
        ExpectColorDialog(RGB(120, 125, 128), kBlue);
        dialog.DoubleClickAt(swatch);
        EXPECT_EQ(dialog.Pixel(swatch), RGB(124, 124, 124));

        dialog.Click(kPick);
        dialog.MoveTo(OnPicture(dialog, {160, 120}));
        EXPECT_EQ(dialog.Window().GetCursor(), IDC_PICK_CURSOR);
        // Outside the picture, on the grey of the dialog: a pick is not limited to the picture.
        dialog.ClickAt({2, 2});
        EXPECT_EQ(dialog.Pixel(swatch), kLightGrey);

        dialog.Click(kPick);
        // 10 pixels right of the marker's centre, where its red arm is drawn. The card's own
        // colour has to be taken, not the red.
        const Point onArm = OnPicture(dialog, {170, 120});
        EXPECT_EQ(dialog.Pixel(onArm), kRed);
        dialog.ClickAt(onArm);
        // The click before has ended the pick, so this one must change nothing.
        dialog.ClickAt(OnPicture(dialog, {5, 5}));
    });
    EXPECT_THAT(Keyframes(effect), Each(testing::Field(&Key::color1, TestCardPixel({170, 120}))));
}

TEST_F(BindingsTest, AMarkerThatOnlyHidesCanStillBeDragged) {
    const auto effect = EditSampler([](DialogDriver& dialog) {
        dialog.DoubleClickAt(OnPicture(dialog, {20, 20}));
        EXPECT_EQ(dialog.Pixel(OnPicture(dialog, {170, 120})), TestCardPixel({170, 120}));
        // Takes hold of the marker where it would be drawn. Heights count from the bottom, so y =
        // 60 is 180 / 240 of 16383; x = 80 shows the rounding, as cutting would give 4095.
        dialog.Drag(OnPicture(dialog, {160, 120}), OnPicture(dialog, {80, 60}));
    });
    EXPECT_THAT(Words(effect, &Key::param3), Each(4096));   // 4095.75
    EXPECT_THAT(Words(effect, &Key::param4), Each(12287));  // 12287.25
}

}  // namespace
}  // namespace lumox::test
