// The time zone serves twice only: to find local midnight, the one conversion from local time to
// UTC (which Qt resolves even when a clock change skips midnight), and to show each instant.
// Everything between is UTC seconds, so a night across a clock change is twelve equal parts of
// real time, each shown on the clock that holds at it.
#include "orvaline/sky_hour_table.h"

#include "orvaline/local_clock.h"
#include "orvaline/rulers.h"

#include <cmath>

namespace orvaline {

namespace {

// A date that the zone's calendar skipped (Samoa went from 29 to 31 December 2011) has no
// midnight of its own: it begins and ends where the next date begins, an empty day, without
// sunrise.
double startOfDay(QDate date, const QTimeZone& zone) {
    QDateTime start = date.startOfDay(zone);
    if (!start.isValid()) {
        start = date.addDays(1).startOfDay(zone);
    }
    return static_cast<double>(start.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime inZone(double instant, const QTimeZone& zone) {
    return QDateTime::fromMSecsSinceEpoch(std::llround(instant * 1000.0), zone);
}

} // namespace

QDate firstSkyDate() {
    return {1900, 1, 1};
}

QDate lastSkyDate() {
    return {2100, 12, 31};
}

SkyHourTable computeSkyHourTable(GeoPosition where, const QTimeZone& zone, QDate date) {
    SkyHourTable result;
    result.weekday = allWeekdays[static_cast<std::size_t>(date.dayOfWeek() - 1)];
    result.dateSkipped = !date.startOfDay(zone).isValid();

    const SunDay day = findSunDay(where, startOfDay(date, zone), startOfDay(date.addDays(1), zone));
    result.verdict = day.verdict;
    switch (day.verdict) {
    case SunDayVerdict::Found:
        result.nextSunrise = inZone(day.nextSunrise, zone);
        [[fallthrough]];
    case SunDayVerdict::NoNextSunrise:
        result.sunset = inZone(day.sunset, zone);
        [[fallthrough]];
    case SunDayVerdict::NoSunset:
        result.sunrise = inZone(day.sunrise, zone);
        break;
    case SunDayVerdict::SunStaysDown:
    case SunDayVerdict::SunStaysUp:
        break;
    }
    if (day.verdict != SunDayVerdict::Found) {
        return result;
    }

    const PlanetaryInstants instants = planetaryInstants(day);
    for (std::size_t k = 0; k < instants.day.size(); ++k) {
        result.table.dayBoundaries[k] = localClockBoundary(instants.day[k], zone);
        result.table.nightBoundaries[k] = localClockBoundary(instants.night[k], zone);
        result.boundaryInstants[k] = instants.day[k];
        result.boundaryInstants[k + instants.day.size() - 1] = instants.night[k];
    }
    const RulerTexts rulers = rulerTexts(result.weekday);
    result.table.dayRulerText = std::u16string(rulers.day);
    result.table.nightRulerText = std::u16string(rulers.night);
    result.table.weekday = result.weekday;
    return result;
}

} // namespace orvaline
