// The clip that the player is opened on, and the marks that it hands back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rendershell/records/timeline.h"
#include "standins/host/core/scratch_folder.h"
#include "standins/host/options.h"

namespace lumox::host {

// Whether the clip can be played is for the player to say: it knows more kinds than a timeline takes.
class ClipTrim {
public:
    // On the first operand, or else on the sample clip. Throws HostError when there is no such file.
    explicit ClipTrim(const Options& options);

    // Prints the marks, and returns true, when the player has changed them. The entry has no result of its own, but OK
    // never hands back the empty range that the marks start as.
    bool Play();

private:
    ScratchFolder m_scratch;
    std::string m_path;
    std::optional<SequenceInfo> m_sequence;
    int32_t m_markIn = 0;
    int32_t m_markOut = 0;
};

}  // namespace lumox::host
