// Listens in on the sound device, by way of SDL's `disk` driver and a named pipe.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace lumox::test {

// From now on the machine seems to have no sound device.
void RemoveSoundDevice();

// Make it before, and destroy it after, whatever plays. The device runs as fast as it can, whatever the clock says.
class SoundCapture {
public:
    SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;
    ~SoundCapture();

    // Waits until the open device has played all that it was given, and returns what it has played since the last
    // call. The device fills every gap with zeros, so all zeros are left out.
    std::vector<int16_t> Listen();

private:
    void Record();

    TempFolder m_folder;
    int m_pipe = -1;
    std::mutex m_mutex;
    std::condition_variable m_progress;
    std::vector<int16_t> m_values;
    size_t m_zerosInARow = 0;
    std::jthread m_recorder;
};

// 1, 2, 3 and so on, starting again after 30,000.
std::vector<int16_t> TelltaleSound(size_t count);

}  // namespace lumox::test
