// lumox render: one frame of a stack of clips, through the render shell.

#include "platform/base/text.h"
#include "rendershell/rendershell.h"
#include "standins/host/command_files.h"
#include "standins/host/commands.h"
#include "standins/host/core/host_error.h"

namespace lumox::host {

ExitStatus RunRender(const Options& options) {
    Timeline timeline;
    AddClips(timeline, options);

    const Size size = options.size.value_or(timeline.SourceSize());
    const GlobalBlock frame = AllocDib(size);
    if (!frame) throw HostError(Format("not enough memory for a frame of %dx%d", size.width, size.height));

    const int16_t result =
        GLOBALRENDERSHELL(options.at, frame.Data(), &timeline.GetProject(), static_cast<int16_t>(size.width),
                          static_cast<int16_t>(size.height), kNoEditTrack, nullptr, nullptr, nullptr);
    if (result != kRenderOk) throw HostError(Format("cannot read the clips at %d ms", options.at));
    SaveBmp(options.output, frame);
    return ExitStatus::Done;
}

}  // namespace lumox::host
