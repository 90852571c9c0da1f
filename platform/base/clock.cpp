/*
 * Returns steady time, or the frozen time of the innermost manual clock.
 */
#include "platform/base/clock.h"

#include <utility>

namespace lumox {
namespace {

ManualClock* g_manualClock = nullptr;

}  // namespace

Milliseconds ClockNow() {
    if (g_manualClock) return g_manualClock->m_now;
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// `m_now` is declared first, so it reads the outer clock before this one takes over.
ManualClock::ManualClock() : m_now(ClockNow()), m_outer(std::exchange(g_manualClock, this)) {}

ManualClock::~ManualClock() {
    g_manualClock = m_outer;
}

bool ManualClock::IsActive() {
    return g_manualClock != nullptr;
}

}  // namespace lumox
