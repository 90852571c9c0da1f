/*
 * Works out where playback stands from the clock: while playing, the position is `m_position` plus
 * the time since `m_since`, held at the limit or the end of the clip. The transport commands pass
 * through `Enter`, which sets mode and position together, cues or silences the sound and then runs
 * `m_onCommand`. `Poll` keeps the sound fed and notices the end. Pictures after the first are
 * decoded only when `Picture` is called.
 */
#include "platform/media/playback/playback_device.h"

#include <algorithm>
#include <memory>

#include "platform/base/dib.h"
#include "platform/base/file.h"
#include "platform/media/playback/midi_song.h"
#include "platform/media/playback/midi_synthesizer.h"

namespace lumox {
namespace {

using namespace std::chrono_literals;

constexpr size_t kLargestMidiFile = 16 << 20;
constexpr Milliseconds kLongestClip{INT32_MAX};
constexpr Milliseconds kLongestPollInterval = 20ms;

}  // namespace

bool PlaybackDevice::Open(std::string_view path) {
    Close();
    const bool isMovie = HasExtension(path, ".avi") || HasExtension(path, ".wav");
    const bool opened = isMovie ? OpenMovie(path) : HasExtension(path, ".mid") && OpenSong(path);
    if (!opened) {
        Close();
        return false;
    }
    m_mode = PlaybackMode::Stopped;
    m_onCommand();
    return true;
}

// A fresh device is moved over this one, so volume, repeat and the rest return to their defaults;
// only the callback is carried over.
void PlaybackDevice::Close() {
    *this = PlaybackDevice(m_onCommand);
}

bool PlaybackDevice::OpenMovie(std::string_view path) {
    m_movie = MovieFile::Open(path);
    if (!m_movie) return false;
    const auto& video = m_movie->Video();
    const auto& audio = m_movie->Audio();
    if (!video && !audio) return false;
    // Where there are pictures they set the length, so longer sound is cut off at their end.
    const AVISTREAMINFO& timing = video ? video->info : audio->info;
    m_length = std::min(Milliseconds(SampleToTime(timing, timing.dwLength)), kLongestClip);
    m_sound = media::SoundTrack(m_movie->OpenSound());
    // Returning here leaves `m_videoStream` zero, so `FrameCount` is 0 and the frame arithmetic is
    // not reached.
    if (!video || m_length == 0ms) return true;

    m_picture = m_movie->ReadFrame(0);
    if (!m_picture) return false;
    m_videoStream = timing;
    m_sourceSize = DibView(m_picture).GetSize();
    return true;
}

bool PlaybackDevice::OpenSong(std::string_view path) {
    const auto bytes = ReadFile(path, kLargestMidiFile);
    auto song = bytes ? media::ParseMidiSong(*bytes) : std::nullopt;
    if (!song) return false;
    m_length = std::chrono::duration_cast<Milliseconds>(song->length);
    m_sound = media::SoundTrack(std::make_unique<media::MidiSynthesizer>(std::move(song->events)));
    return true;
}

PlaybackMode PlaybackDevice::Poll() {
    if (!IsPlaying()) return m_mode;
    const Milliseconds position = Position();
    if (position < End()) {
        FeedSound(position);
    } else if (m_repeat && !m_limit && m_length > 0ms) {
        Enter(PlaybackMode::Playing, 0ms);
    } else {
        // Unlike `Stop`, this lets the last of the sound be heard.
        m_mode = PlaybackMode::Stopped;
        m_position = position;
        m_limit.reset();
        m_onCommand();
    }
    return m_mode;
}

Milliseconds PlaybackDevice::PollInterval() const {
    const Milliseconds position = Position();
    // At 25 frames a second and 70 ms, frame 2 is due at 80 ms, so the answer is 10 ms. At 45 ms
    // the wait of 35 ms is cut to 20.
    const Milliseconds due = FrameCount() > 0 ? std::min(StartOfFrame(FrameAt(position) + 1), End()) : End();
    return std::clamp(due - position, 1ms, kLongestPollInterval);
}

Milliseconds PlaybackDevice::Position() const {
    if (!IsPlaying()) return m_position;
    // If a range ends before it starts, `End` lies behind `m_position`; the outer maximum then
    // holds the position, and `Poll` stops at once.
    return std::max(m_position, std::min(m_position + (ClockNow() - m_since), End()));
}

std::optional<int64_t> PlaybackDevice::VisibleFrame() const {
    if (FrameCount() == 0 || !m_videoOn) return std::nullopt;
    return FrameAt(Position());
}

const GlobalBlock& PlaybackDevice::Picture() {
    static const GlobalBlock kNoPicture;
    const std::optional<int64_t> frame = VisibleFrame();
    if (!frame || !m_movie) return kNoPicture;
    // The number is recorded before the frame is read, so a damaged frame is tried once and not at
    // every repaint.
    if (std::exchange(m_pictureFrame, *frame) != *frame)
        if (GlobalBlock picture = m_movie->ReadFrame(*frame)) m_picture = std::move(picture);
    return m_picture;
}

void PlaybackDevice::Play() {
    if (!IsPlaying()) Enter(PlaybackMode::Playing, m_position < m_length ? m_position : 0ms);
}

void PlaybackDevice::PlayRange(Milliseconds from, Milliseconds to) {
    // Set before `Enter`, which already feeds sound up to the limit.
    m_limit = std::clamp(to, 0ms, m_length);
    Enter(PlaybackMode::Playing, from);
}

void PlaybackDevice::Pause() {
    Enter(PlaybackMode::Paused, Position());
}

void PlaybackDevice::Stop() {
    Enter(PlaybackMode::Stopped, Position());
}

void PlaybackDevice::Seek(Milliseconds position) {
    Enter(m_mode, position);
}

void PlaybackDevice::Step(int frames) {
    if (FrameCount() == 0) return;
    const Milliseconds position = Position();
    // At 25 frames a second, one step back from 90 ms leads from frame 2 to the start of frame 1,
    // at 40 ms.
    const Milliseconds start = StartOfFrame(std::clamp<int64_t>(FrameAt(position) + frames, 0, FrameCount() - 1));
    // From within the last frame, a step forward must not lead back to its start.
    Seek(frames > 0 ? std::max(start, position) : start);
}

void PlaybackDevice::SetVolume(int volume) {
    m_volume = std::clamp(volume, 0, kFullVolume);
    Seek(Position());  // what is queued has the old volume
}

void PlaybackDevice::SetVideo(bool on) {
    m_videoOn = on;
    m_onCommand();
}

void PlaybackDevice::Enter(PlaybackMode mode, Milliseconds position) {
    if (m_mode == PlaybackMode::NotReady) return;
    m_mode = mode;
    m_position = std::clamp(position, 0ms, m_length);
    if (IsPlaying()) {
        m_sound.Cue(m_position);
        // Only now: the first cue may take a while.
        m_since = ClockNow();
        FeedSound(m_position);
    } else {
        m_sound.Silence();
        m_limit.reset();
    }
    // Comes last, because the callback may ask for the new mode and position.
    m_onCommand();
}

void PlaybackDevice::FeedSound(Milliseconds position) {
    // The length is truncated, so the last samples lie in the millisecond after it.
    m_sound.Feed(position, m_limit.value_or(m_length + 1ms), static_cast<float>(m_volume) / kFullVolume);
}

int64_t PlaybackDevice::FrameAt(Milliseconds time) const {
    // At the very end the time can give `FrameCount`, one too many. Without pictures the result
    // would be -1, so callers check `FrameCount` first.
    return std::min(TimeToSample(m_videoStream, time.count()), FrameCount() - 1);
}

// The first whole millisecond that lies within the frame.
Milliseconds PlaybackDevice::StartOfFrame(int64_t frame) const {
    const int64_t truncated = SampleToTime(m_videoStream, frame);
    // At 30 frames a second, frame 1 starts at 33.3 ms: 33 still falls in frame 0, so 34 is
    // returned.
    return Milliseconds(TimeToSample(m_videoStream, truncated) < frame ? truncated + 1 : truncated);
}

}  // namespace lumox
