/*
 * Registers two small dialogs, one that asks for a number of steps and one that shows progress,
 * with two strings.
 */
#include "resources/fxpanel/quick_play.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kOptions(kModule, IDD_QUICK_PLAY_OPTION, [] {
    Item steps = Row({Label("Quick Play Steps:"), Stretch(), SpinEdit(IDC_QUICK_STEPS, IDC_QUICK_STEPS_SPIN)});
    return Dialog("Quick Play Option", Column({steps, OkCancelRow()}).Gap(14).Width(220));
});

// The title and the hint are empty here, so their texts must be set at run time.
const DialogResource kProgress(kModule, IDD_QUICK_PLAY_PROGRESS, [] {
    return Dialog("", Column({Placeholder(IDC_PROGRESS_BAR, {280, 16}), Label(IDC_PROGRESS_HINT).Centered()}).Gap(14),
                  18);
});

const StringResource kStrings(kModule, "quick play", [] {
    return StringTable{{IDS_CREATING_QUICK_PLAY, "Creating Quick Play Frames"}, {IDS_PRESS_ESC, "Press Esc To Cancel"}};
});

}  // namespace
}  // namespace lumox::fx
