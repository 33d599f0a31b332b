/*
 * Converts code lists to and from GBK bytes, joined by a blank or by CR LF. Reading accepts any of
 * the three line-break styles, except when the text holds a blank: then blanks alone split it.
 * Writing goes through writeFileAtomically, and a failed open or read gives nullopt.
 */
#include "composer/batch/code_list_file.h"

#include <QFile>
#include <QRegularExpression>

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
    // A single blank anywhere makes blanks the only separator. For example, "A B\r\nC" reads as
    // "A" and "B\r\nC", with the line break kept inside a piece.
    if (text.contains(kBlank)) return text.split(kBlank, Qt::SkipEmptyParts);
    // Lists edited on Linux or macOS break lines with LF, old Mac ones with CR alone.
    static const QRegularExpression anyLineBreak(QStringLiteral("\\r\\n|\\n|\\r"));
    return text.split(anyLineBreak, Qt::SkipEmptyParts);
}

bool writeCodeListFile(const QString& path, const QStringList& codes, Separator separator) {
    return writeFileAtomically(path, joinCodeList(codes, separator));
}

std::optional<QStringList> readCodeListFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // An error during the read counts as a failed read, even after the file opened.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return splitCodeList(bytes);
}

}  // namespace cm
