#pragma once
// The texts of the main window's status bar.

#include <QDate>
#include <QString>

namespace cm {

// First panel: the default printer.
QString printerStatusText(const QString& printerName);
// Third panel: the date, the weekday and the greeting.
QString dateStatusText(const QDate& today);

}  // namespace cm
