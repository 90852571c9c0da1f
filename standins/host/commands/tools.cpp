/*
 * Runs the output settings, cutout mask and vector scope dialogs on a timeline filled from the
 * options. Mask and scope share one function and differ only in their tool code, while output
 * edits a local settings record that starts from defaults taken from the timeline.
 */
#include "standins/host/command_files.h"
#include "standins/host/commands.h"
#include "standins/host/dialog_run.h"
#include "standins/host/tool_dialogs.h"

namespace lumox::host {
namespace {

ExitStatus RunFrameTool(ToolCode tool, const Options& options) {
    Timeline timeline;
    AddClips(timeline, options);
    return RunDialog(options, [&] { return ShowFrameTool(tool, timeline); });
}

}  // namespace

ExitStatus RunOutput(const Options& options) {
    Timeline timeline;
    AddClips(timeline, options);
    OutputSettings settings = DefaultOutputSettings(timeline);
    return RunDialog(options, [&] { return EditOutputSettings(settings); });
}

ExitStatus RunMask(const Options& options) {
    return RunFrameTool(ToolCode::CutoutMask, options);
}

ExitStatus RunScope(const Options& options) {
    return RunFrameTool(ToolCode::VectorScope, options);
}

}  // namespace lumox::host
