// lumox render: one frame of a stack of clips, through the render shell.

#include "standins/host/command_files.h"
#include "standins/host/commands.h"

namespace lumox::host {

ExitStatus RunRender(const Options& options) {
    Timeline timeline;
    AddClips(timeline, options);
    SaveBmp(options.output, RenderTimeline(timeline, options.at, options.size.value_or(timeline.SourceSize())));
    return ExitStatus::Done;
}

}  // namespace lumox::host
