/*
 * Drives EventPump with a hand-set clock, so its throttling is checked without sleeping, and then
 * once with the default pump against Qt's real event loop.
 */
#include "composer/platform/ui/event_pump.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace cm {
namespace {

// A hand-driven clock: the pump is checked by the times it sees, never by waiting.
struct ManualClock {
    // The lambda returned by clock captures this, so the clock must outlive the pump that calls
    // it.
    qint64 now = 1000;
    EventPump::Clock clock() {
        return [this] { return now; };
    }
};

TEST(EventPump, RunsAtMostOncePerInterval) {
    ManualClock time;
    int runs = 0;
    EventPump pump(
        time.clock(), [&] { ++runs; }, 20);
    struct Step {
        qint64 advanceMs;
        int runsAfter;
    };
    // The steps trace a 20 ms interval. The first call runs; calls up to 19 ms later do not; the
    // call that reaches 20 ms runs and restarts the interval; 100 ms later it runs again.
    constexpr Step steps[] = {{0, 1}, {0, 1}, {19, 1}, {1, 2}, {5, 2}, {100, 3}, {0, 3}};
    for (const Step& s : steps) {
        time.now += s.advanceMs;
        pump.letEventsRun();
        EXPECT_EQ(runs, s.runsAfter) << "at " << time.now;
    }
}

// runNow ignores the interval but resets its start, so 10 ms later letEventsRun does nothing.
TEST(EventPump, RunNowAlwaysRunsAndRestartsTheInterval) {
    ManualClock time;
    int runs = 0;
    EventPump pump(
        time.clock(), [&] { ++runs; }, 20);
    pump.runNow();
    pump.runNow();
    EXPECT_EQ(runs, 2);
    time.now += 10;
    pump.letEventsRun();
    EXPECT_EQ(runs, 2);
}

TEST(EventPump, AHundredThousandPassesWithinOneIntervalRunOnce) {
    ManualClock time;
    int runs = 0;
    // Uses the default interval; all calls happen at one instant of the clock.
    EventPump pump(time.clock(), [&] { ++runs; });
    for (int i = 0; i < 100000; ++i) {
        pump.letEventsRun();
    }
    EXPECT_EQ(runs, 1);
}

TEST(EventPump, TheApplicationPumpDeliversPendingEvents) {
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    EventPump pump;
    pump.letEventsRun();
    EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace cm
