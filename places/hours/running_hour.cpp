// The boundaries are compared as whole milliseconds, the resolution of QDateTime: the end handed
// out is then exactly the instant from which the next hour is found, so whoever waits for it never
// wakes to find the same hour still running.
#include "hours/running_hour.h"

#include "orvaline/rulers.h"
#include "zones/local_midnight.h"

#include <cmath>

namespace orvaline {

namespace {

qint64 boundaryMs(const SkyHourTable& sky, int k) {
    return std::llround(sky.boundaryInstants[static_cast<std::size_t>(k)] * 1000.0);
}

QDateTime utcAt(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

// A date that a zone's calendar skipped has no midnight: the next date's stands for it.
QDateTime nextMidnight(QDate date, const QTimeZone& zone) {
    std::optional<qint64> start = localDateStart(date.addDays(1), zone);
    if (!start) {
        start = localDateStart(date.addDays(2), zone);
    }
    return start ? QDateTime::fromSecsSinceEpoch(*start, QTimeZone::utc()) : QDateTime();
}

// The date's last planetary day: its second where the Sun rises twice on it.
SkyHourTable lastTableOf(GeoPosition where, const QTimeZone& zone, QDate date) {
    SkyHourTable first = computeSkyHourTable(where, zone, date);
    std::optional<SkyHourTable> second = secondSkyHourTable(where, zone, first);
    if (second) {
        return *second;
    }
    return first;
}

// The same rising found twice, as the end of one day and the start of the next, may differ by a
// few milliseconds: an instant between the two is at the new sunrise.
bool betweenTheSameRising(const SkyHourTable& ending, const SkyHourTable& beginning, qint64 now) {
    return ending.verdict == SunDayVerdict::Found && beginning.verdict == SunDayVerdict::Found &&
           now >= boundaryMs(ending, hoursPerDay) && boundaryMs(beginning, 0) - now < 1000;
}

} // namespace

RunningHour runningHourIn(const SkyHourTable& sky, QDate date, const QDateTime& instant) {
    RunningHour running;
    running.date = date;
    running.sky = sky;
    if (sky.verdict != SunDayVerdict::Found) {
        return running;
    }
    const qint64 now = instant.toMSecsSinceEpoch();
    const int last = hoursPerDay;
    if (now < boundaryMs(sky, 0) || now >= boundaryMs(sky, last)) {
        return running;
    }
    int hour = 0;
    while (hour + 1 < last && boundaryMs(sky, hour + 1) <= now) {
        ++hour;
    }
    running.found = true;
    running.hour = hour;
    running.planet = hourRuler(sky.table.weekday, hour);
    running.start = utcAt(boundaryMs(sky, hour));
    running.end = utcAt(boundaryMs(sky, hour + 1));
    return running;
}

RunningHour findRunningHour(GeoPosition where, const QTimeZone& zone, const QDateTime& instant) {
    const QDate local = instant.toTimeZone(zone).date();
    const qint64 now = instant.toMSecsSinceEpoch();
    const SkyHourTable todaySky = computeSkyHourTable(where, zone, local);
    RunningHour today = runningHourIn(todaySky, local, instant);
    if (today.found) {
        return today;
    }
    const bool risesToday = todaySky.verdict == SunDayVerdict::Found;
    if (!risesToday || now < boundaryMs(todaySky, 0)) {
        // Before the sunrise: the night of the day before, if it had one.
        const QDate before = local.addDays(-1);
        const SkyHourTable yesterdaySky = lastTableOf(where, zone, before);
        RunningHour yesterday = runningHourIn(yesterdaySky, before, instant);
        if (yesterday.found) {
            return yesterday;
        }
        if (risesToday && betweenTheSameRising(yesterdaySky, todaySky, now)) {
            return runningHourIn(todaySky, local, utcAt(boundaryMs(todaySky, 0)));
        }
    } else if (const std::optional<SkyHourTable> second =
                   secondSkyHourTable(where, zone, todaySky)) {
        // After the date's first planetary day, the one begun at its second sunrise.
        RunningHour later = runningHourIn(*second, local, instant);
        if (later.found) {
            return later;
        }
        if (betweenTheSameRising(todaySky, *second, now)) {
            return runningHourIn(*second, local, utcAt(boundaryMs(*second, 0)));
        }
    }
    today.retryAt = risesToday && now < boundaryMs(todaySky, 0) ? utcAt(boundaryMs(todaySky, 0))
                                                                : nextMidnight(local, zone);
    return today;
}

} // namespace orvaline
