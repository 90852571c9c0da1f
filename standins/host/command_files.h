// The clips that commands read and the pictures that they write. Everything here throws HostError.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/base/dib.h"
#include "standins/host/core/scratch_folder.h"
#include "standins/host/core/timeline.h"
#include "standins/host/options.h"

namespace lumox::host {

// What --sequence describes.
std::optional<SequenceInfo> SequenceOf(const Options& options);

// A path to `clip` that is short enough for the reader, if need be through a link in `scratch`.
std::string PathForReader(ScratchFolder& scratch, const std::string& clip, const std::optional<SequenceInfo>& sequence);

// Adds the clips that the operands from `firstOperand` on name, or the sample clip when there are none.
void AddClips(Timeline& timeline, const Options& options, size_t firstOperand = 0);

// `effect`, which may be null, goes on the topmost clip.
GlobalBlock RenderTimeline(Timeline& timeline, int32_t time, Size size, const QRV_FILTERS* effect = nullptr);

void SaveBmp(const std::string& path, DibView picture);

}  // namespace lumox::host
