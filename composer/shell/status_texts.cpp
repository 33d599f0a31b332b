/*
 * Formats the status bar's printer and date texts, putting fixed runs of spaces before and between
 * their pieces.
 */
#include "composer/shell/status_texts.h"

#include "composer/platform/text/date_text.h"

namespace cm {

QString printerStatusText(const QString& printerName) { return u' ' + printerName; }

QString dateStatusText(const QDate& today) {
    return QStringLiteral("  ") + dateText(today) + QStringLiteral("   ") + weekdayText(today) +
           QStringLiteral("    祝您工作开心！");
}

}  // namespace cm
