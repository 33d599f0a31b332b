#include "composer/library/library_list_loader.h"

#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "composer/library/library_list_model.h"
#include "composer/library/product_store.h"
#include "composer/platform/records/record_database.h"

namespace cm {

EventPump timedPump(EventPump::Runner runner, qint64 intervalMs) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return EventPump([timer] { return timer->elapsed(); }, std::move(runner), intervalMs);
}

int loadRecordRows(RecordDatabase& db, LibraryListModel& model,
                   const std::function<void(int loaded)>& tick, qint64 intervalMs) {
    model.clear();
    // The rows reach the list in one insertion at the end: the view then lays out its rows
    // once, where blocks appended while loading cost a relayout each.
    std::vector<QStringList> rows;
    rows.reserve(size_t(qMax(db.recordCount(), 0)));
    EventPump pump = timedPump([&] { tick(int(rows.size())); }, intervalMs);
    for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
        rows.push_back(recordRow(db));
        pump.letEventsRun();
    }
    const int loaded = int(rows.size());
    model.appendRows(std::move(rows));
    tick(loaded);
    return loaded;
}

}  // namespace cm
