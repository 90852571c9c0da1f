/*
 * Makes the sample clip: pictures drawn by a SampleScene with a chime of four notes as sound.
 * EncodeAvi calls back for each picture, and the finished bytes are written to the path in one go.
 */
#include "standins/host/core/sample_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/base/file.h"
#include "standins/host/core/avi_writer.h"
#include "standins/host/core/host_error.h"
#include "standins/host/core/sample_scene.h"

namespace lumox::host {
namespace {

constexpr int kSamplesPerSecond = 22050;

// A rising chord, one note at a time, so that the ear can tell where in the clip it is.
std::vector<int16_t> Chime() {
    constexpr std::array kPitches = {261.63, 329.63, 392.00, 523.25};
    // The 4 is the number of pitches. The division rounds down, so four notes never run past the
    // end of the sound, and up to three samples left over stay silent.
    constexpr size_t kNoteLength = size_t{kSamplesPerSecond} * kSampleClipFrameCount / kSampleClipFrameRate / 4;
    constexpr double kLoudness = 5000;
    std::vector<int16_t> sound(size_t{kSamplesPerSecond} * kSampleClipFrameCount / kSampleClipFrameRate);
    for (size_t note = 0; note < kPitches.size(); ++note) {
        for (size_t i = 0; i < kNoteLength; ++i) {
            const double age = static_cast<double>(i) / kNoteLength;
            // Loudness climbs during the first thirtieth of the note and then fades to zero, so
            // notes meet without a click. Halfway through, the factor is 0.25, a peak of 1250.
            const double swell = std::min(1.0, age * 30) * (1 - age) * (1 - age);
            const double phase = 2 * std::numbers::pi * kPitches[note] * static_cast<double>(i) / kSamplesPerSecond;
            sound[note * kNoteLength + i] = static_cast<int16_t>(kLoudness * swell * std::sin(phase));
        }
    }
    return sound;
}

}  // namespace

void WriteSampleClip(const std::string& path) {
    SampleScene scene(kSampleClipSize);
    const std::vector<int16_t> sound = Chime();
    // The sound goes in as a span and the scene by reference, so both must outlive this call.
    // Frames are drawn at times from 0 up to just below 1.
    const std::vector<uint8_t> file = EncodeAvi({
        .size = kSampleClipSize,
        .frameCount = kSampleClipFrameCount,
        .framesPerSecond = kSampleClipFrameRate,
        .paintFrame = [&](int frame,
                          DibView picture) { scene.Draw(static_cast<float>(frame) / kSampleClipFrameCount, picture); },
        .samplesPerSecond = kSamplesPerSecond,
        .sound = sound,
    });
    if (!ReplaceFile(path, file)) throw HostError("cannot write the sample clip " + path);
}

}  // namespace lumox::host
