#include "player/clips/flic_clip.h"

#include "platform/base/numeric.h"

namespace lumox::player {
namespace {

constexpr int32_t kDefaultFrameDelay = 70;

}  // namespace

FlicClip::FlicClip(const ClipSource& source) : FrameClip(source) {
    if (m_flicReader.Open(source.path) != FlicResult::Ok || m_flicReader.Header().frames == 0)
        throw UnreadableClip(kCorruptFileMessage);
    const FlicHeader& header = m_flicReader.Header();
    m_frameCount = header.frames;
    m_frameDelay = header.speed > 0 ? header.speed : kDefaultFrameDelay;
    StartWith(ReadFrame(0));
}

int32_t FlicClip::StartOfFrame(int frame) const {
    return Saturate<int32_t>(int64_t{m_frameDelay} * frame);
}

GlobalBlock FlicClip::ReadFrame(int frame) {
    // Going back takes a fresh reader: a rewound one keeps its picture, and the first frame need not cover that.
    if (frame < m_flicReader.CurrentFrame() || !m_flicReader.IsOpen()) m_flicReader.Open(Source().path);
    while (m_flicReader.CurrentFrame() <= frame)
        if (m_flicReader.ReadNextFrame() != FlicResult::Ok) return {};
    return m_flicReader.CopyUprightImage();
}

}  // namespace lumox::player
