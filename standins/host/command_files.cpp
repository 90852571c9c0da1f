/*
 * Links the command line to the timeline, the renderer and the files on disk. AddClips fills a
 * timeline from the operands, RenderTimeline draws a moment of it into a new DIB, and SaveBmp
 * writes such a picture out. Failures become a HostError, so callers need not test results.
 */
#include "standins/host/command_files.h"

#include "platform/base/file.h"
#include "platform/base/text.h"
#include "reader/qrvavi.h"
#include "rendershell/rendershell.h"
#include "standins/host/core/clip_path.h"
#include "standins/host/core/host_error.h"

namespace lumox::host {

std::optional<SequenceInfo> SequenceOf(const Options& options) {
    if (!options.sequenceCount) return std::nullopt;
    return SequenceInfo{.fileCount = *options.sequenceCount, .framesPerSecond = kDefaultFrameRate};
}

std::string PathForReader(ScratchFolder& scratch, const std::string& clip,
                          const std::optional<SequenceInfo>& sequence) {
    // Leaves room for the number in a sequence's file names to grow.
    constexpr size_t kLongestPath = kSequenceNameSize - sizeof "32767";
    // The sizeof counts the terminating null too, so six bytes are held back: five digits and the
    // end of the string.
    return ShortClipPath(scratch, clip, sequence, kLongestPath);
}

void AddClips(Timeline& timeline, const Options& options, size_t firstOperand) {
    // For a command whose first operand is not a clip, `firstOperand` is 1, and a single operand
    // still brings in the sample clip.
    if (options.operands.size() <= firstOperand) timeline.AddSampleClip();
    for (size_t i = firstOperand; i < options.operands.size(); ++i) {
        timeline.AddClip(options.operands[i], SequenceOf(options));
    }
}

GlobalBlock RenderTimeline(Timeline& timeline, int32_t time, Size size, const QRV_FILTERS* effect) {
    GlobalBlock frame = AllocDib(size);
    if (!frame) throw HostError(Format("not enough memory for a frame of %dx%d", size.width, size.height));
    // There must be a clip on the timeline by now, since its track and node go to the renderer.
    const TimelineNode& top = timeline.EditedNode();
    // The renderer takes 16-bit sizes, so both sides have to fit in an int16_t.
    const int16_t result =
        GLOBALRENDERSHELL(time, frame.Data(), &timeline.GetProject(), static_cast<int16_t>(size.width),
                          static_cast<int16_t>(size.height), top.track, &top, effect, nullptr);
    if (result != kRenderOk) throw HostError(Format("cannot read the clips at %d ms", time));
    return frame;
}

void SaveBmp(const std::string& path, DibView picture) {
    if (!ReplaceFile(path, EncodeBmpFile(picture))) throw HostError("cannot write " + path);
}

}  // namespace lumox::host
