// The coming hours of one planet at a place: which hours of the days ahead it rules, by day, by
// night or both, on any day or only on the day named after it.
#pragma once

#include "hours/sky_hour_table.h"
#include "moon/moon_conditions.h"
#include "orvaline/geo_position.h"
#include "orvaline/hour_boundary.h"
#include "orvaline/planet.h"
#include "orvaline/rulers.h"
#include "orvaline/weekday.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <optional>

namespace orvaline {

enum class HourSides { DayAndNight, Day, Night };
// 7 days, 30 days, or a year: up to the same date of the next year.
enum class SearchSpan { SevenDays, ThirtyDays, OneYear };

struct PlanetHourRequest {
    GeoPosition where;
    QTimeZone zone; // must be valid
    // The planetary day the search begins with, from its sunrise; within firstSkyDate() to
    // lastSkyDate().
    QDate firstDay;
    // When set, the search begins at this instant instead: an hour still running then comes
    // first, and the span counts from the planetary day that holds the instant.
    std::optional<QDateTime> from;
    Planet planet = Planet::Saturne;
    // Only the day named after the planet: Soleil dimanche, Lune lundi, Mars mardi...
    bool onlyPlanetDay = false;
    HourSides sides = HourSides::DayAndNight;
    SearchSpan span = SearchSpan::SevenDays;
    // Each to hold over the whole of an hour for it to be listed.
    MoonConditions moon;
    // FoundHour::moon given for every hour found. A list that shows a few entries of a year at a
    // time asks each hour's Moon as it words it, through one MoonTrack (hourMoon()), and spares
    // the search the year's events of the Moon: most of its cost.
    bool moonOfEachHour = true;
};

struct FoundHour {
    QDate day; // the planetary day, from its sunrise to the next: a night hour after midnight
               // belongs to the day before
    Weekday weekday = Weekday::Lundi;
    bool night = false;
    int ordinal = 1; // 1 to 12 within the day or the night
    // On the place's clock, as the table of that day shows them.
    HourBoundary start;
    HourBoundary end;
    // The calendar dates those times are on: after midnight, the day after the planetary day's.
    QDate startDate;
    QDate endDate;
    // The exact UTC instants (POSIX seconds) the two were rounded from: what a calendar file or
    // an alert is aimed at.
    double startInstant = 0;
    double endInstant = 0;
    // From the planetary day begun at the date's second sunrise, where the Sun rises twice on it.
    bool secondOfDate = false;
    // The Moon as the hour begins; left as it is when the request did not ask for it.
    HourMoon moon;

    // The hour within its table: 0..11 the day's, 12..23 the night's.
    int tableHour() const { return hourIndex(night, ordinal); }
};

struct PlanetHourSearch {
    QList<FoundHour> hours; // in time order
    // Days searched that the Sun gave no table (it stays up or down, or does not set or rise
    // again within a day) and that were passed over.
    int daysWithoutTable = 0;
    // The span went past lastSkyDate(), where the search stopped.
    bool stoppedAtLastDate = false;
};

// Each day's hours come from SkyHourDays, the very tables of computeSkyHourTable, so that a found
// hour and the table of its day
// always agree.
PlanetHourSearch searchPlanetHours(const PlanetHourRequest& request);

// The table a found hour was found in, computed again: the same function gives the same cells.
SkyHourTable tableOfFoundHour(GeoPosition where, const QTimeZone& zone, const FoundHour& hour);

// The weekday named after the planet, whose first hour it rules.
Weekday planetDay(Planet planet);

} // namespace orvaline
