/*
 * Maps play time to a frame number and has the reader load that frame for the base class.
 */
#include "player/clips/sequence_clip.h"

#include "player/mul_div.h"
#include "reader/qrvavi.h"

namespace lumox::player {

SequenceClip::SequenceClip(const ClipSource& source) : FrameClip(source), m_sequenceInfo(*source.sequence) {
    // The rate is a divisor in StartOfFrame, so zero is refused before the first frame is read.
    if (m_sequenceInfo.fileCount <= 0 || m_sequenceInfo.framesPerSecond <= 0) throw UnreadableClip(kCorruptFileMessage);
    StartWith(ReadFrame(0));
}

int SequenceClip::FrameAt(int32_t time) const {
    return MulDiv32(time, m_sequenceInfo.framesPerSecond, 1000);
}

GlobalBlock SequenceClip::ReadFrame(int frame) {
    const SequenceInfo* sequence = &m_sequenceInfo;
    return GlobalBlock::Adopt(QRV_AVIVIDEOREADFRAME(Source().path.c_str(), frame, &sequence));
}

}  // namespace lumox::player
