// The search walks the days one table at a time, through the very function that gives the main
// window its table, and keeps the hours whose ruler is the planet. A day without a table is
// counted rather than refused, since over a year near the polar circles weeks have none.
#include "hours/planet_hour_search.h"

#include "hours/running_hour.h"
#include "hours/sky_hour_table.h"
#include "orvaline/rulers.h"
#include "zones/local_midnight.h"

#include <array>
#include <bitset>
#include <cmath>
#include <limits>
#include <optional>

namespace orvaline {

namespace {

using HourSet = std::bitset<hoursPerDay>;

// For each weekday, the hours of the planet that the request takes.
std::array<HourSet, 7> wantedHours(const PlanetHourRequest& request) {
    const Weekday ownDay = planetDay(request.planet);
    std::array<HourSet, 7> wanted;
    for (const Weekday weekday : allWeekdays) {
        if (request.onlyPlanetDay && weekday != ownDay) {
            continue;
        }
        HourSet& hours = wanted[static_cast<std::size_t>(weekday)];
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            const HourSides otherSide = isNightHour(hour) ? HourSides::Day : HourSides::Night;
            hours[static_cast<std::size_t>(hour)] =
                request.sides != otherSide && hourRuler(weekday, hour) == request.planet;
        }
    }
    return wanted;
}

int spanDays(SearchSpan span, QDate first) {
    switch (span) {
    case SearchSpan::SevenDays:
        return 7;
    case SearchSpan::ThirtyDays:
        return 30;
    case SearchSpan::OneYear:
        break;
    }
    return static_cast<int>(first.daysTo(first.addYears(1)));
}

// The wanted hours of one table that are not over by `since` (whole milliseconds) and that the
// Moon allows over their whole length.
void appendHours(QList<FoundHour>& found, const SkyHourTable& sky, const HourSet& hours,
                 qint64 since, bool secondOfDate, const MoonSpan* moon,
                 const PlanetHourRequest& request) {
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        if (!hours[static_cast<std::size_t>(hour)]) {
            continue;
        }
        if (std::llround(sky.boundaryInstants[static_cast<std::size_t>(hour) + 1] * 1000.0) <=
            since) {
            continue; // over before the start
        }
        const auto at = static_cast<std::size_t>(hour);
        if (request.moon.any() && !moon->holdsOver(request.moon, sky.boundaryInstants[at],
                                                   sky.boundaryInstants[at + 1])) {
            continue;
        }
        const bool night = isNightHour(hour);
        const int ordinal = hourOrdinal(hour);
        const auto& boundaries = night ? sky.table.nightBoundaries : sky.table.dayBoundaries;
        const auto k = static_cast<std::size_t>(ordinal - 1);
        found.append(
            FoundHour{sky.date, sky.table.weekday, night, ordinal, boundaries[k], boundaries[k + 1],
                      sky.boundaryDates[at], sky.boundaryDates[at + 1], sky.boundaryInstants[at],
                      sky.boundaryInstants[at + 1], secondOfDate,
                      request.moonOfEachHour ? moon->at(sky.boundaryInstants[at]) : HourMoon{}});
    }
}

} // namespace

Weekday planetDay(Planet planet) {
    for (const Weekday weekday : allWeekdays) {
        if (dayRuler(weekday) == planet) {
            return weekday;
        }
    }
    return Weekday::Lundi; // never: each planet names one weekday
}

PlanetHourSearch searchPlanetHours(const PlanetHourRequest& request) {
    PlanetHourSearch result;
    const std::array<HourSet, 7> wanted = wantedHours(request);

    QDate first = request.firstDay;
    // Whole milliseconds, as the running hour hands out its end: an hour that ends at the very
    // instant the search starts from is over, even where the end's seconds are not a whole
    // number of milliseconds.
    qint64 since = std::numeric_limits<qint64>::min();
    if (request.from) {
        since = request.from->toMSecsSinceEpoch();
        // Before sunrise the night of the date before still runs: its day comes first.
        first = findRunningHour(request.where, request.zone, *request.from).date;
    }

    QDate end = first.addDays(spanDays(request.span, first));
    if (end > lastSkyDate().addDays(1)) {
        end = lastSkyDate().addDays(1);
        result.stoppedAtLastDate = true;
    }
    SkyHourDays days(request.where, request.zone, first, end);
    // Two days either side of the dates' UTC span: every hour of the search lies within, night
    // hours after midnight and the zones furthest from UTC included.
    constexpr qint64 twoDays = qint64{2} * 86400;
    const auto moonFrom =
        static_cast<double>(first.startOfDay(QTimeZone::utc()).toSecsSinceEpoch() - twoDays);
    const auto moonTo =
        static_cast<double>(end.startOfDay(QTimeZone::utc()).toSecsSinceEpoch() + twoDays);
    std::optional<MoonSpan> moon;
    if (request.moonOfEachHour) {
        moon.emplace(moonFrom, moonTo);
    } else if (request.moon.any()) {
        moon.emplace(moonFrom, moonTo, request.moon);
    }
    for (QDate day = first; day < end; day = day.addDays(1)) {
        const Weekday weekday = weekdayOf(day);
        const HourSet& hours = wanted[static_cast<std::size_t>(weekday)];
        if (hours.none()) {
            continue;
        }
        const SkyHourTable sky = days.table(day);
        if (sky.dateSkipped) {
            continue; // no such date on that clock: nothing was passed over
        }
        if (sky.verdict != SunDayVerdict::Found) {
            ++result.daysWithoutTable;
            continue;
        }
        appendHours(result.hours, sky, hours, since, false, moon ? &*moon : nullptr, request);
        // Where the Sun rises again before the date ends, the planetary day begun there bears
        // the same date and lies before the next date's first sunrise.
        if (const std::optional<SkyHourTable> second =
                secondSkyHourTable(request.where, request.zone, sky);
            second && second->verdict == SunDayVerdict::Found) {
            appendHours(result.hours, *second, hours, since, true, moon ? &*moon : nullptr,
                        request);
        }
    }
    return result;
}

SkyHourTable tableOfFoundHour(GeoPosition where, const QTimeZone& zone, const FoundHour& hour) {
    SkyHourTable sky = computeSkyHourTable(where, zone, hour.day);
    if (hour.secondOfDate) {
        if (std::optional<SkyHourTable> second = secondSkyHourTable(where, zone, sky)) {
            return *second;
        }
    }
    return sky;
}

} // namespace orvaline
