#include "composer/platform/text/gbk_text.h"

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
    thread_local Converter converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        Converter opened(ucnv_open("windows-936", &status));
        return U_SUCCESS(status) ? std::move(opened) : Converter();
    }();
    return converter.get();
}

// Sizes the result with a first pass, then converts into it. Convert is called as
// convert(converter, target, capacity, status) and returns the length it needs.
template <typename Result, typename Unit, typename Convert>
Result convertWhole(Convert convert) {
    UConverter* converter = gbk();
    if (!converter) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed = convert(converter, nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return {};
    }
    Result result(needed, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    convert(converter, reinterpret_cast<Unit*>(result.data()), needed, &status);
    return U_SUCCESS(status) ? result : Result();
}

}  // namespace

QByteArray toGbk(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    return convertWhole<QByteArray, char>(
        [&](UConverter* c, char* target, int32_t capacity, UErrorCode* status) {
            return ucnv_fromUChars(c, target, capacity, source, length, status);
        });
}

QString fromGbk(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    const auto length = static_cast<int32_t>(bytes.size());
    return convertWhole<QString, UChar>(
        [&](UConverter* c, UChar* target, int32_t capacity, UErrorCode* status) {
            return ucnv_toUChars(c, target, capacity, bytes.constData(), length, status);
        });
}

int gbkLength(const QString& text) { return static_cast<int>(toGbk(text).size()); }

QString gbkLeft(const QString& text, int bytes) {
    int used = 0;
    qsizetype end = 0;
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
