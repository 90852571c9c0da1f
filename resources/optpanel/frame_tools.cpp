/*
 * Builds the templates of two tools, Make Cut-out Mask and Video Vector Scope. Both use
 * FrameSlider to move through frames, and the second combines pictures and settings in columns.
 * Their controls overlap only in ids that both need, which is allowed because the templates are
 * separate dialogs.
 */
#include "controls/arrow/arrow_button.h"
#include "platform/ui/resources.h"
#include "resources/optpanel/ids.h"

namespace lumox::tools {
namespace {

using namespace layout;

// Three pictures of this width with two gaps between them ask for 3 × 224 + 2 × 16 = 704.
constexpr int kColumnWidth = 224;
constexpr int kColumnGap = 16;

// The arrow buttons are owner-drawn, so their look comes from drawing code and not from the texts.
// Their size is taken from CArrowButton, so that the room fits what the control draws.
Item FrameSlider() {
    return Row({OwnerDrawButton(IDC_FRAME_BACK, "Back", CArrowButton::kSize), Slider(IDC_FRAME_SLIDER, 0, 100).Grow(),
                OwnerDrawButton(IDC_FRAME_FORWARD, "Forward", CArrowButton::kSize)});
}

// Close has the id IDOK and is the default button, so Enter closes the dialog.
const DialogResource kCutoutMask(kModule, IDD_CUTOUT_MASK, [] {
    Item buttons =
        Row({Button(IDC_REVERSE, "&Reverse"), Button(IDC_CLEAR_CUTS, "&Clear All Cuts"), Button(IDC_SAVE_MASK, "&Save"),
             Stretch(), Button(IDC_TOOL_HELP, "&Help"), Button(IDOK, "&Close").Default()});
    return Dialog("Make Cut-out Mask", Column({Frame(IDC_MASK_PREVIEW, {480, 360}).Aligned(Align::Center),
                                               FrameSlider(), Space(), std::move(buttons)}));
});

// The width is fixed, so only the height is given: the two scopes are 224 by 224, the video frame
// 224 by 200.
Item Picture(std::string title, int id, int height) {
    return Column({Label(std::move(title)).Centered(), Frame(id, {kColumnWidth, height})});
}

// The "100" is only a first text and does not follow the slider: hue shows it too, though its
// slider ends at 72. The number and the unit have fixed widths, so the numbers line up even where
// a caller gives no unit.
Item Setting(std::string label, int sliderId, int maximum, int textId, std::string unit = "") {
    Item heading = Row({Label(std::move(label)), Stretch(), Label(textId, "100").RightAligned().Width(36),
                        Label(std::move(unit)).Width(14)});
    return Column({std::move(heading).Gap(2), Slider(sliderId, 0, maximum)}).Gap(2);
}

Item ScopeColumns() {
    Item frame = Column({Picture("Video Frame", IDC_VIDEO_FRAME, 200), FrameSlider(), Stretch(),
                         Button(IDC_SHOW_EFFECT, "&Show Effect").Aligned(Align::Center)});
    Item vectorscope = Column({Picture("Vectorscope", IDC_VECTORSCOPE, kColumnWidth),
                               Setting("Sharpness:", IDC_SHARPNESS, 100, IDC_SHARPNESS_TEXT, "%")});
    Item waveform = Column({Picture("Waveform", IDC_WAVEFORM, kColumnWidth),
                            Setting("Intensity:", IDC_INTENSITY, 100, IDC_INTENSITY_TEXT, "%")});
    return Row({std::move(frame), std::move(vectorscope), std::move(waveform)}).Gap(kColumnGap);
}

// The middle column has the fixed width and the outer two grow equally, which keeps it under the
// vectorscope although the group's border takes some room at the sides. The ranges differ (0 to
// 100, 72 or 200), so code that sets a position must use the maximum of that slider.
Item AdjustmentColumns() {
    Item balance = Column({Setting("Black Balance:", IDC_BLACK_BALANCE, 100, IDC_BLACK_BALANCE_TEXT, "%"),
                           Setting("White Balance:", IDC_WHITE_BALANCE, 100, IDC_WHITE_BALANCE_TEXT, "%")});
    Item chroma = Column({Setting("Hue:", IDC_HUE, 72, IDC_HUE_TEXT, "°"),
                          Setting("Saturation:", IDC_SATURATION, 200, IDC_SATURATION_TEXT)});
    Item luma = Column({Setting("Brightness:", IDC_BRIGHTNESS, 200, IDC_BRIGHTNESS_TEXT),
                        Setting("Contrast:", IDC_CONTRAST, 200, IDC_CONTRAST_TEXT)});
    return Row({std::move(balance).Grow(), std::move(chroma).Width(kColumnWidth), std::move(luma).Grow()})
        .Gap(kColumnGap);
}

const DialogResource kVectorScope(kModule, IDD_VECTOR_SCOPE, [] {
    Item buttons = Row(
        {Button(IDC_DEFAULT, "&Default"), Stretch(), Button(IDC_TOOL_HELP, "&Help"), Button(IDOK, "&Close").Default()});
    return Dialog("Video Vector Scope",
                  Column({ScopeColumns(), Group("Adjustment", AdjustmentColumns()), std::move(buttons)}).Gap(10));
});

}  // namespace
}  // namespace lumox::tools
