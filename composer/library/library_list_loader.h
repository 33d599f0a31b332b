#pragma once
// Reading the whole product table into the library list, in table order.

#include <QtGlobal>
#include <functional>

#include "composer/platform/ui/event_pump.h"

namespace cm {

class LibraryListModel;
class RecordDatabase;

// A pump on a steady clock that runs the given work instead of the application's events.
EventPump timedPump(EventPump::Runner runner, qint64 intervalMs = EventPump::kDefaultIntervalMs);

// Empties the list and appends the row of every record of the current table from the first to
// the last. Whenever `intervalMs` has passed, `tick` runs with the count read so far (it shows
// progress and lets events run); the last tick, with the rows in the list, reports the whole
// count. Returns the number of rows.
int loadRecordRows(RecordDatabase& db, LibraryListModel& model,
                   const std::function<void(int loaded)>& tick,
                   qint64 intervalMs = EventPump::kDefaultIntervalMs);

}  // namespace cm
