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
// the last. Rows reach the model in blocks: whenever `intervalMs` has passed, the rows read so
// far are appended and `tick` runs with their count (it shows progress and lets events run).
// The last tick always reports the whole count. Returns the number of rows.
int loadRecordRows(RecordDatabase& db, LibraryListModel& model,
                   const std::function<void(int loaded)>& tick,
                   qint64 intervalMs = EventPump::kDefaultIntervalMs);

}  // namespace cm
