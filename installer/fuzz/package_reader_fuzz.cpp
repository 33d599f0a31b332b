// libFuzzer target: any bytes given to the package reader and its checking pass end in a
// refusal or a plan, never in a crash, a hang or an allocation the file cannot back.
#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "installer/package/package_reader.h"
#include "installer/package/payload_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    const auto header = inst::readPackageHeader(buffer);
    if (!header || !inst::checkPayload(buffer, header->payloadOffset, {})) {
        return 0;
    }
    // A payload that passed the check reads whole with its contents.
    inst::PayloadReader reader(buffer, true);
    const auto files = reader.readFileCount(header->payloadOffset);
    for (qint32 i = 0; files && i < *files; ++i) {
        if (!reader.readFile()) {
            __builtin_trap();
        }
    }
    const auto tree = reader.readTreeCount();
    for (qint32 i = 0; tree && i < *tree; ++i) {
        if (!reader.readTree()) {
            __builtin_trap();
        }
    }
    if (!files || !tree) {
        __builtin_trap();
    }
    return 0;
}
