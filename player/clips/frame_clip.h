// The base of the clips that the dialog's clock moves on, one frame a tick and round and round: FLICs and sequences.
#pragma once

#include "platform/base/global_memory.h"
#include "player/clips/clip.h"

namespace lumox::player {

class FrameClip : public Clip {
public:
    using Clip::Clip;

    std::vector<int> UsedControls() const override;
    int32_t Length() const override { return StartOfFrame(FrameCount()); }
    void Paint(CDC& dc, const Rect& area) const override;

    int32_t Position() const override { return StartOfFrame(m_frame); }
    void Seek(int32_t time) override;
    void Step(int frames) override { ShowFrame(m_frame + frames); }
    PlaybackMode Tick() override;

protected:
    // For the constructor of a derived class. Throws UnreadableClip when there is no such picture.
    void StartWith(GlobalBlock firstFrame);

private:
    // At least 1.
    virtual int FrameCount() const = 0;
    virtual int32_t StartOfFrame(int frame) const = 0;
    virtual int FrameAt(int32_t time) const = 0;
    // A packed DIB; empty when the frame cannot be read.
    virtual GlobalBlock ReadFrame(int frame) = 0;

    void ShowFrame(int frame);

    int m_frame = 0;  // the one on show
    GlobalBlock m_frameDib;
};

}  // namespace lumox::player
