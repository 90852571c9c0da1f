// What the player's dialog sees of a clip, whatever its kind. Times are milliseconds from the clip's start.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/playback/playback_device.h"
#include "platform/ui/window.h"
#include "resources/clipdeck/ids.h"

namespace lumox {
struct SequenceInfo;
}

namespace lumox::player {

struct Marks {
    int32_t in = 0;
    int32_t out = 0;

    friend bool operator==(Marks, Marks) = default;
};

// What the host says of the clip.
struct ClipSource {
    std::string path;
    Marks marks;
    float framesPerSecond = 0;
    const SequenceInfo* sequence = nullptr;  // the host's; null unless the clip is a numbered sequence
};

enum class AvMode : int16_t { Both = 0, VideoOnly = 1, AudioOnly = 2 };

// Thrown by a clip's constructor. Its text is the message for the user.
class UnreadableClip : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char kCorruptFileMessage[] = "Invalid or corrupted file!";

// A kind of clip overrides what it can do, and names the controls for that. The rest does nothing.
class Clip {
public:
    explicit Clip(ClipSource source) : m_source(std::move(source)) {}
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip() = default;

    // The ids of the controls to enable.
    virtual std::vector<int> UsedControls() const = 0;
    // Never negative.
    virtual int32_t Length() const = 0;
    virtual float FramesPerSecond() const { return m_source.framesPerSecond; }
    virtual Marks StartingMarks() const { return m_source.marks == Marks{} ? Marks{0, Length()} : m_source.marks; }

    // Called once. Returns the picture area that the dialog is to provide, which is no larger than `room`.
    virtual Rect FitVideoWindow(Size /*room*/) { return kPictureArea; }
    virtual bool HasSunkenEdge() const { return false; }
    // The picture as it stands now, over what is there. `area` is the dialog's picture area, or the whole screen.
    virtual void Paint(CDC&, const Rect& /*area*/) const {}

    virtual int32_t Position() const { return 0; }
    virtual void Seek(int32_t /*time*/) {}
    // Stops at the first and the last frame.
    virtual void Step(int /*frames*/) {}

    virtual void Play() {}
    virtual void PlayRange(Marks) {}
    // Until `Stop`.
    virtual void PlayRepeatedly() {}
    virtual void Pause() {}
    virtual void Stop() {}
    // A tick of the dialog's clock, which runs during playback. Tells how that stands.
    virtual PlaybackMode Tick() { return PlaybackMode::NotReady; }

    virtual void SetAvMode(AvMode) {}
    // Leaves the clip as if it had just been opened.
    virtual void Configure() {}
    // False when the clip cannot be shown there.
    virtual bool EnterFullScreen(CWnd& /*screen*/) { return true; }
    // True when the clip comes back as if it had just been opened.
    virtual bool LeaveFullScreen() { return false; }

protected:
    const ClipSource& Source() const { return m_source; }

private:
    ClipSource m_source;
};

}  // namespace lumox::player
