// The time zone serves twice only: to find where the date begins and ends on its clock, and to
// show each instant.
// Everything between is UTC seconds, so a night across a clock change is twelve equal parts of
// real time, each shown on the clock that holds at it.
#include "hours/sky_hour_table.h"

#include "orvaline/rulers.h"
#include "zones/local_clock.h"
#include "zones/local_midnight.h"

#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

// A date that the zone's calendar skipped (Samoa went from 29 to 31 December 2011) has no
// midnight of its own: it begins and ends where the next date begins, an empty day, without
// sunrise.
double startOfDay(QDate date, const ZoneOffsets& zone, std::optional<qint64> start) {
    if (!start) {
        start = localDateStart(date.addDays(1), zone);
    }
    return static_cast<double>(start.value_or(0));
}

QDateTime inZone(double instant, const QTimeZone& zone) {
    return QDateTime::fromMSecsSinceEpoch(std::llround(instant * 1000.0), zone);
}

} // namespace

Weekday weekdayOf(QDate date) {
    return allWeekdays[static_cast<std::size_t>(date.dayOfWeek() - 1)];
}

QDate firstSkyDate() {
    return {1900, 1, 1};
}

QDate lastSkyDate() {
    return {2100, 12, 31};
}

namespace {

// from: where the search for the sunrise starts, when not at the date's beginning.
SkyHourTable tableOf(SunDays& sun, const ZoneOffsets& offsets, QDate date,
                     std::optional<double> from) {
    SkyHourTable result;
    const QTimeZone& zone = offsets.zone();
    if (!date.isValid() || !zone.isValid()) {
        result.refused = true;
        return result;
    }
    result.date = date;
    result.table.weekday = weekdayOf(date);
    const std::optional<qint64> start = localDateStart(date, offsets);
    result.dateSkipped = !start.has_value();
    const QDate next = date.addDays(1);

    const SunDay day = sun.find(from.value_or(startOfDay(date, offsets, start)),
                                startOfDay(next, offsets, localDateStart(next, offsets)));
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
        const std::optional<LocalClockReading> dayStart = readLocalClock(instants.day[k], offsets);
        const std::optional<LocalClockReading> nightStart =
            readLocalClock(instants.night[k], offsets);
        // Instants of a day between 1900 and 2100 are always within the clock's reach; any
        // other date is refused whole rather than shown in part.
        if (!dayStart || !nightStart) {
            SkyHourTable refused;
            refused.refused = true;
            return refused;
        }
        result.table.dayBoundaries[k] = dayStart->boundary;
        result.table.nightBoundaries[k] = nightStart->boundary;
        result.boundaryInstants[k] = instants.day[k];
        result.boundaryInstants[k + instants.day.size() - 1] = instants.night[k];
        result.boundaryDates[k] = dayStart->date.value_or(QDate());
        result.boundaryDates[k + instants.day.size() - 1] = nightStart->date.value_or(QDate());
    }
    setRulers(result.table, result.table.weekday);
    return result;
}

// Beyond the span's dates, the instants a table reads: the hours before its first local midnight
// that could show the first date, the next sunrise after the last.
constexpr qint64 spanMargin = qint64{3} * 24 * 3600;

qint64 utcMidnight(QDate date) {
    return QDateTime(date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}

} // namespace

SkyHourTable computeSkyHourTable(GeoPosition where, const QTimeZone& zone, QDate date) {
    SunDays sun(where);
    return tableOf(sun, ZoneOffsets(zone), date, std::nullopt);
}

// Sought from a second after the first day's sunset, as the reference does, the first rising is
// the next sunrise of the first day.
std::optional<SkyHourTable> secondSkyHourTable(GeoPosition where, const QTimeZone& zone,
                                               const SkyHourTable& first) {
    if (first.refused || first.verdict != SunDayVerdict::Found ||
        first.nextSunrise.date() != first.sunrise.date()) {
        return std::nullopt;
    }
    SunDays sun(where);
    return tableOf(sun, ZoneOffsets(zone), first.sunrise.date(),
                   first.boundaryInstants[hoursPerSide] + 1);
}

SkyHourDays::SkyHourDays(GeoPosition where, const QTimeZone& zone, QDate first, QDate last)
    : offsets_(
          first.isValid() && last.isValid() && zone.isValid()
              ? ZoneOffsets(zone, utcMidnight(first) - spanMargin, utcMidnight(last) + spanMargin)
              : ZoneOffsets(zone)),
      sun_(where) {}

SkyHourTable SkyHourDays::table(QDate date) {
    return tableOf(sun_, offsets_, date, std::nullopt);
}

// The change is placed between the two cells whose dates differ, as the cells show them: a
// boundary at 23:59:40 shows 0 h 00 on the next date, and midnight is then drawn at its line.
TableMidnight midnightIn(const SkyHourTable& sky) {
    TableMidnight midnight;
    if (sky.refused || sky.verdict != SunDayVerdict::Found) {
        return midnight;
    }
    const std::size_t last = sky.boundaryDates.size() - 1;
    for (std::size_t k = 1; k <= last; ++k) {
        if (sky.boundaryDates[k] == sky.boundaryDates[k - 1]) {
            continue;
        }
        midnight.hour = static_cast<int>(k) - 1;
        midnight.date = sky.boundaryDates[k];
        const std::optional<qint64> start = localDateStart(midnight.date, sky.sunrise.timeZone());
        const double from = sky.boundaryInstants[k - 1];
        const double to = sky.boundaryInstants[k];
        if (start && to > from) {
            midnight.fraction =
                std::clamp((static_cast<double>(*start) - from) / (to - from), 0.0, 1.0);
        }
        return midnight;
    }
    return midnight;
}

} // namespace orvaline
