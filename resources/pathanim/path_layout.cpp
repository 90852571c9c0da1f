/*
 * Lays out the panel common to the path dialogs. PathPanel places the caller's parts beside and
 * below the editing area, then adds the key-frame controls and the row of times underneath.
 */
#include "resources/pathanim/path_layout.h"

#include <utility>

#include "motionpath/model/path.h"
#include "resources/pathanim/path_ids.h"

namespace lumox::anim {
namespace {

using namespace layout;

// Measured from the left edge of the panel. KeyFrameControls is already inset by kDialogMargin, so
// it subtracts that margin: were the margin 7, the slider's offset would be 7.
constexpr int kSliderLeft = 14;  // so that the middle of its thumb stands under the key frames of the bar
// The slider ends at 14 + 415 = 429, which leaves 13 of the panel's 442 at the right.
constexpr int kSliderWidth = 415;

Item TimeField(int id) {
    return Label(id, "00:00:00:00").Centered().Sunken().Colored(kCyan, kBlack);
}

// clang-format off
Item Times() {
    const auto over = [](Item caption, int id) { return Column({std::move(caption), TimeField(id)}).Gap(3).Grow(); };
    return Row({
        over(Label("Starting Time: 0 %").Centered(), IDC_START_TIME),
        over(Row({Stretch(), Label("Cursor at:"), Label(IDC_CURSOR_PERCENT, "100").RightAligned(), Label("%"), Stretch()})
                 .Gap(2),
             IDC_CURSOR_TIME),
        over(Label("Clip Duration:").Centered(), IDC_DURATION),
        over(Label("Ending Time: 100 %").Centered(), IDC_END_TIME),
    });
}

Item KeyFrameControls(int sliderId, int iconId) {
    // The hidden stack holds the key's percentage and time and the default button for Enter. The
    // key bar's placeholder is 1 by 1, so it marks a position and not a size.
    return Column({
        HorizontalLine(),
        Row({
            Label("Key Frame (KF) Controls"),
            Icon(iconId, IDB_KEY_FRAME, {20, 11}),
            Stack({Label(IDC_KEY_PERCENT, "100"), TimeField(IDC_KEY_TIME), Button(IDC_ENTER, "").Default()})
                .Hidden().Grow(),
            Button(IDC_DELETE_KEY, "&Delete KF"),
            Button(IDC_CLEAR_KEYS, "Clear &All KFs"),
        }),
        Stack({
            Placeholder(IDC_KEY_BAR, {1, 1}).At({0, 7}),
            Slider(sliderId, 0, 100).Width(kSliderWidth).At({kSliderLeft - kDialogMargin, 13}),
        }),
        Times(),
    });
}

}  // namespace

Item PathPanel(PathDialogParts parts) {
    // The editing area touches the panel's left edge; whatever stands below it gets its left
    // margin here.
    const auto inset = [](Item item) { return Row({Space(kDialogMargin), std::move(item).Grow()}).Gap(0); };
    return Row({
        Column({
            Row({
                Column({Placeholder(IDC_STATIC, kEditArea.GetSize()), inset(std::move(parts.below))})
                    .Gap(kDialogMargin).Width(kEditArea.Width()),
                Column({Space(kDialogMargin), std::move(parts.beside).Grow()}).Gap(0).Grow(),
            }).Gap(kDialogMargin),
            inset(KeyFrameControls(parts.keySliderId, parts.keyIconId)),
            Space(2),
        }).Gap(8).Grow(),
        Space(kDialogMargin),
    }).Gap(0).Width(kPathPanelWidth);
}
// clang-format on

}  // namespace lumox::anim
