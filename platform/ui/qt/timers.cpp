/*
 * Holds all timers in one map and wakes up through a single QTimer, set for the earliest one due.
 * The wake-up posts RunDue, which sends WM_TIMER for what is due and sets the next wake-up. Under
 * an active ManualClock no wake-up is set, and RunDue has to be called by hand.
 */
#include "platform/ui/qt/timers.h"

#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "platform/ui/qt/input.h"
#include "platform/ui/qt/peer.h"

namespace lumox::qt {

Timers& Timers::Get() {
    static Timers timers;
    return timers;
}

void Timers::Set(HWND window, int id, Milliseconds interval) {
    Timer& timer = m_timers[{window, id}];
    // At least 1, as Tick divides by the interval.
    timer.interval = std::max(interval, Milliseconds(1));
    timer.due = ClockNow() + timer.interval;
    ScheduleWakeUp();
}

void Timers::KillAll(HWND window) {
    std::erase_if(m_timers, [window](const auto& entry) { return entry.first.first == window; });
}

std::optional<Milliseconds> Timers::NextDue() const {
    std::optional<Milliseconds> next;
    for (const auto& [key, timer] : m_timers) {
        // A timer in its handler cannot tick, so waking up for it would be in vain.
        if (!timer.isTicking && (!next || timer.due < *next)) next = timer.due;
    }
    return next;
}

void Timers::RunDue() {
    const Milliseconds now = ClockNow();
    std::vector<Key> keys;  // a handler may set and kill timers
    keys.reserve(m_timers.size());
    for (const auto& [key, timer] : m_timers) keys.push_back(key);
    for (const Key& key : keys) Tick(key, now);
    ScheduleWakeUp();
}

void Timers::Tick(const Key& key, Milliseconds now) {
    auto found = m_timers.find(key);
    if (found == m_timers.end() || found->second.isTicking || found->second.due > now) return;
    Timer& timer = found->second;
    // Skips missed ticks but keeps the rhythm: with interval 100, due 1000 and now 1250, it adds
    // 100 * (2 + 1) and the next is due at 1300.
    timer.due += timer.interval * ((now - timer.due) / timer.interval + 1);
    timer.isTicking = true;
    // Before the handler runs, since it may open a dialog, and the other timers must go on
    // meanwhile.
    ScheduleWakeUp();
    Peer::Deliver(key.first, {WM_TIMER, static_cast<WPARAM>(key.second)});
    // The handler may have killed the timer, which leaves the earlier iterator and reference
    // dangling.
    found = m_timers.find(key);
    if (found != m_timers.end()) found->second.isTicking = false;
}

void Timers::ScheduleWakeUp() {
    const auto next = NextDue();
    if (!next || ManualClock::IsActive()) return;
    if (!m_wakeUp) {
        m_wakeUp = new QTimer(QCoreApplication::instance());
        m_wakeUp->setSingleShot(true);
        m_wakeUp->setTimerType(Qt::PreciseTimer);
        // Posted, because Qt holds a timer back for as long as its slot runs, and a handler may open a dialog.
        m_wakeUp->callOnTimeout([this] { Input::Get().Post(m_wakeUp, [this] { RunDue(); }); });
    }
    m_wakeUp->start(std::max(*next - ClockNow(), Milliseconds(0)));
}

}  // namespace lumox::qt
