// lumox, with no command: the window that lists every dialog.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/ui/desktop.h"
#include "standins/host/command_files.h"
#include "standins/host/commands.h"
#include "standins/host/dialog_run.h"
#include "standins/host/host_window.h"

namespace lumox::host {
namespace {

// In the user's cache, where it can be in nobody's way.
std::string FramePath() {
    // An empty XDG_CACHE_HOME counts as unset, and then the folder is .cache under HOME. With
    // HOME=/home/u the result is /home/u/.cache/lumox/frame.bmp.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const std::string folder = (cache && *cache ? cache : std::string(home ? home : "") + "/.cache") + "/lumox";
    // Makes missing parents too, and accepts a folder that already exists. Throws when it cannot
    // make one.
    std::filesystem::create_directories(folder);
    return folder + "/frame.bmp";
}

void RenderInsteadOfOpening(Workbench& workbench) {
    const std::string path = FramePath();
    SaveBmp(path, workbench.Render({640, 480}));
    std::printf(
        "There is no display, so a frame of the clip was rendered instead: %s\n"
        "To open the dialogs, run this again on a desktop (DISPLAY must be set).\n"
        "To save a picture of one without a display: lumox effect 1111 --screenshot flip.png\n",
        path.c_str());
}

}  // namespace

ExitStatus RunWindow(const Options& options) {
    Workbench workbench(options);
    // A screenshot run goes on to the dialog even without a display. Only a run with neither is
    // turned into a rendered frame, which still counts as Done.
    if (!options.screenshot && !HasDisplay()) {
        RenderInsteadOfOpening(workbench);
        return ExitStatus::Done;
    }
    ClipTrim trim(options);
    return RunDialog(options, [&] {
        // The result of DoModal is not used, so closing the window in whatever way reports true.
        CHostWindow(workbench, trim).DoModal();
        return true;
    });
}

}  // namespace lumox::host
