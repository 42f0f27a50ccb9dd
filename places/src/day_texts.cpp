// The clock time of an instant goes through the same rounding as the table's boundaries, so that
// a line never shows a minute that the table beside it does not.
#include "orvaline/day_texts.h"

#include "orvaline/local_clock.h"

#include <QDate>
#include <QDateTime>

namespace orvaline {

QString dateText(QDate date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString weekdayText(Weekday weekday) {
    const std::u16string_view name = weekdayName(weekday);
    return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

QString clockText(const HourBoundary& boundary) {
    return QStringLiteral("%1 h %2")
        .arg(static_cast<int>(boundary.hour.numericValue()))
        .arg(static_cast<int>(boundary.minute.numericValue()), 2, 10, QLatin1Char('0'));
}

QString clockText(const QDateTime& instant) {
    return clockText(localClockBoundary(static_cast<double>(instant.toMSecsSinceEpoch()) / 1000.0,
                                        instant.timeZone()));
}

} // namespace orvaline
