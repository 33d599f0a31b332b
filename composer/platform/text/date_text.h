#pragma once
// Dates as the composer writes them: "2011年3月7日" and "星期一".

#include <QDate>
#include <QString>

namespace cm {

// Year, "年", month, "月", day, "日", without leading zeros.
QString dateText(const QDate& date);

// "星期" and the day's name, "日" for Sunday to "六" for Saturday.
QString weekdayText(const QDate& date);

}  // namespace cm
