// The planetary hours of a date at a place, computed from the Sun's risings and settings rather
// than typed.
#pragma once

#include "orvaline/planetary_hour_table.h"
#include "orvaline/sun_events.h"
#include "orvaline/weekday.h"
#include "zones/zone_offsets.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <array>
#include <optional>

namespace orvaline {

struct SkyHourTable {
    // An invalid date or zone: nothing was computed, and no field below means anything.
    bool refused = false;
    SunDayVerdict verdict = SunDayVerdict::Found;
    QDate date;                             // the date asked for: the planetary day's
    PlanetaryHourTable table;               // its weekday that of the date asked for; the rest
                                            // filled when Found: 26 boundaries as computed
                                            // numbers (hour 0..23, minute 0..59, local clock,
                                            // nearest minute, 30 s up) and the ruler texts
    QDateTime sunrise, sunset, nextSunrise; // in the zone, as far as found (for the summary line)
    // When Found, the exact UTC instants (POSIX seconds) from which the table's 26 cells were
    // rounded: [0] sunrise, [12] sunset, [24] next sunrise; hour h runs from [h] to [h + 1].
    std::array<double, 2 * boundariesPerSide - 1> boundaryInstants{};
    // The calendar date each of those cells shows its time on, to the same minute: a night hour
    // after midnight starts on the day after the planetary day's.
    std::array<QDate, 2 * boundariesPerSide - 1> boundaryDates{};
    // The zone's calendar skipped the date (Samoa went from 29 to 31 December 2011): the sky
    // then finds an empty day, with no sunrise, but the date itself is what went wrong.
    bool dateSkipped = false;
};

// The weekday of a date of the Gregorian calendar.
Weekday weekdayOf(QDate date);

// Where a table's calendar date changes: the hour within which the clock passes midnight into
// the next date, and how far into that hour. Most nights hold it; near the poles a day hour may.
struct TableMidnight {
    int hour = -1;       // 0..11 a day hour, 12..23 a night hour; -1: no date changes in the table
    double fraction = 0; // 0 at the hour's start, 1 at its end
    QDate date;          // the date that begins there
};

TableMidnight midnightIn(const SkyHourTable& sky);

// The dates whose table the program computes: the years its astronomy is checked for.
QDate firstSkyDate();
QDate lastSkyDate();

// Refused for an invalid date or zone. The day begins at local midnight of the date in the zone
// (or where a clock change that skips midnight lets it begin) and ends at that of the next date.
SkyHourTable computeSkyHourTable(GeoPosition where, const QTimeZone& zone, QDate date);

// The tables of one place for the dates of a span, asked one after the other as a search over
// weeks asks them: each is computeSkyHourTable's to the last bit, with the zone's offsets read
// once for the span and the Sun's daily places shared between the days. A date outside the span
// is computed all the same, its offsets asked of Qt.
class SkyHourDays {
public:
    SkyHourDays(GeoPosition where, const QTimeZone& zone, QDate first, QDate last);

    SkyHourTable table(QDate date);

private:
    ZoneOffsets offsets_;
    SunDays sun_;
};

// Where the Sun rises twice on one date (near the polar circles as the midnight sun comes, a
// short night before each of the date's ends), the planetary day that begins at its second
// sunrise, the first table's next sunrise: it bears the date and weekday of that sunrise, as
// every planetary day does. None when the first table's next sunrise falls on a later date.
std::optional<SkyHourTable> secondSkyHourTable(GeoPosition where, const QTimeZone& zone,
                                               const SkyHourTable& first);

} // namespace orvaline
