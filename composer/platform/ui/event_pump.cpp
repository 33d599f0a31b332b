/*
 * Throttles event processing. letEventsRun calls the runner on the first call, or once the
 * interval has passed since the last run. runNow always runs it and restarts the interval.
 */
#include "composer/platform/ui/event_pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

namespace cm {

EventPump::EventPump()
    : EventPump(
          [timer = std::make_shared<QElapsedTimer>()] {
              // The timer starts on its first reading, so the default clock counts from the first
              // call.
              if (!timer->isValid()) {
                  timer->start();
              }
              return timer->elapsed();
          },
          [] { QCoreApplication::processEvents(); }) {}

EventPump::EventPump(Clock clock, Runner runner, qint64 intervalMs)
    : clock_(std::move(clock)), runner_(std::move(runner)), intervalMs_(intervalMs) {}

void EventPump::letEventsRun() {
    if (hasRun_ && clock_() - lastRunMs_ < intervalMs_) {
        return;
    }
    runNow();
}

void EventPump::runNow() {
    runner_();
    lastRunMs_ = clock_();
    hasRun_ = true;
}

}  // namespace cm
