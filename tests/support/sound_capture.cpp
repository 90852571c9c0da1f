/*
 * Captures what the program plays by pointing SDL's disk driver at a named pipe. A thread reads
 * the pipe through `Record` and keeps the nonzero samples, and `Listen` waits for a long stretch
 * of zeros before it hands them over. The capture must exist before SDL opens its device, because
 * it works through environment variables.
 */
#include "tests/support/sound_capture.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumox::test {
namespace {

// More than the pipe, the driver's buffers and a full queue hold together.
constexpr size_t kZerosWhenDrained = 100'000;

}  // namespace

void RemoveSoundDevice() {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
}

SoundCapture::SoundCapture() {
    const std::string path = m_folder.Path("sound");
    // Open for writing too, so that the pipe neither waits for the device to open nor ends when it closes.
    if (mkfifo(path.c_str(), S_IRWXU) == 0) m_pipe = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (m_pipe < 0) throw std::runtime_error("cannot make " + path);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    m_recorder = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) Record();
    });
}

SoundCapture::~SoundCapture() {
    RemoveSoundDevice();
    m_recorder.request_stop();
    const int16_t wakeUp = 0;
    // The stop request comes before this write, so the recorder, which may be blocked in `read`,
    // wakes up and sees it. The pipe can close only after the thread has ended.
    if (write(m_pipe, &wakeUp, sizeof wakeUp) > 0) m_recorder.join();
    close(m_pipe);
}

void SoundCapture::Record() {
    std::array<int16_t, 4096> values{};
    // Reads before taking the lock, so that `Listen` is not held up while the pipe is empty.
    const ssize_t length = read(m_pipe, values.data(), sizeof values);
    const std::lock_guard lock(m_mutex);
    for (const int16_t value : std::span(values).first(std::max<ssize_t>(length, 0) / sizeof(int16_t))) {
        m_zerosInARow = value == 0 ? m_zerosInARow + 1 : 0;
        if (value != 0) m_values.push_back(value);
    }
    m_progress.notify_one();
}

std::vector<int16_t> SoundCapture::Listen() {
    std::unique_lock lock(m_mutex);
    // Zeros from before this call prove nothing about sound queued since, so the count starts
    // afresh.
    m_zerosInARow = 0;
    if (!m_progress.wait_for(lock, std::chrono::minutes(1), [this] { return m_zerosInARow >= kZerosWhenDrained; }))
        throw std::runtime_error("the sound device is not running");
    return std::exchange(m_values, {});
}

std::vector<int16_t> TelltaleSound(size_t count) {
    std::vector<int16_t> values(count);
    // Runs from 1 to 30,000 and starts again, so it has no zero for `Record` to drop.
    for (size_t i = 0; i < count; ++i) values[i] = static_cast<int16_t>(i % 30'000 + 1);
    return values;
}

}  // namespace lumox::test
