// The windows' timers. They run on the clock of platform/base, so that a test can move them by hand.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/base/clock.h"
#include "platform/ui/messages.h"

class QTimer;

namespace lumox::qt {

class Timers {
public:
    static Timers& Get();

    void Set(HWND window, int id, Milliseconds interval);
    void Kill(HWND window, int id) { m_timers.erase({window, id}); }
    void KillAll(HWND window);

    std::optional<Milliseconds> NextDue() const;
    // Each timer that is due ticks once, however late it is.
    void RunDue();

private:
    using Key = std::pair<HWND, int>;
    struct Timer {
        Milliseconds interval;
        Milliseconds due;
        bool isTicking = false;  // its handler may be showing a message, and must not be entered again
    };

    void Tick(const Key& key, Milliseconds now);
    void ScheduleWakeUp();

    std::map<Key, Timer> m_timers;
    QTimer* m_wakeUp = nullptr;
};

}  // namespace lumox::qt
