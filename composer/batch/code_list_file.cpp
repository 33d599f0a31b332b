#include "composer/batch/code_list_file.h"

#include <QFile>

#include "composer/platform/files/atomic_file.h"
#include "composer/platform/text/gbk_text.h"

namespace cm {

namespace {
const QString kBlank = QStringLiteral(" ");
const QString kLineBreak = QStringLiteral("\r\n");
}  // namespace

QByteArray joinCodeList(const QStringList& codes, Separator separator) {
    return toGbk(codes.join(separator == Separator::Blank ? kBlank : kLineBreak));
}

QStringList splitCodeList(const QByteArray& bytes) {
    const QString text = fromGbk(bytes);
    return text.split(text.contains(kBlank) ? kBlank : kLineBreak, Qt::SkipEmptyParts);
}

bool writeCodeListFile(const QString& path, const QStringList& codes, Separator separator) {
    return writeFileAtomically(path, joinCodeList(codes, separator));
}

std::optional<QStringList> readCodeListFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return splitCodeList(bytes);
}

}  // namespace cm
