#include "platform/media/playback/sound_track.h"

#include <algorithm>

namespace lumox::media {
namespace {

// Bridges a slow frame or a busy dialog.
constexpr Milliseconds kLead{250};
// Sound that has fallen further behind its pictures skips forward.
constexpr Milliseconds kLargestLag{120};

}  // namespace

void SoundTrack::Cue(Milliseconds position) {
    if (m_source && !m_output) m_output = SoundOutput::Open(m_source->Format());
    if (!m_output) {
        m_source.reset();  // looking for a device is slow, so it is not tried again
        return;
    }
    m_output->Clear();
    m_nextSample = SampleAt(position);
    m_source->Seek(m_nextSample);
}

void SoundTrack::Feed(Milliseconds position, Milliseconds end, float gain) {
    if (!m_output) return;
    const int channels = m_source->Format().channels;
    const int64_t heard = m_nextSample - static_cast<int64_t>(m_output->QueuedValues()) / channels;
    if (heard < SampleAt(position - kLargestLag)) Cue(position);

    const int64_t count = SampleAt(std::min(position + kLead, end)) - m_nextSample;
    if (count <= 0) return;
    m_values.resize(count * channels);
    m_source->Read(m_values);
    for (int16_t& value : m_values) value = static_cast<int16_t>(static_cast<float>(value) * gain);
    m_output->Queue(m_values);
    m_nextSample += count;
}

void SoundTrack::Silence() {
    if (m_output) m_output->Clear();
}

int64_t SoundTrack::SampleAt(Milliseconds time) const {
    return time * m_source->Format().samplesPerSecond / std::chrono::seconds(1);
}

}  // namespace lumox::media
