// Plays one AVI, wave or MIDI file on the clock of platform/base: the transport, the sound, and which picture is due.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/base/clock.h"
#include "platform/base/geometry.h"
#include "platform/base/global_memory.h"
#include "platform/media/movie_file.h"
#include "platform/media/playback/sound_track.h"

namespace lumox {

enum class PlaybackMode { NotReady, Stopped, Playing, Paused };

// The device announces nothing to its user, who polls it. While no file is open, commands do nothing.
class PlaybackDevice {
public:
    static constexpr int kFullVolume = 1000;

    // `onCommand` runs after every command, for whoever shows the picture and calls `Poll`.
    explicit PlaybackDevice(std::function<void()> onCommand = [] {}) : m_onCommand(std::move(onCommand)) {}

    // The extension, in any case, chooses the driver: there are drivers for .avi, .wav and .mid. An open device
    // stands stopped at the start, with picture and sound on. Its length may be 0.
    [[nodiscard]] bool Open(std::string_view path);
    void Close();

    // Moves playback on, and tells how it stands. Must be called at least every `PollInterval` while playing.
    PlaybackMode Poll();
    Milliseconds PollInterval() const;

    Milliseconds Length() const { return m_length; }
    Milliseconds Position() const;
    bool IsPlaying() const { return m_mode == PlaybackMode::Playing; }
    // Both are 0 for a clip without pictures.
    int64_t FrameCount() const { return m_videoStream.dwLength; }
    Size SourceSize() const { return m_sourceSize; }
    // The number of the frame to show. Nothing when there are no pictures, or they are switched off.
    std::optional<int64_t> VisibleFrame() const;
    // Its packed DIB, or an empty block. A damaged frame leaves the one before it standing.
    const GlobalBlock& Picture();

    // On from the position, or from the start if that is the end. Changes nothing, not even a limit, while playing.
    void Play();
    // Stops at `to`, or at once if that is not after `from`.
    void PlayRange(Milliseconds from, Milliseconds to);
    void Pause();
    // Keeps the position.
    void Stop();
    // Exact. Playback goes on from there.
    void Seek(Milliseconds position);
    // To the start of another frame, no further than the first or the last.
    void Step(int frames);

    // Whether reaching the end of the clip starts it again.
    void SetRepeat(bool repeat) { m_repeat = repeat; }
    // 0 to `kFullVolume`.
    void SetVolume(int volume);
    void SetVideo(bool on);

private:
    bool OpenMovie(std::string_view path);
    bool OpenSong(std::string_view path);

    // All commands come to this.
    void Enter(PlaybackMode mode, Milliseconds position);
    void FeedSound(Milliseconds position);
    Milliseconds End() const { return m_limit.value_or(m_length); }
    int64_t FrameAt(Milliseconds time) const;
    Milliseconds StartOfFrame(int64_t frame) const;

    std::function<void()> m_onCommand;

    std::optional<MovieFile> m_movie;
    media::SoundTrack m_sound;
    Milliseconds m_length{};
    AVISTREAMINFO m_videoStream;  // all zero without pictures
    Size m_sourceSize;
    GlobalBlock m_picture;
    int64_t m_pictureFrame = 0;

    PlaybackMode m_mode = PlaybackMode::NotReady;
    Milliseconds m_position{};  // when the clock read `m_since`
    Milliseconds m_since{};
    std::optional<Milliseconds> m_limit;  // only while playing
    bool m_repeat = false;
    int m_volume = kFullVolume;
    bool m_videoOn = true;
};

}  // namespace lumox
