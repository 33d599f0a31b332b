/*
 * Converts between Qt strings and bytes through the ICU windows-936 converter, kept one per
 * thread, and measures and cuts text by its encoded byte length. Both directions use ICU's two
 * calls: one without a buffer to learn the size, then one into a buffer of exactly that size. A
 * missing converter, empty input or any failure gives an empty result.
 */
#include "composer/platform/gbk_text.h"

#include <unicode/ucnv.h>

#include <memory>

namespace cm {

namespace {

struct ConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

// One converter per thread: opening one per call would dominate byte counts over long lists.
UConverter* gbk() {
    // Opened once per thread on first use; if ICU cannot open it, the thread keeps a null
    // converter and every later call returns empty.
    thread_local Converter converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        Converter opened(ucnv_open("windows-936", &status));
        return U_SUCCESS(status) ? std::move(opened) : Converter();
    }();
    return converter.get();
}

const UChar* units(const QString& text) { return reinterpret_cast<const UChar*>(text.utf16()); }

}  // namespace

QByteArray toGbk(const QString& text) {
    UConverter* converter = gbk();
    if (!converter || text.isEmpty()) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(text.size());
    // Without a buffer ICU only reports the size it needs and sets U_BUFFER_OVERFLOW_ERROR, which
    // is expected here rather than a failure.
    const int32_t needed = ucnv_fromUChars(converter, nullptr, 0, units(text), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return {};
    }
    QByteArray bytes(needed, Qt::Uninitialized);
    // Reset, because ICU calls do nothing when handed a status that already holds an error.
    status = U_ZERO_ERROR;
    ucnv_fromUChars(converter, bytes.data(), needed, units(text), length, &status);
    return U_SUCCESS(status) ? bytes : QByteArray();
}

QString fromGbk(const QByteArray& bytes) {
    UConverter* converter = gbk();
    if (!converter || bytes.isEmpty()) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(bytes.size());
    const int32_t needed = ucnv_toUChars(converter, nullptr, 0, bytes.constData(), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return {};
    }
    QString text(needed, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    ucnv_toUChars(converter, reinterpret_cast<UChar*>(text.data()), needed, bytes.constData(),
                  length, &status);
    return U_SUCCESS(status) ? text : QString();
}

// An empty string or a failed conversion counts as zero bytes.
int gbkLength(const QString& text) { return static_cast<int>(toGbk(text).size()); }

QString gbkLeft(const QString& text, int bytes) {
    int used = 0;
    qsizetype end = 0;
    // Stops before the first character that would pass the limit: with a limit of 3, one one-byte
    // character and two two-byte characters, the totals run 1, 3, 5, so two characters are kept.
    while (end < text.size()) {
        // A surrogate pair is one character and is kept or dropped whole.
        const qsizetype step = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        used += gbkLength(text.mid(end, step));
        if (used > bytes) {
            break;
        }
        end += step;
    }
    return text.left(end);
}

}  // namespace cm
