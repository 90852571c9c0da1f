/*
 * Describes an open dialog: the file browser, and beside it a column with the buttons, a pane and
 * a "Play" box.
 */
#include "resources/fxpanel/clip_file.h"

#include "platform/ui/file_dialog.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/shared.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_CLIP_FILE, [] {
    // The stretch keeps the buttons at the top and the pane at the bottom.
    Item side = Column({
        Button(IDOK, "OK").Default(),
        Button(IDCANCEL, "Cancel"),
        Stretch(),
        Frame(IDC_CLIP_FILE_PANE, {130, 98}),
        CheckBox(IDC_CLIP_FILE_PLAY, "Play"),
    });
    return Dialog("Open", Row({FileBrowser(), std::move(side)}).Gap(10));
});

}  // namespace
}  // namespace lumox::fx
