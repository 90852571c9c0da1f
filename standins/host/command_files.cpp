#include "standins/host/command_files.h"

#include "platform/base/file.h"
#include "standins/host/core/host_error.h"

namespace lumox::host {

std::optional<SequenceInfo> SequenceOf(const Options& options) {
    if (!options.sequenceCount) return std::nullopt;
    return SequenceInfo{.fileCount = *options.sequenceCount, .framesPerSecond = kDefaultFrameRate};
}

void AddClips(Timeline& timeline, const Options& options, size_t firstOperand) {
    if (options.operands.size() <= firstOperand) timeline.AddSampleClip();
    for (size_t i = firstOperand; i < options.operands.size(); ++i) {
        timeline.AddClip(options.operands[i], SequenceOf(options));
    }
}

void SaveBmp(const std::string& path, DibView picture) {
    if (!ReplaceFile(path, EncodeBmpFile(picture))) throw HostError("cannot write " + path);
}

}  // namespace lumox::host
