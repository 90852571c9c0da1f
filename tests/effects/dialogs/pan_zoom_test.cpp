/*
 * Tests the dialog in which a rectangle on the picture is moved and sized for panning and zooming.
 * Scripts drag the rectangle or press the buttons that set it, and the stored corner words are
 * then compared, either as they are or converted back to pixels. The words measure from the lower
 * left with 16383 for the full width or height, while the picture's pixels count from the top, so
 * the vertical ones are turned over. The last test follows a two-coloured clip through the source
 * and result views.
 */
#include "resources/fxpanel/pan_zoom.h"

#include "tests/effects/support/effect_dialog_test.h"
#include "tests/support/media_files.h"

namespace lumox::test {
namespace {

using Corners = std::vector<int>;

// Of a new effect, on the test card.
constexpr Point kCentre{160, 120};
constexpr Point kUpperLeft{80, 60};
constexpr Point kUpperRight{240, 60};
constexpr Point kLowerLeft{80, 180};
constexpr Point kLowerRight{240, 180};

// The order is left, bottom, right, top, and only the first keyframe is read.
Corners StoredCorners(const FilterChainPtr& effect) {
    const KeyframeRecord& key = *effect->keyframes;
    return {key.param0, key.param1, key.param2, key.param3};
}

// Back in pixels of the test card, to the nearest.
Rect StoredEdges(const FilterChainPtr& effect) {
    // Adding 8191, half the divisor, rounds to the nearest pixel: 4095 gives 1318591 / 16383,
    // which is 80, whereas plain truncation would give 79.
    const auto x = [](int word) { return (word * kTestCardSize.width + 8191) / 16383; };
    const auto y = [](int word) { return kTestCardSize.height - (word * kTestCardSize.height + 8191) / 16383; };
    const Corners words = StoredCorners(effect);
    return {x(words[0]), y(words[3]), x(words[2]), y(words[1])};
}

using PanZoomTest = EffectDialogTest;

TEST_F(PanZoomTest, TheCentreMovesTheRectangleAndACornerSizesIt) {
    // With the aspect kept, only the horizontal distance counts: the lower left corner taken to
    // 160,10 leaves a width of 80 and so a height of 60, measured from the opposite corner at
    // 240,60. Without it both directions count, but a corner stops 10 pixels short of the opposite
    // one, as in 230,60 to 240,70.
    const struct {
        bool keepAspect;
        Point from;
        Point to;
        Rect edges;
    } cases[] = {
        {true, kCentre, {150, 140}, {70, 80, 230, 200}},     {true, kCentre, {310, 5}, {160, 0, 320, 120}},
        {true, kLowerLeft, {160, 10}, {160, 60, 240, 120}},  {true, kLowerRight, {280, 10}, {80, 60, 280, 210}},
        {true, kUpperRight, {200, 230}, {80, 90, 200, 180}}, {true, kUpperLeft, {40, 230}, {40, 30, 240, 180}},
        {false, kLowerLeft, {30, 100}, {30, 60, 240, 100}},  {false, kUpperRight, {10, 230}, {80, 170, 90, 180}},
        {false, kLowerLeft, {300, 10}, {230, 60, 240, 70}},
    };
    for (const auto& row : cases) {
        const auto effect = Edit(EffectCode::PanZoom, ThenOk([&](DialogDriver& dialog) {
                                     // The box starts out ticked, so one click lets the aspect go.
                                     if (!row.keepAspect) dialog.Click(IDC_PAN_ZOOM_KEEP_ASPECT);
                                     DragOnPicture(dialog, row.from, row.to);
                                     EXPECT_TRUE(IsMarked(dialog, row.edges.TopLeft()));
                                     EXPECT_TRUE(IsMarked(dialog, row.edges.Center()));
                                 }));
        EXPECT_EQ(StoredEdges(effect), row.edges);
    }
}

TEST_F(PanZoomTest, TheAspectThatIsKeptIsThatOfTheLastDrag) {
    const auto effect = Edit(EffectCode::PanZoom, ThenOk([](DialogDriver& dialog) {
                                 dialog.Click(IDC_PAN_ZOOM_KEEP_ASPECT);
                                 // This drag makes the rectangle 160 by 40, or 4 to 1. Quarter
                                 // Image restores 160 by 120 but not the aspect to keep, so the
                                 // last drag, to a width of 200, gives a height of 50.
                                 DragOnPicture(dialog, kLowerRight, {240, 100});
                                 dialog.Click(IDC_PAN_ZOOM_KEEP_ASPECT);
                                 dialog.Click(IDC_PAN_ZOOM_QUARTER_IMAGE);
                                 DragOnPicture(dialog, kLowerRight, {280, 180});
                             }));
    EXPECT_EQ(StoredEdges(effect), (Rect{80, 60, 280, 110}));
}

TEST_F(PanZoomTest, AnEdgeThatTheAspectPushesOffThePictureStopsAtItsBorder) {
    // Twelve times as high as wide.
    auto effect = NewEffect(EffectCode::PanZoom, [](KeyframeRecord& key) { key.param2 = 4607; });
    effect = Edit(std::move(effect), ThenOk([](DialogDriver& dialog) {
                      // The width grows from 10 to 240, which would need a height of 2880. The top
                      // edge stops at the border instead, and the pointer must still find the
                      // corner there.
                      DragOnPicture(dialog, {90, 60}, {320, 60});
                      dialog.MoveTo(OnPicture(dialog, {320, 0}));
                      EXPECT_EQ(dialog.Window().GetCursor(), IDC_POINT_CURSOR);
                  }));
    EXPECT_EQ(StoredCorners(effect), (Corners{4095, 4095, 16383, 16383}));
}

TEST_F(PanZoomTest, TheButtonsCoverTheWholePictureOrItsMiddle) {
    auto effect = Edit(EffectCode::PanZoom, ThenOk([](DialogDriver& dialog) {
                           dialog.Click(IDC_PAN_ZOOM_FULL_IMAGE);
                           EXPECT_FALSE(IsMarked(dialog, kUpperLeft));
                       }));
    EXPECT_EQ(StoredCorners(effect), (Corners{0, 0, 16383, 16383}));

    effect = Edit(std::move(effect), ThenOk([](DialogDriver& dialog) {
                      dialog.Click(IDC_PAN_ZOOM_QUARTER_IMAGE);
                      EXPECT_TRUE(IsMarked(dialog, kLowerRight));
                  }));
    EXPECT_EQ(StoredCorners(effect), (Corners{4095, 4095, 12287, 12287}));
}

// The middle half, a quarter of the picture, is 4095 to 12287 however the rectangle got there, even where the
// default words of a new effect, 12285, fall on the same pixels.
TEST_F(PanZoomTest, QuarterImageStoresTheMiddleHalfWhateverCameBefore) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"at once", {IDC_PAN_ZOOM_QUARTER_IMAGE}},
        {"after Full Image", {IDC_PAN_ZOOM_FULL_IMAGE, IDC_PAN_ZOOM_QUARTER_IMAGE}},
        {"twice", {IDC_PAN_ZOOM_QUARTER_IMAGE, IDC_PAN_ZOOM_QUARTER_IMAGE}},
    };
    for (const auto& [name, buttons] : cases) {
        const auto effect = Edit(EffectCode::PanZoom, ThenOk([&](DialogDriver& dialog) {
                                     for (const int button : buttons) dialog.Click(button);
                                 }));
        for (const WordField field : {&KeyframeRecord::param0, &KeyframeRecord::param1}) {
            EXPECT_THAT(Words(effect, field), testing::Each(4095)) << name;
        }
        for (const WordField field : {&KeyframeRecord::param2, &KeyframeRecord::param3}) {
            EXPECT_THAT(Words(effect, field), testing::Each(12287)) << name;
        }
    }
}

TEST_F(PanZoomTest, CornersAreLoadedOntoThePictureAndLockedWhileHidden) {
    // Words outside 0 to 16383 are brought to the nearest limit, -200 to 0 and 20000 to 16383.
    auto effect = NewEffect(EffectCode::PanZoom, [](KeyframeRecord& key) {
        key.param0 = -200;
        key.param3 = 20000;
    });
    effect = Edit(std::move(effect), ThenOk([](DialogDriver& dialog) {
                      // The double-click hides the rectangle, and a drag from where its corner was
                      // must then change nothing.
                      dialog.DoubleClickAt(OnPicture(dialog, {300, 200}));
                      EXPECT_FALSE(IsMarked(dialog, kLowerRight));
                      DragOnPicture(dialog, kLowerRight, kCentre);
                      dialog.Click(IDC_PAN_ZOOM_MOVIE_QUALITY);
                  }));
    EXPECT_EQ(StoredCorners(effect), (Corners{0, 4095, 12285, 16383}));
}

TEST_F(PanZoomTest, TheSourceViewFollowsTheCursorHoweverItMovesButNotQuickPlay) {
    // The clip changes from green to blue in its middle.
    m_timeline.AddClip(MakeFlatMovie(m_folder, "colors.avi", {kGreen, kBlue}));
    Edit(EffectCode::PanZoom, ThenOk([](DialogDriver& dialog) {
             // The first pixel belongs to the source view and lies outside the default rectangle,
             // clear of its marks; the second is the middle of the result.
             const auto views = [&] {
                 return std::pair(dialog.Pixel(OnPicture(dialog, {10, 10})),
                                  dialog.Pixel(dialog.RectOf(IDC_PAN_ZOOM_RESULT).Center()));
             };
             EXPECT_EQ(views(), std::pair(kGreen, kGreen));
             dialog.DragSliderTo(IDC_POSITION, 48);
             for (int step = 0; step < 4; ++step) dialog.Click(IDC_STEP_FORWARD);
             EXPECT_EQ(views(), std::pair(kBlue, kBlue));

             // During quick play the result shows green while the source view stays blue. Stopping
             // it brings the two together again.
             dialog.Open(IDC_QUICK_PLAY, PressOk);
             dialog.Advance(500ms);
             EXPECT_EQ(views(), std::pair(kBlue, kGreen));
             dialog.Click(IDC_QUICK_PLAY);
             EXPECT_EQ(views(), std::pair(kGreen, kGreen));

             // The End key reaches the slider only while it has the focus.
             dialog.Dialog().GetDlgItem(IDC_POSITION).SetFocus();
             dialog.PressKey(VK_END);
             EXPECT_EQ(views(), std::pair(kBlue, kBlue));
         }));
}

}  // namespace
}  // namespace lumox::test
