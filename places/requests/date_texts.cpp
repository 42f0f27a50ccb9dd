// The clock time is read on the instant's own zone, rounded as the sky's table rounds its cells,
// so that a line and the table beside it never differ by a minute.
#include "requests/date_texts.h"

#include "base/engine_text.h"
#include "hours/sky_hour_table.h"
#include "zones/local_clock.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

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

QList<TextSpan> unbreakableSpans(QStringView text) {
    static const QRegularExpression spans = [] {
        QStringList weekdays;
        for (const Weekday weekday : allWeekdays) {
            weekdays.append(weekdayText(weekday));
        }
        // A weekday belongs with the date after it; the year is optional, as in
        // shortCalendarDayText.
        return QRegularExpression(QStringLiteral("\\b(?:(?:%1) )?\\d{2}/\\d{2}(?:/\\d{4})?\\b|"
                                                 "\\b\\d{1,2} h \\d{2}\\b")
                                      .arg(weekdays.join(QLatin1Char('|'))),
                                  QRegularExpression::UseUnicodePropertiesOption);
    }();
    QList<TextSpan> found;
    for (const QRegularExpressionMatch& match : spans.globalMatch(text.toString())) {
        found.append({match.capturedStart(), match.capturedLength()});
    }
    return found;
}

} // namespace orvaline
