/*
 * Tests six particle dialogs and supplies the table of their defaults, sliders and choices. The
 * fixtures hand Edit a factory for the dialog, so the effects can do without an effect code of
 * their own. The tests cover what a table row does not state, such as typed seeds, markers dragged
 * on the preview and a chosen file, while the rows at the end tell which words a new effect starts
 * with and how the controls change them. Many words are fractions with 32767 as the whole, so
 * 16383 stands for 50 percent and 8191 for 25.
 */
#include "effects/dialogs/explosion_dialog.h"
#include "effects/dialogs/firework_automated_dialog.h"
#include "effects/dialogs/firework_single_dialog.h"
#include "effects/dialogs/multiple_prism_dialog.h"
#include "effects/dialogs/snow_dialog.h"
#include "effects/dialogs/start_field_dialog.h"
#include "imaging/dib_buffer.h"
#include "resources/fxpanel/explosion.h"
#include "resources/fxpanel/firework.h"
#include "resources/fxpanel/multiple_prism.h"
#include "resources/fxpanel/snow.h"
#include "resources/fxpanel/start_field.h"
#include "tests/effects/dialogs/effect_cases.h"

namespace lumox::test {
namespace {

using Key = KeyframeRecord;
using Tables = ColorTables;
using testing::Each;
using testing::ElementsAre;

// A slider whose stored 0 to 32767 is shown as 0 to 100. The prepare script is for a slider that
// is disabled until another control has been used.
SliderCase Percent(int id, int readoutId, WordField field, Script prepare = {}) {
    return {id, readoutId, field, {0, 32767}, std::pair(0, 100), Animated, std::move(prepare)};
}

// Check boxes leave the item empty, while a list names the entry to select, as the firework style
// does with entry 2.
ChoiceCase Choice(int id, WordField field, int stored, std::optional<int> item = std::nullopt) {
    return {id, field, stored, item, Animated};
}

// The preview's area is 330 by 250, so a quarter of its diagonal is 103.
Point AtPercent(const DialogDriver& dialog, int x, int y) {
    // The vertical percentage counts upwards from the bottom, and fractions of a pixel are cut
    // off: 25, 75 is 82 to the right of the left edge and 187 above the bottom.
    const Rect area = dialog.RectOf(IDC_PREVIEW);
    return {area.left + 330 * x / 100, area.bottom - 250 * y / 100};
}

// The factory has to be in place before Edit builds a dialog, which the constructor ensures for
// each test. The dialog then comes from the class named here and not from the effect code, which
// is None in these tests.
template <class Dialog>
struct ParticleTest : EffectDialogTest {
    ParticleTest() { m_construct = Construct<Dialog>; }
};
using FireworkAutomatedTest = ParticleTest<CFireworkAutomatedDialog>;
using FireworkSingleTest = ParticleTest<CFireworkSingleDialog>;
using SnowTest = ParticleTest<CSnowDialog>;
using StartFieldTest = ParticleTest<CStartFieldDialog>;
using ExplosionTest = ParticleTest<CExplosionDialog>;
using MultiplePrismTest = ParticleTest<CMultiplePrismDialog>;

// Ties the seed field of a dialog to the word it is stored in. The two tests below share the rows,
// so another dialog with a seed needs only a row here.
struct SeedEdit {
    DialogFactory construct;
    int id;
    WordField field;
    bool hasRange = true;  // of 0 to 32767
};
const SeedEdit kSeedEdits[] = {{Construct<CFireworkAutomatedDialog>, IDC_FIREWORK_SEED, &Key::param0},
                               {Construct<CFireworkSingleDialog>, IDC_FIREWORK_SEED, &Key::param0},
                               {Construct<CSnowDialog>, IDC_SNOW_SEED, &Key::param3},
                               {Construct<CStartFieldDialog>, IDC_START_FIELD_SEED, &Key::param2, false},
                               {Construct<CExplosionDialog>, IDC_EXPLOSION_SEED, &Key::param0}};

TEST_F(EffectDialogTest, ARefusedSeedLeavesTheLastValidOne) {
    for (const SeedEdit& row : kSeedEdits) {
        // Without a range 40000 is no error, and the expected message would not come.
        if (!row.hasRange) continue;
        m_construct = row.construct;
        const auto effect = Edit(KeyframedEffect(EffectCode::None), [&](DialogDriver& dialog) {
            ExpectMessage("Please enter an integer between 0 and 32767.");
            // Each keystroke is taken in turn: 4, 40, 400 and 4000 are within range and 40000 is
            // not, so 4000 is the last valid seed and stays in the first keyframe. The last
            // keyframe keeps the default 3971.
            dialog.Type(row.id, "40000");
            // The other keyframe's seed replaces the text, so OK has nothing to put right in the first.
            dialog.DragSliderToEnd(IDC_TIMELINE);
            PressOk(dialog);
        });
        EXPECT_THAT(Words(effect, row.field), ElementsAre(4000, 3971));
    }
}

// Emptying the seed on the way to another number draws no complaint; leaving it empty, or accepting it so, does.
TEST_F(EffectDialogTest, AnEmptySeedIsRefusedOnlyWhenLeftOrAccepted) {
    for (const SeedEdit& row : kSeedEdits) {
        SCOPED_TRACE(row.id);
        m_construct = row.construct;
        const auto effect = Edit(EffectCode::None, [&](DialogDriver& dialog) {
            dialog.Type(row.id, "");
            // Two refusals follow, one for leaving with Tab and one for accepting with Enter, and
            // each message is announced just before the key that causes it.
            ExpectMessage("Please enter an integer.");
            dialog.PressKey(VK_TAB);
            EXPECT_TRUE(dialog.HasFocus(row.id));
            ExpectMessage("Please enter an integer.");
            dialog.PressKey(VK_RETURN);
            // The next step types into the dialog, so it must still be open after the refused
            // Enter. The new line at the end of that text is the Enter that accepts 12.
            ASSERT_TRUE(dialog.IsOpen());
            dialog.TypeText("12\n");
        });
        EXPECT_THAT(Words(effect, row.field), Each(12));
    }
}

TEST_F(FireworkAutomatedTest, CornersAreDraggedWithinThePicture) {
    const auto effect = Edit(EffectCode::None, [](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(IDC_FIREWORK_COLOR_VARIATION));
        EXPECT_EQ(dialog.Pixel(AtPercent(dialog, 25, 75)), kRed);
        EXPECT_EQ(dialog.Pixel(AtPercent(dialog, 50, 75)), kRed);
        // Four pixels beside the corner is too far off to take hold of it. Otherwise word3 would
        // follow to 50 percent, 16383, instead of staying at 8191.
        dialog.Drag(AtPercent(dialog, 25, 25) + Point{4, 0}, AtPercent(dialog, 50, 50));
        // The target lies outside the preview, so the corner stops at the picture's border. It may
        // pass the opposite one: word5 ends at 327, left of the 8191 where the other corner
        // stands.
        dialog.Drag(AtPercent(dialog, 75, 75), {-50, -50});
        dialog.Click(IDC_FIREWORK_SIMULTANEOUS);
        EXPECT_FALSE(dialog.IsEnabled(IDC_FIREWORK_SHELLS));
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &Tables::word3), Each(8191));
    EXPECT_THAT(Words(effect, &Tables::word5), Each(327));    // the picture starts 5 pixels, or 1 %, in
    EXPECT_THAT(Words(effect, &Tables::word6), Each(32111));  // and ends at 98 %
}

TEST_F(FireworkSingleTest, CentreRimAndColours) {
    const auto effect = Edit(EffectCode::None, [](DialogDriver& dialog) {
        const Point centre = AtPercent(dialog, 40, 50);
        // The default centre is at 60, 60, from the stored 19660. Moving it to 40 percent across
        // gives 13106.
        dialog.Drag(AtPercent(dialog, 60, 60), centre);
        // The default size of 50 percent puts the rim 51 pixels from the centre, half of 103. At
        // 82 pixels the size is 80 percent, or 26213; 104 is over the limit, so the release leaves
        // the value of the last move.
        dialog.Press(centre + Point{51, 0});
        dialog.MoveTo(centre + Point{82, 0});
        dialog.Release(centre + Point{104, 0});  // beyond the largest size
        ExpectColorDialog(kCyan, kYellow);
        dialog.DoubleClickAt(dialog.RectOf(IDC_FIREWORK_END_COLOR).Center());
        dialog.SelectText(IDC_FIREWORK_STYLE, "Spherical");
        EXPECT_FALSE(dialog.IsEnabled(IDC_FIREWORK_ROTATION_Y));
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &Tables::word4), Each(13106));
    EXPECT_THAT(Words(effect, &Tables::word6), Each(26213));
    EXPECT_EQ(effect->keyframes->color2, kCyan);
}

TEST_F(SnowTest, MarkerStartsAtTheStoredDirectionAndSetsIt) {
    FilterChainPtr effect = NewEffect(EffectCode::None, [](Key& key) { key.param2 = 180; });
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_SNOW_DIRECTION), "180");
        const Point centre = dialog.RectOf(IDC_PREVIEW).Center();
        // Direction 180 points left, so the marker is taken hold of there, 115 pixels from the
        // centre. The moves that follow use shorter distances, as only the angle counts,
        // anticlockwise from the right with up as 90. The exact diagonal down to the right, 315,
        // is shown as 314.
        dialog.Press(centre + Point{-115, 0});
        for (const auto& [offset, shown] :
             {std::pair(Point{0, -40}, "90"), std::pair(Point{40, 40}, "314"), std::pair(Point{0, 40}, "270")}) {
            dialog.MoveTo(centre + offset);
            EXPECT_EQ(dialog.Text(IDC_SNOW_DIRECTION), shown);
        }
        dialog.Release(centre + Point{0, 40});
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &Key::param2), Each(270));
}

TEST_F(SnowTest, MarkerKeepsItsDirectionOnAWidePicture) {
    m_timeline.AddClip(m_folder.Write("wide.bmp", EncodeBmpFile(AllocDib({320, 120}))));
    Edit(NewEffect(EffectCode::None, [](Key& key) { key.param2 = 45; }), [](DialogDriver& dialog) {
        ASSERT_EQ(PictureOf(dialog).Height(), 120);
        // The marker stands 55 pixels from the centre, within the 60 of half the picture's height,
        // which puts 45 degrees at 39 across and 39 up. Scaling the two offsets by width and
        // height separately would flatten the direction.
        EXPECT_EQ(dialog.Pixel(dialog.RectOf(IDC_PREVIEW).Center() + Point{39, -39}), kRed);
        PressCancel(dialog);
    });
}

TEST_F(StartFieldTest, TypedSeedIsStored) {
    // The new line in the text presses Enter, which accepts the dialog, so no OK follows.
    const auto effect = Edit(EffectCode::None, [](DialogDriver& dialog) { dialog.Type(IDC_START_FIELD_SEED, "77\n"); });
    EXPECT_THAT(Words(effect, &Key::param2), Each(77));
}

TEST_F(ExplosionTest, AxesCentreAndMapFileAreStoredAndShownAgain) {
    FilterChainPtr effect = Edit(EffectCode::None, [&](DialogDriver& dialog) {
        dialog.Click(IDC_EXPLOSION_2D_ONLY);
        dialog.Click(IDC_EXPLOSION_ROTATION_Y);
        // The centre moves from 50 to 10 percent across, which is stored as 3276.
        dialog.Drag(AtPercent(dialog, 50, 50), AtPercent(dialog, 10, 50));
        ExpectFileDialog(m_folder.Path("card.bmp"));
        dialog.Click(IDC_EXPLOSION_FILE);
        EXPECT_EQ(dialog.Text(IDC_EXPLOSION_FILE_NAME), "card.bmp");
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &Tables::word0), Each(6));
    EXPECT_THAT(Words(effect, &Tables::word1), Each(3));
    EXPECT_THAT(Words(effect, &Tables::word4), Each(3276));
    // Opening the stored effect again shows the map file by its full path, whereas right after the
    // choice only the name was shown.
    Edit(std::move(effect), [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_EXPLOSION_ROTATION_X) + dialog.Text(IDC_EXPLOSION_ROTATION_Y), "-X+Y");
        EXPECT_EQ(dialog.Text(IDC_EXPLOSION_FILE_NAME), m_folder.Path("card.bmp"));
        PressCancel(dialog);
    });
}

TEST_F(MultiplePrismTest, ScreenCenterIsStoredAndTheCheckBoxIsNotForcedOn) {
    // Starts from zero where the defaults are 1 for word0 and 16383 for param3, so a dialog that
    // put its own default back into word0 would be noticed by the check box.
    FilterChainPtr effect = NewEffect(EffectCode::None, [](Key& key) { key.param3 = key.colorTables->word0 = 0; });
    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsChecked(IDC_PRISM_NO_CENTER));
        EXPECT_EQ(dialog.SliderPosition(IDC_PRISM_TURNS), 2520);
        dialog.Click(IDC_PRISM_SCREEN_CENTER);
        EXPECT_EQ(dialog.Pixel(AtPercent(dialog, 50, 50)), kRed);
        PressOk(dialog);
    });
    EXPECT_THAT(Words(effect, &Key::param3), Each(16383));
    EXPECT_THAT(Words(effect, &Tables::word0), Each(0));
}

EffectCase FireworkAutomated() {
    // The click turns random colours off; the slider for colour variation is disabled until then.
    const Script fixColor = [](DialogDriver& dialog) { dialog.Click(IDC_FIREWORK_RANDOM_COLOR); };
    return {.caption = "Firework-Automated",
            .defaults = {{&Key::param0, 3971},
                         {&Key::param2, 16383},
                         {&Key::param3, 16383},
                         {&Key::param4, 16383},
                         {&Key::param5, 16383},
                         {&Tables::word0, 16383},
                         {&Tables::word1, 16383},
                         {&Tables::word2, 1},
                         {&Tables::word3, 8191},
                         {&Tables::word4, 8191},
                         {&Tables::word5, 24575},
                         {&Tables::word6, 24575},
                         {&Tables::word7, 1},
                         {&Tables::word8, 16383}},
            .sliders = {Percent(IDC_FIREWORK_DENSITY, IDC_FIREWORK_DENSITY_READOUT, &Key::param2),
                        Percent(IDC_FIREWORK_DECAY, IDC_FIREWORK_DECAY_READOUT, &Key::param3),
                        Percent(IDC_FIREWORK_BRIGHTNESS, IDC_FIREWORK_BRIGHTNESS_READOUT, &Key::param4),
                        Percent(IDC_FIREWORK_TRAIL_LENGTH, IDC_FIREWORK_TRAIL_LENGTH_READOUT, &Key::param5),
                        Percent(IDC_FIREWORK_TRAIL_QUALITY, IDC_FIREWORK_TRAIL_QUALITY_READOUT, &Tables::word0),
                        Percent(IDC_FIREWORK_COLOR_VARIATION, IDC_FIREWORK_COLOR_VARIATION_READOUT, &Tables::word1,
                                fixColor),
                        Percent(IDC_FIREWORK_SHELLS, IDC_FIREWORK_SHELLS_READOUT, &Tables::word8)},
            .choices = {Choice(IDC_FIREWORK_STYLE, &Key::param1, 2, 2),
                        Choice(IDC_FIREWORK_RANDOM_COLOR, &Tables::word2, 0),
                        Choice(IDC_FIREWORK_SIMULTANEOUS, &Tables::word7, 0)},
            .construct = Construct<CFireworkAutomatedDialog>};
}

EffectCase FireworkSingle() {
    return {.caption = "Firework-Single",
            .defaults = {{&Key::param0, 3971},
                         {&Key::param2, 16383},
                         {&Key::param3, 16383},
                         {&Key::param4, 16383},
                         {&Key::param5, 16383},
                         {&Tables::word0, 16383},
                         {&Tables::word4, 19660},
                         {&Tables::word5, 19660},
                         {&Tables::word6, 16383}},
            .otherDefaults =
                [](Key& key) {
                    // Colours are not words, so they cannot go into the list of defaults above.
                    key.color1 = 0x00FF00FF;
                    key.color2 = 0x0000FFFF;
                },
            .sliders = {Percent(IDC_FIREWORK_START_TIME, IDC_FIREWORK_START_TIME_READOUT, &Key::param2),
                        Percent(IDC_FIREWORK_OPACITY, IDC_FIREWORK_OPACITY_READOUT, &Key::param4),
                        {IDC_FIREWORK_ROTATION_X, IDC_FIREWORK_ROTATION_X_READOUT, &Tables::word1, {-180, 180}},
                        {IDC_FIREWORK_ROTATION_Y, IDC_FIREWORK_ROTATION_Y_READOUT, &Tables::word2, {-180, 180}},
                        {IDC_FIREWORK_ROTATION_Z, IDC_FIREWORK_ROTATION_Z_READOUT, &Tables::word3, {-180, 180}}},
            .construct = Construct<CFireworkSingleDialog>};
}

}  // namespace

// Defined outside the unnamed namespace, so that it can be linked from other sources through the
// cases header.
std::vector<EffectCase> ParticleCases() {
    // The defaults 9830 and 3277 are 30 and 10 percent of 32767. One click on 3D Only changes two
    // words, so it has two rows. Multiple Prism stores 3276 for 10 turns, which makes its default
    // of -983 three turns the other way.
    return {
        FireworkAutomated(),
        FireworkSingle(),
        {.caption = "SNOW",
         .defaults = {{&Key::param0, 9830}, {&Key::param1, 9830}, {&Key::param2, 314}, {&Key::param3, 3971}},
         .sliders = {Percent(IDC_SNOW_HEAVINESS, IDC_SNOW_HEAVINESS_READOUT, &Key::param0),
                     Percent(IDC_SNOW_DISTANCE, IDC_SNOW_DISTANCE_READOUT, &Key::param1)},
         .construct = Construct<CSnowDialog>},
        {.caption = "Start Field",
         .defaults = {{&Key::param0, 9830}, {&Key::param1, 9830}, {&Key::param2, 3971}},
         .sliders = {Percent(IDC_START_FIELD_DENSITY, IDC_START_FIELD_DENSITY_READOUT, &Key::param0),
                     Percent(IDC_START_FIELD_SPEED, IDC_START_FIELD_SPEED_READOUT, &Key::param1)},
         .construct = Construct<CStartFieldDialog>},
        {.caption = "Explosion",
         .defaults = {{&Key::param0, 3971},
                      {&Key::param1, 3277},
                      {&Key::param2, 3277},
                      {&Key::param3, 3277},
                      {&Tables::word0, 1},
                      {&Tables::word1, 1},
                      {&Tables::word2, 1},
                      {&Tables::word4, 16384},
                      {&Tables::word5, 16384}},
         .sliders = {Percent(IDC_EXPLOSION_ROTATION, IDC_EXPLOSION_ROTATION_READOUT, &Key::param1),
                     Percent(IDC_EXPLOSION_SPEED, IDC_EXPLOSION_SPEED_READOUT, &Key::param2),
                     Percent(IDC_EXPLOSION_PHASE, IDC_EXPLOSION_PHASE_READOUT, &Key::param3)},
         .choices = {Choice(IDC_EXPLOSION_AWAY, &Key::param4, 1), Choice(IDC_EXPLOSION_ANTIALIASING, &Key::param5, 1),
                     Choice(IDC_EXPLOSION_2D_ONLY, &Tables::word2, 0), Choice(IDC_EXPLOSION_3D_ONLY, &Tables::word3, 1),
                     Choice(IDC_EXPLOSION_3D_ONLY, &Tables::word1, 7)},
         .construct = Construct<CExplosionDialog>},
        {.caption = "Multiple Prism",
         .defaults = {{&Key::param0, 3},
                      {&Key::param1, -983},
                      {&Key::param2, 16383},
                      {&Key::param3, 16383},
                      {&Key::param4, 16383},
                      {&Key::param5, 16383},
                      {&Tables::word0, 1}},
         .sliders = {{IDC_PRISM_IMAGES, IDC_PRISM_IMAGES_READOUT, &Key::param0, {3, 32}},
                     {IDC_PRISM_TURNS, IDC_PRISM_TURNS_READOUT, &Key::param1, {-3276, 3276}, std::pair(-10, 10)},
                     Percent(IDC_PRISM_DISPLACEMENT, IDC_PRISM_DISPLACEMENT_READOUT, &Key::param2)},
         .choices = {Choice(IDC_PRISM_NO_CENTER, &Tables::word0, 0)},
         .construct = Construct<CMultiplePrismDialog>},
    };
}

}  // namespace lumox::test
