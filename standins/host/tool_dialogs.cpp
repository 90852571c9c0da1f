/*
 * Opens the tool dialogs through INITOPTPANEL, the one entry they share, with the arguments that
 * each kind needs. The output settings are a record that DefaultOutputSettings fills from the
 * timeline and EditOutputSettings hands over by pointer, then prints if accepted. ShowFrameTool
 * passes the project and the edited node instead, with no record to edit. In both, the answer
 * comes back through a 16-bit flag that starts at 0, so a dialog that leaves it alone counts as
 * cancelled.
 */
#include "standins/host/tool_dialogs.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/base/text.h"
#include "standins/host/core/field_line.h"

namespace lumox::host {
namespace {

void PrintSettings(const OutputSettings& settings) {
    // Takes the bytes of the compressor code in memory order, as four characters; bit_cast
    // compiles only while the field is four bytes wide.
    const auto compressor = std::bit_cast<std::array<char, 4>>(settings.VCompressionType);
    // clang-format off
    FieldLine().Add("Description", FieldText(settings.Description))
               .Add("VFramesPerSec", double{settings.VFramesPerSec})
               .Add("Recompress", settings.Recompress)
               .Add("VbStdAA", settings.VbStdAA)
               .Add("VbNoEffect", settings.VbNoEffect).Print();
    // The flag for no key frames is kept in ABitsPerSample, among the audio fields. It is printed
    // here as a value of its own and masked off in the next group, so that the sample size appears
    // without it.
    FieldLine().Add("VResWidth", settings.VResWidth)
               .Add("VResHeight", settings.VResHeight)
               .Add("VbRatio", settings.VbRatio)
               .Add("VCompressionType", FieldText(compressor))
               .Add("VBitsPerPixel", settings.VBitsPerPixel)
               .Add("PaletteFile", FieldText(settings.PaletteFile))
               .Add("VQuality", settings.VQuality)
               .Add("VDataRate", settings.VDataRate)
               .Add("VKeyFrame", settings.VKeyFrame)
               .Add("NoKeyFrames", (settings.ABitsPerSample & kNoKeyFramesFlag) != 0)
               .Add("VInterleave", settings.VInterleave)
               .Add("VFieldHandling", settings.VFieldHandling).Print();
    FieldLine().Add("AbEnableAudio", settings.AbEnableAudio)
               .Add("ABitsPerSample", settings.ABitsPerSample & ~kNoKeyFramesFlag)
               .Add("ASamplePerSec", settings.ASamplePerSec)
               .Add("AChannels", settings.AChannels).Print();
    FieldLine().Add("IResWidth", settings.IResWidth)
               .Add("IResHeight", settings.IResHeight)
               .Add("IbRatio", settings.IbRatio)
               .Add("IFileType", static_cast<int>(settings.IFileType))
               .Add("IBitsPerPixel", settings.IBitsPerPixel)
               .Add("IJpegQuality", settings.IJpegQuality)
               .Add("ICompression", settings.ICompression)
               .Add("IFieldSequence", settings.IFieldSequence).Print();
    FieldLine().Add("FResWidth", settings.FResWidth)
               .Add("FResHeight", settings.FResHeight)
               .Add("AbRatio", settings.AbRatio).Print();
    // clang-format on
}

}  // namespace

OutputSettings DefaultOutputSettings(const Timeline& timeline) {
    const Size source = timeline.SourceSize();
    // Clamped before the cast, so the narrowing starts from a size within the output limits. Width
    // and height are clamped each on its own, so a source beyond a limit can change its
    // proportions.
    const auto width = static_cast<uint16_t>(std::clamp(source.width, kSmallestOutput.width, kLargestOutput.width));
    const auto height = static_cast<uint16_t>(std::clamp(source.height, kSmallestOutput.height, kLargestOutput.height));
    return {.OutputKind = RenderKind::Movie,
            .VFramesPerSec = static_cast<float>(timeline.FrameRate()),
            .VResWidth = width,
            .VResHeight = height,
            .VBitsPerPixel = 24,
            .VQuality = 100,
            .VDataRate = kDefaultDataRate,
            .VKeyFrame = 1,
            .VInterleave = 1,
            .ABitsPerSample = 16,
            .ASamplePerSec = 22050,
            .AChannels = 1,
            .IResWidth = width,
            .IResHeight = height,
            .IBitsPerPixel = 24,
            .IJpegQuality = 75,
            .FResWidth = width,
            .FResHeight = height,
            .AbEnableAudio = 1};
}

bool EditOutputSettings(OutputSettings& settings) {
    int16_t accepted = 0;
    // The settings belong to no clip, so project, node and chain stay null and the size 0.
    INITOPTPANEL(nullptr, nullptr, ToolCode::OutputSettings, nullptr, &accepted, nullptr, 0, 0, &settings);
    if (accepted) PrintSettings(settings);
    return accepted != 0;
}

bool ShowFrameTool(ToolCode tool, Timeline& timeline) {
    const TimelineNode& node = timeline.EditedNode();
    const Size size = timeline.SourceSize();
    int16_t accepted = 0;
    // The size is that of the source, not of the output settings, and has to fit 16 bits.
    INITOPTPANEL(&timeline.GetProject(), &node, tool, nullptr, &accepted, node.chain, static_cast<int16_t>(size.width),
                 static_cast<int16_t>(size.height), nullptr);
    return accepted != 0;
}

}  // namespace lumox::host
