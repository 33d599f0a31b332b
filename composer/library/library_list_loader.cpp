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
    std::vector<QStringList> pending;
    int loaded = 0;
    const auto flush = [&] {
        model.appendRows(std::move(pending));
        pending.clear();
        tick(loaded);
    };
    EventPump pump = timedPump(flush, intervalMs);
    for (bool on = db.firstRecord(); on; on = db.skipRecord()) {
        pending.push_back(recordRow(db));
        ++loaded;
        pump.letEventsRun();
    }
    flush();
    return loaded;
}

}  // namespace cm
