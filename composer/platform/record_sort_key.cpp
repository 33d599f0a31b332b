/*
 * Turns a text into its bytes in code page 936 through ICU, so that comparing two keys byte by
 * byte orders the texts by that code page.
 */
#include "composer/platform/record_sort_key.h"

#include <unicode/ucnv.h>

namespace cm {

QByteArray sortKeyOf(const QString& text) {
    // Each thread opens one converter on first use; if that open fails, the converter stays null
    // and every key is empty.
    thread_local UConverter* converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        return ucnv_open("windows-936", &status);
    }();
    if (!converter || text.isEmpty()) {
        return {};
    }
    // Leaves room for two bytes per UTF-16 unit plus two, so "ab" gets 6 bytes before the buffer
    // is truncated to the length written.
    QByteArray out(text.size() * 2 + 2, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int length =
        ucnv_fromUChars(converter, out.data(), int(out.size()),
                        reinterpret_cast<const UChar*>(text.utf16()), int(text.size()), &status);
    // A failed conversion gives an empty key.
    out.truncate(U_SUCCESS(status) ? length : 0);
    return out;
}

}  // namespace cm
