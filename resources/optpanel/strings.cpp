/*
 * Holds the texts of the output panel, its file dialog titles, confirmations and an error message,
 * in one table looked up by string id.
 */
#include "platform/ui/resources.h"
#include "resources/optpanel/ids.h"

namespace lumox::tools {
namespace {

// Adjacent literals join with nothing between them, so the space that ends a piece, as in "not
// enough ", must stay. The line breaks and runs of spaces inside the texts are part of what the
// user sees, laid out by hand.
const StringResource kStrings(kModule, "strings", [] {
    return StringTable{
        {IDS_SAVE_MASK_TITLE, "Save As Cut-out Bitmap"},
        {IDS_LOAD_SETTINGS_TITLE, "Load Output Setting"},
        {IDS_SAVE_SETTINGS_TITLE, "Save Output Setting"},
        {IDS_CONFIRM_SUB_PIXEL,
         "Sub-pixel rendering is processing and RAM intensive. \n\n          Turn on Sub-pixel rendering ?"},
        {IDS_CONFIRM_DISK_RENDER,
         "Disk Rendering uses your hard drive instead of RAM in certain situations. (useful when there is not enough "
         "RAM for a particular task, but otherwise slower)  Uses drive indicated by \"temp\" in autoexec.bat \n\n"
         "       Turn on Disk Rendering ?"},
        {IDS_BAD_FILE_NAME, "Not a valid file name"},
        {IDS_CONFIRM_RECOMPRESS,
         "Forces output to always be recompressed.   Normally, video will not be recompressed if the input and output "
         "parameters are the same (i.e. same frame size, rate, compression etc).   Checking this box overides this "
         "capability.\n\nTurn on \"Recompress Output?\""},
    };
});

}  // namespace
}  // namespace lumox::tools
