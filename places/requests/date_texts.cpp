// The clock time is read on the instant's own zone, rounded as the sky's table rounds its cells,
// so that a line and the table beside it never differ by a minute.
#include "requests/date_texts.h"

#include "base/engine_text.h"
#include "hours/sky_hour_table.h"
#include "zones/local_clock.h"

#include <QDate>
#include <QDateTime>

namespace orvaline {

QString clockText(const QDateTime& instant) {
    const std::optional<HourBoundary> shown = localClockBoundary(
        static_cast<double>(instant.toMSecsSinceEpoch()) / 1000.0, instant.timeZone());
    return shown ? clockText(*shown) : QString();
}

QString clockText(const HourBoundary& boundary) {
    return QStringLiteral("%1 h %2")
        .arg(static_cast<int>(boundary.hour.numericValue()))
        .arg(static_cast<int>(boundary.minute.numericValue()), 2, 10, QLatin1Char('0'));
}

QString dateText(QDate date) {
    return date.toString(dateFormat);
}

QString dateText(int day, int month, int year) {
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

QString weekdayText(Weekday weekday) {
    return toQString(weekdayName(weekday)).toLower();
}

QString calendarDayText(QDate date) {
    return weekdayText(weekdayOf(date)) + QLatin1Char(' ') + dateText(date);
}

// Beside a time whose planetary day is already written out, the year goes without saying.
QString shortCalendarDayText(QDate date) {
    return weekdayText(weekdayOf(date)) + QLatin1Char(' ') + date.toString(u"dd/MM");
}

} // namespace orvaline
