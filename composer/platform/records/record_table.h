#pragma once
// One open table: its connection, field list, the records in storage order (RecordPages), the
// current record, its indexes and the record-level writes.

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "composer/platform/records/record_fields.h"
#include "composer/platform/records/record_pages.h"
#include "composer/platform/records/record_sqlite.h"

namespace cm {

class RecordTable {
public:
    static std::unique_ptr<RecordTable> open(const QString& path, const QString& password,
                                             const QStringList& indexPaths, QString* error);

    const QString& path() const { return path_; }
    const QList<FieldSpec>& fields() const { return schema_.fields; }
    int fieldPosition(const QString& name) const;
    int recordCount() const { return records_.count(); }
    // Takes in what another connection (another program) committed since the last look.
    void refresh();

    int position() const { return position_; }
    void setPosition(int number);  // clamped to 0 .. recordCount() + 1
    bool onRecord() const { return position_ >= 1 && position_ <= recordCount(); }
    QString value(int position) const;  // of the current record
    QStringList record() const;
    bool deleted() const;

    bool add(const QVariantList& values);
    bool modify(const QVariantList& values);
    bool markDeleted();
    bool purge();
    bool clear();
    bool begin();
    bool commit();
    void rollback();

    bool setIndex(const QString& name);
    const QString& index() const { return index_; }
    bool ensureIndexes();
    int findKey(const QString& key);                                 // record number or 0
    int find(const RecordCondition& condition, int from, bool* ok);  // record number or 0

    bool copyTo(const QString& newPath, const RecordCondition& condition, int from, QString* error);
    bool sortTo(const QString& newPath, int fieldPosition, bool ascending, QString* error);
    bool setPassword(const QString& password);

private:
    RecordTable() = default;
    const QString& cell(int number, int position) const;
    bool write(const std::function<bool()>& change);
    bool loadIds();

    QString path_;
    sql::Connection db_;
    sql::Schema schema_;
    RecordPages records_;
    int position_ = 0;
    QMap<QString, int> indexes_;  // index name -> field position
    QString index_;
    bool inTransaction_ = false;
    sql::Statement insert_;
    sql::Statement dataVersion_;
    qint64 seenVersion_ = -1;
    sql::Statement findQuery_;  // on the field at findPosition_
    int findPosition_ = 0;
};

}  // namespace cm
