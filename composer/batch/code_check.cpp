/*
 * Decides which codes of a list can be printed, and formats codes for messages. A code passes only
 * when everything before its last character is the kind's start digits and the whole code passes
 * isStandardCode for the kind's name. Quoting escapes line breaks and tabs and cuts long pieces,
 * so that odd file pieces stay on one line.
 */
#include "composer/batch/code_check.h"

#include "composer/batch/batch_run.h"
#include "composer/symbology/barcode_kind.h"

namespace cm {

namespace {
constexpr qsizetype kLongestShown = 40;
constexpr qsizetype kFewShown = 5;
}  // namespace

bool isPrintableCode(BarcodeKind kind, const QString& code) {
    if (code.isEmpty()) return false;
    // chopped(1) drops the last character, the check digit; the rest must be exactly the kind's
    // start digits.
    return isStartDigits(kind, code.chopped(1)) &&
           isStandardCode(code.toStdString(), kindInfo(kind).name);
}

QStringList unprintableCodes(BarcodeKind kind, const QStringList& codes) {
    QStringList refused;
    for (const QString& code : codes) {
        if (!isPrintableCode(kind, code)) refused.append(code);
    }
    return refused;
}

QString quotedCode(const QString& code) {
    // Cut before escaping, so the quoted text may be longer than 40 characters once \r, \n and \t
    // take two each.
    QString escaped = code.left(kLongestShown);
    escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    escaped.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + escaped +
           (code.size() > kLongestShown ? QStringLiteral("...\"") : QStringLiteral("\""));
}

QString firstFewCodes(const QStringList& codes, const QString& separator) {
    QStringList shown;
    for (qsizetype i = 0; i < codes.size() && i < kFewShown; ++i) {
        shown.append(quotedCode(codes.at(i)));
    }
    // With six or more codes, only five are quoted and an ellipsis follows.
    if (codes.size() > kFewShown) shown.append(QStringLiteral("…"));
    return shown.join(separator);
}

}  // namespace cm
