#pragma once
// Lets pending window events run from inside a long loop, but not on every pass: processing
// events costs far more than one record, so a loop over 100,000 records would crawl.

#include <QtGlobal>
#include <functional>

namespace cm {

class EventPump {
public:
    using Clock = std::function<qint64()>;  // milliseconds, steadily rising
    using Runner = std::function<void()>;

    static constexpr qint64 kDefaultIntervalMs = 20;

    // The application's events on a steady clock.
    EventPump();
    // For tests, and for loops that pump something else.
    EventPump(Clock clock, Runner runner, qint64 intervalMs = kDefaultIntervalMs);

    // Runs pending events when the interval has passed since the last run (or on the first call).
    void letEventsRun();
    // Runs them now, e.g. once per printed page, so a stop button is always heard.
    void runNow();

private:
    Clock clock_;
    Runner runner_;
    qint64 intervalMs_;
    qint64 lastRunMs_ = 0;
    bool hasRun_ = false;
};

}  // namespace cm
