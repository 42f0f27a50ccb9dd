// How the program writes a clock time, a date and a weekday inside its French lines: the summary,
// the refusals, the hours found, the exported events.
#pragma once

#include "orvaline/weekday.h"

#include <QList>
#include <QString>
#include <QStringView>

class QDate;
class QDateTime;

namespace orvaline {

struct HourBoundary;

// "21/06/2027": two-digit day and month, four-digit year; the date field shows its date so too.
inline constexpr QStringView dateFormat = u"dd/MM/yyyy";

// "5 h 47": the local clock time of an instant, rounded as the main window's cells are.
QString clockText(const QDateTime& instant);
QString clockText(const HourBoundary& boundary);
// "21/06/2027"
QString dateText(QDate date);
// A day, month and year written as dateText writes a date, whether or not the calendar has that
// day ("31/04/2027").
QString dateText(int day, int month, int year);
// "vendredi": a weekday inside a line, in lower case as French writes it there.
QString weekdayText(Weekday weekday);
// "samedi 09/01/2027": a calendar day named in full.
QString calendarDayText(QDate date);
// "samedi 09/01": the calendar day of a time, beside the planetary day it belongs to.
QString shortCalendarDayText(QDate date);

// Where a line written with these texts must not be broken when it wraps: each time ("21 h 36"),
// calendar day ("mardi 20/07", "samedi 09/01/2027") and date ("21/06/2027") it holds, which a
// reader must see whole to know when something happens.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};
QList<TextSpan> unbreakableSpans(QStringView text);

} // namespace orvaline
