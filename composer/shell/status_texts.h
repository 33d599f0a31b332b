#pragma once
// The texts of the main window's status bar.

#include <QDate>
#include <QString>

namespace cm {

// Part 1: the default printer.
QString printerStatusText(const QString& printerName);
// Part 3: the date, the weekday and the greeting.
QString dateStatusText(const QDate& today);

}  // namespace cm
