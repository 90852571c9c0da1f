/*
 * Draws the waveform into a bitmap once, at construction, so that a paint only stretches it and,
 * during play, adds a one-pixel cursor.
 */
#include "player/clips/wave_clip.h"

#include <algorithm>

#include "platform/ui/desktop.h"
#include "player/mul_div.h"
#include "player/waveform.h"

namespace lumox::player {

WaveClip::WaveClip(const ClipSource& source, CWnd& dialog) : DeviceClip(source, dialog) {
    std::optional<MovieFile> file = MovieFile::Open(source.path);
    // Without an audio stream the clip is still built, but its bitmap gets no waveform.
    if (!file || !file->Audio()) {
        MessageBox("Fail to open audio stream!");
        return;
    }
    const AVISTREAMINFO& stream = file->Audio()->info;
    CDC dc(m_waveBitmap);
    DrawWaveform(dc, m_waveBitmap.Bounds(), *file, Saturate<int32_t>(SampleToTime(stream, stream.dwStart)),
                 Saturate<int32_t>(SampleToTime(stream, stream.dwLength)));
}

std::vector<int> WaveClip::UsedControls() const {
    std::vector<int> ids = DeviceClip::UsedControls();
    ids.insert(ids.end(), {IDC_SEEK_END, IDC_SET_TIME_IN, IDC_SET_TIME_OUT});
    return ids;
}

void WaveClip::Paint(CDC& dc, const Rect& area) const {
    dc.StretchBlt(area, m_waveBitmap, m_waveBitmap.Bounds());
    // A zero length would divide by zero below.
    if (!Device().IsPlaying() || Length() == 0) return;
    // At the very end the quotient is the full width, one pixel past the area, so the cursor is
    // held at the last column.
    const int x = std::min(area.left + MulDiv32(Position(), area.Width(), Length()), area.right - 1);
    dc.FillRect({x, area.top, x + 1, area.bottom}, kGreen, RasterOp::Xor);
}

}  // namespace lumox::player
