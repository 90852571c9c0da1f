/*
 * Stands in for the user and for passing time. Operators form a stack through `g_operator`: each
 * remembers the one it hides and puts it back when destroyed, so they have to go in reverse order
 * of creation. Moving the clock runs timers and delivers messages in turn.
 */
#include "platform/ui/automation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPixmap>
#include <stdexcept>
#include <utility>

#include "platform/base/file.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/timers.h"

namespace lumox {
namespace {

Operator* g_operator = nullptr;

}  // namespace

Operator::Operator() : m_outer(std::exchange(g_operator, this)) {}

Operator::~Operator() {
    g_operator = m_outer;
}

Operator* Operator::Current() {
    return g_operator;
}

void PumpMessages() {
    constexpr int kMostRounds = 100;
    int rounds = 0;
    do {
        if (++rounds > kMostRounds) throw std::logic_error("A paint handler keeps invalidating its own window.");
        QCoreApplication::processEvents();
    } while (qt::Input::Get().HasPostedWork());
}

void AdvanceClock(ManualClock& clock, Milliseconds by) {
    const Milliseconds end = ClockNow() + by;
    qt::Timers& timers = qt::Timers::Get();
    // Asked anew each round, because a timer or handler may change what is due. With timers due at
    // 40 and 80, an advance from 0 by 100 stops at 40, 80 and 100.
    for (auto due = timers.NextDue(); due && *due <= end; due = timers.NextDue()) {
        // An overdue timer gives a negative difference, which must not turn the clock back.
        clock.Advance(std::max(*due - ClockNow(), Milliseconds(0)));
        timers.RunDue();
        PumpMessages();
    }
    clock.Advance(std::max(end - ClockNow(), Milliseconds(0)));
}

CBitmap GrabWindow(CWnd& window) {
    return qt::FromQt(window.GetPeer().Widget().grab().toImage());
}

bool SaveScreenshot(CWnd& window, std::string_view pngPath) {
    QBuffer png;
    return window.GetPeer().Widget().grab().save(&png, "PNG") &&
           ReplaceFile(pngPath, std::string_view(png.data().data(), png.data().size()));
}

}  // namespace lumox
