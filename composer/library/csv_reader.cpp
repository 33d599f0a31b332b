#include "composer/library/csv_reader.h"

#include <algorithm>

namespace cm {

namespace {

constexpr qint64 kChunk = 64 * 1024;

// The length of the bytes without a UTF-8 character that their end cuts short.
qsizetype wholeCharacters(const QByteArray& bytes) {
    const qsizetype n = bytes.size();
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, n); ++back) {
        const auto c = static_cast<uchar>(bytes[n - back]);
        if ((c & 0xC0) != 0x80) {
            const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            return length > back ? n - back : n;
        }
    }
    return n;
}

}  // namespace

CsvReader::CsvReader(QIODevice& device)
    // Invalid bytes become NUL, so the record that holds them is the one refused.
    : device_(device), decoder_(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInvalidToNull) {}

bool CsvReader::fill() {
    while (true) {
        // Blocks on a pipe until more arrives; nothing read is the end.
        const QByteArray read = device_.read(kChunk);
        const QByteArray bytes = pending_ + read;
        if (bytes.isEmpty()) {
            return false;
        }
        buffer_.remove(0, pos_);
        pos_ = 0;
        if (read.isEmpty()) {
            // The input ends inside a character: invalid, like any other broken bytes.
            pending_.clear();
            buffer_ += QChar(0);
        } else {
            // A character split between two chunks waits for the rest of its bytes.
            const qsizetype whole = wholeCharacters(bytes);
            pending_ = bytes.mid(whole);
            buffer_ += decoder_.decode(QByteArrayView(bytes).first(whole));
        }
        if (!started_ && !buffer_.isEmpty()) {
            started_ = true;
            if (buffer_.front() == QChar(0xFEFF)) {
                buffer_.remove(0, 1);
            }
        }
        if (pos_ < buffer_.size()) {
            return true;
        }
    }
}

bool CsvReader::atEnd() { return pos_ >= buffer_.size() && !fill(); }

QChar CsvReader::peek() { return atEnd() ? QChar() : buffer_[pos_]; }

QChar CsvReader::take() {
    const QChar c = peek();
    ++pos_;
    // A line ends at LF, at CR LF and at a CR alone (old Mac exports).
    if (c == u'\n' || (c == u'\r' && peek() != u'\n')) {
        ++lineNow_;
    }
    return c;
}

CsvReader::Status CsvReader::fail(const QString& why) {
    error_ = why;
    return Status::Error;
}

CsvReader::Status CsvReader::next(QStringList& fields) {
    fields.clear();
    // Blank lines between records carry nothing.
    while (!atEnd() && (peek() == u'\n' || peek() == u'\r')) {
        take();
    }
    recordLine_ = lineNow_;
    if (atEnd()) {
        return decoder_.hasError() ? fail(QStringLiteral("the file is not UTF-8 text"))
                                   : Status::End;
    }
    while (true) {
        QString field;
        if (peek() == u'"') {
            take();
            while (true) {
                if (atEnd()) {
                    return fail(QStringLiteral("a quoted field is never closed"));
                }
                const QChar c = take();
                if (c != u'"') {
                    field += c;
                } else if (peek() == u'"') {
                    field += take();
                } else {
                    break;
                }
            }
            if (!atEnd() && peek() != u',' && peek() != u'\r' && peek() != u'\n') {
                return fail(QStringLiteral("text after the closing quote of a field"));
            }
        } else {
            // Taken a stretch at a time: up to the next separator, line break or quote.
            while (!atEnd()) {
                const QStringView rest = QStringView(buffer_).sliced(pos_);
                const auto stop = std::find_if(rest.begin(), rest.end(), [](QChar c) {
                    return c == u',' || c == u'\r' || c == u'\n' || c == u'"';
                });
                const auto length = static_cast<qsizetype>(stop - rest.begin());
                field += rest.first(length);
                pos_ += length;
                if (stop == rest.end()) {
                    continue;
                }
                if (*stop == u'"') {
                    return fail(QStringLiteral("a quote inside a field that is not quoted"));
                }
                break;
            }
        }
        fields.append(field);
        if (field.contains(QChar(0))) {
            return fail(QStringLiteral("the file is not UTF-8 text"));
        }
        if (atEnd()) {
            break;
        }
        const QChar end = take();
        if (end == u'\r' && peek() == u'\n') {
            take();
        }
        if (end != u',') {
            break;
        }
    }
    return Status::Record;
}

QString csvLine(const QStringList& fields) {
    QString line;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const QString& f = fields[k];
        if (k > 0) {
            line += u',';
        }
        if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r')) {
            line += u'"' + QString(f).replace(u'"', QStringLiteral("\"\"")) + u'"';
        } else {
            line += f;
        }
    }
    return line + QStringLiteral("\r\n");
}

}  // namespace cm
