/*
 * Settles which clip the player opens, and detects from the marks whether the user accepted. The
 * constructor fixes the path, and Play lends the marks to the player and prints them if they
 * changed.
 */
#include "standins/host/clip_trim.h"

#include <utility>

#include "platform/base/file.h"
#include "player/clipdeck.h"
#include "standins/host/command_files.h"
#include "standins/host/core/field_line.h"
#include "standins/host/core/host_error.h"
#include "standins/host/core/sample_clip.h"

namespace lumox::host {

ClipTrim::ClipTrim(const Options& options) : m_sequence(SequenceOf(options)) {
    if (options.operands.empty()) {
        m_path = m_scratch.PathOf("sample.avi");
        WriteSampleClip(m_path);
        return;
    }
    const std::string& clip = options.operands.front();
    if (!FileExists(clip)) throw HostError("no such file: " + clip);
    // Only a sequence needs the path cut to the reader's limit; any other clip is passed on as
    // named.
    m_path = m_sequence ? PathForReader(m_scratch, clip, m_sequence) : clip;
}

bool ClipTrim::Play() {
    const std::pair before(m_markIn, m_markOut);
    // Null tells the player that the clip is no sequence.
    const SequenceInfo* sequence = m_sequence ? &*m_sequence : nullptr;
    INITCLIPDECK(m_path.c_str(), &m_markIn, &m_markOut, {}, kDefaultFrameRate, &sequence);
    if (std::pair(m_markIn, m_markOut) == before) return false;
    FieldLine().Add("markIn", m_markIn).Add("markOut", m_markOut).Print();
    return true;
}

}  // namespace lumox::host
