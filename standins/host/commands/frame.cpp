// lumox frame: one frame of a clip, as the reader gives it.

#include "platform/base/text.h"
#include "reader/qrvavi.h"
#include "standins/host/command_files.h"
#include "standins/host/commands.h"
#include "standins/host/core/host_error.h"
#include "standins/host/core/scratch_folder.h"

namespace lumox::host {

ExitStatus RunFrame(const Options& options) {
    const std::string& clip = options.operands[0];
    const std::optional<SequenceInfo> sequence = SequenceOf(options);
    // With a sequence the highest frame number is 32767, without one it is the int32_t maximum.
    const int number = ParseNumber("the frame number", options.operands[1], 0, sequence ? INT16_MAX : INT32_MAX);

    // Stays in scope until the frame has been read, since the path may lead into this folder.
    ScratchFolder scratch;
    const std::string path = PathForReader(scratch, clip, sequence);
    // The reader takes the address of this pointer, which is null for a clip that is no sequence.
    const SequenceInfo* description = sequence ? &*sequence : nullptr;
    const GlobalBlock frame = GlobalBlock::Adopt(QRV_AVIVIDEOREADFRAME(path.c_str(), number, &description));
    if (!frame) throw HostError(Format("cannot read frame %d of %s", number, clip.c_str()));
    SaveBmp(options.output, frame);
    return ExitStatus::Done;
}

}  // namespace lumox::host
