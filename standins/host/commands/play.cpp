// lumox play: the clip player and trimmer.

#include "platform/base/file.h"
#include "player/clipdeck.h"
#include "standins/host/command_files.h"
#include "standins/host/core/field_line.h"
#include "standins/host/core/host_error.h"
#include "standins/host/core/sample_clip.h"
#include "standins/host/dialog_run.h"

namespace lumox::host {
namespace {

// Whether the clip can be played is for the player to say: it knows more kinds than a timeline takes.
std::string ClipToPlay(const Options& options, ScratchFolder& scratch) {
    if (options.operands.empty()) {
        std::string sample = scratch.PathOf("sample.avi");
        WriteSampleClip(sample);
        return sample;
    }
    const std::string& clip = options.operands[0];
    if (!FileExists(clip)) throw HostError("no such file: " + clip);
    return options.sequenceCount ? PathForReader(scratch, clip, true) : clip;
}

}  // namespace

ExitStatus RunPlay(const Options& options) {
    ScratchFolder scratch;
    const std::string path = ClipToPlay(options, scratch);
    const std::optional<SequenceInfo> sequence = SequenceOf(options);
    const SequenceInfo* description = sequence ? &*sequence : nullptr;
    return RunDialog(options, [&] {
        int32_t markIn = 0;
        int32_t markOut = 0;
        INITCLIPDECK(path.c_str(), &markIn, &markOut, {}, kDefaultFrameRate, &description);
        // The entry has no result, but OK never hands back an empty range.
        if (markOut == 0) return false;
        FieldLine().Add("markIn", markIn).Add("markOut", markOut).Print();
        return true;
    });
}

}  // namespace lumox::host
