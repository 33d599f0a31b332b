#include "composer/platform/text/date_text.h"

#include <array>

namespace cm {

namespace {

// Sunday first, as the week is counted in the day names.
constexpr std::array<char16_t, 7> kDayNames = {u'日', u'一', u'二', u'三', u'四', u'五', u'六'};

}  // namespace

QString dateText(const QDate& date) {
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QString weekdayText(const QDate& date) {
    // Qt counts Monday as 1 and Sunday as 7.
    return QStringLiteral("星期") +
           QChar(kDayNames[static_cast<std::size_t>(date.dayOfWeek() % 7)]);
}

}  // namespace cm
