// The hours a search found as an iCalendar file (RFC 5545) that any calendar imports: one event
// for each hour, its instants in UTC so that no calendar moves them at a clock change.
#pragma once

#include "hours/computed_place.h"
#include "hours/planet_hour_search.h"
#include "orvaline/planet.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace orvaline {

struct CalendarExport {
    ComputedPlace place; // where the hours were sought
    Planet planet = Planet::Saturne;
    QList<FoundHour> hours;
    // A reminder shown that many minutes before each hour (a VALARM DISPLAY), when set.
    std::optional<int> alarmMinutesBefore;
    QDateTime stamp; // when the file is written (DTSTAMP), any zone
    // The Moon at an hour's start (a POSIX instant), as the last line of the event's description;
    // when empty, the Moon's own.
    std::function<QString(double)> moonText;
};

// The whole file: CRLF line ends, lines folded at 75 octets, texts escaped.
QByteArray calendarFileText(const CalendarExport& file);

// The name a save dialog offers: "orvaline-venus-lyon.ics", in plain lower-case ASCII.
QString calendarFileName(Planet planet, const QString& placeName);

// A name's folded words in ASCII letters and digits joined by hyphens, for a file name: a name in
// another script leaves nothing.
QString fileNameWords(const QString& text);

// The starts and ends are written to the minute, as the list and the table show them: the
// nearest minute, 30 s up.
qint64 calendarMinute(double instant);

} // namespace orvaline
