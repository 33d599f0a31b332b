#include "installer/text/gbk_codec.h"

#include <unicode/ucnv.h>

namespace inst {

namespace {

// Opened per call: the installer converts a handful of texts, never a long list.
class Gbk {
public:
    Gbk() { converter_ = ucnv_open("windows-936", &status_); }
    ~Gbk() {
        if (converter_) {
            ucnv_close(converter_);
        }
    }
    Gbk(const Gbk&) = delete;
    Gbk& operator=(const Gbk&) = delete;
    UConverter* get() const { return U_SUCCESS(status_) ? converter_ : nullptr; }

private:
    UErrorCode status_ = U_ZERO_ERROR;
    UConverter* converter_ = nullptr;
};

}  // namespace

QString decodeGbk(const QByteArray& bytes) {
    Gbk gbk;
    if (bytes.isEmpty() || !gbk.get()) {
        return {};
    }
    // A GBK byte never makes more than one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_toUChars(gbk.get(), reinterpret_cast<UChar*>(text.data()), int32_t(text.size()),
                      bytes.constData(), int32_t(bytes.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
        return {};
    }
    text.truncate(length);
    return text;
}

QByteArray encodeGbk(const QString& text) {
    Gbk gbk;
    if (text.isEmpty() || !gbk.get()) {
        return {};
    }
    // At most two bytes per UTF-16 unit.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(gbk.get(), bytes.data(), int32_t(bytes.size()),
                                           reinterpret_cast<const UChar*>(text.utf16()),
                                           int32_t(text.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
        return {};
    }
    bytes.truncate(length);
    return bytes;
}

}  // namespace inst
