#pragma once
// Comma-separated values (RFC 4180) in UTF-8, read record by record as the bytes arrive, and the
// matching writer. Quoted fields may hold commas, quotes ("") and line breaks.

#include <QIODevice>
#include <QStringDecoder>
#include <QStringList>

namespace cm {

class CsvReader {
public:
    enum class Status { Record, End, Error };

    explicit CsvReader(QIODevice& device);

    // The next record; blank lines are passed over. A leading byte order mark is ignored.
    Status next(QStringList& fields);
    // The line on which the last record (or the error) began, from 1.
    int line() const { return recordLine_; }
    QString error() const { return error_; }

private:
    bool fill();  // more text into the buffer; false at the end of the input
    bool atEnd();
    QChar take();
    QChar peek();
    Status fail(const QString& why);

    QIODevice& device_;
    QStringDecoder decoder_;
    QByteArray pending_;  // the first bytes of a character the last chunk cut short
    QString buffer_;
    qsizetype pos_ = 0;
    bool started_ = false;
    int lineNow_ = 1;
    int recordLine_ = 0;
    QString error_;
};

// One record as a line of text, with "\r\n" at its end.
QString csvLine(const QStringList& fields);

}  // namespace cm
