// The one clock that timers and playback run on.
#pragma once

#include <chrono>

namespace lumox {

using Milliseconds = std::chrono::milliseconds;

// Time since some fixed moment.
Milliseconds ClockNow();

// For tests: while one of these lives, the clock stands still unless it is advanced by hand.
class ManualClock {
public:
    ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    static bool IsActive();
    void Advance(Milliseconds by) { m_now += by; }

private:
    friend Milliseconds ClockNow();

    Milliseconds m_now;
    ManualClock* m_outer;
};

}  // namespace lumox
