#include "reader/image_sequence.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/base/file.h"
#include "platform/base/user_hooks.h"
#include "platform/media/still_image.h"
#include "reader/fields.h"
#include "reader/sequence_names.h"

namespace lumox::reader {
namespace {

constexpr std::string_view kNoMemory = "Out of Memory";

// The file at `index`, at 24 bits.
std::optional<StillImage> LoadFile(std::string_view firstPath, int index) {
    const auto path = index >= 0 ? FileNameInSequence(firstPath, index) : std::nullopt;
    auto image = path ? StillImage::Load(*path) : std::nullopt;
    if (image && !image->PromoteTo24()) {
        ShowMessage(kNoMemory);
        return std::nullopt;
    }
    return image;
}

// Weaves the file at `index` and the next into one frame.
std::optional<StillImage> LoadFieldPair(std::string_view firstPath, int index, SequenceMode mode) {
    auto first = LoadFile(firstPath, index);
    auto second = first ? LoadFile(firstPath, index + 1) : std::nullopt;
    if (!first || !second) return std::nullopt;

    const Size size{second->GetSize().width, 2 * second->GetSize().height};
    if (size.height > kMaxDibExtent) return std::nullopt;
    // Rows are repeated rather than blended, so that every line of the frame is a line of one of the files.
    if (!first->Resize(size, StillImage::Sampling::Nearest) || !second->Resize(size, StillImage::Sampling::Nearest)) {
        ShowMessage(kNoMemory);
        return std::nullopt;
    }
    if (mode == SequenceMode::InterlacedA) {
        InterleaveFields(first->Dib(), second->Dib(), Field::Even);
        return first;
    }
    InterleaveFields(second->Dib(), first->Dib(), Field::Odd);
    return second;
}

}  // namespace

GlobalBlock ReadSequenceFrame(std::string_view firstPath, int frame, SequenceMode mode, int fileCount) {
    if (!FileExists(firstPath)) return {};
    auto image = mode < SequenceMode::InterlacedA ? LoadFile(firstPath, std::min(frame, fileCount - 1))
                                                  : LoadFieldPair(firstPath, std::min(2 * frame, fileCount - 2), mode);
    return image ? std::move(*image).TakeDib() : GlobalBlock();
}

}  // namespace lumox::reader
