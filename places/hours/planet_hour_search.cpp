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
#include <limits>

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
    double since = -std::numeric_limits<double>::infinity();
    if (request.from) {
        since = static_cast<double>(request.from->toMSecsSinceEpoch()) / 1000.0;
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
    const MoonSpan moon(
        static_cast<double>(first.startOfDay(QTimeZone::utc()).toSecsSinceEpoch() - twoDays),
        static_cast<double>(end.startOfDay(QTimeZone::utc()).toSecsSinceEpoch() + twoDays));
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
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            if (!hours[static_cast<std::size_t>(hour)]) {
                continue;
            }
            if (sky.boundaryInstants[static_cast<std::size_t>(hour) + 1] <= since) {
                continue; // over before the start
            }
            const auto at = static_cast<std::size_t>(hour);
            if (request.moon.any() && !moon.holdsOver(request.moon, sky.boundaryInstants[at],
                                                      sky.boundaryInstants[at + 1])) {
                continue;
            }
            const bool night = isNightHour(hour);
            const int ordinal = hourOrdinal(hour);
            const auto& boundaries = night ? sky.table.nightBoundaries : sky.table.dayBoundaries;
            const auto k = static_cast<std::size_t>(ordinal - 1);
            result.hours.append(FoundHour{
                day, weekday, night, ordinal, boundaries[k], boundaries[k + 1],
                sky.boundaryDates[at], sky.boundaryDates[at + 1], sky.boundaryInstants[at],
                sky.boundaryInstants[at + 1], moon.at(sky.boundaryInstants[at])});
        }
    }
    return result;
}

} // namespace orvaline
