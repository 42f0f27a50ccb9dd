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
    RunningHour today = runningHourIn(computeSkyHourTable(where, zone, local), local, instant);
    if (today.found) {
        return today;
    }
    const bool risesToday = today.sky.verdict == SunDayVerdict::Found;
    if (!risesToday || now < boundaryMs(today.sky, 0)) {
        // Before the sunrise: the night of the day before, if it had one.
        const QDate before = local.addDays(-1);
        RunningHour yesterday =
            runningHourIn(computeSkyHourTable(where, zone, before), before, instant);
        if (yesterday.found) {
            return yesterday;
        }
        // The same rising found twice, as the end of one day and the start of the next, may
        // differ by a few milliseconds: an instant between the two is at the new sunrise.
        if (risesToday && yesterday.sky.verdict == SunDayVerdict::Found &&
            now >= boundaryMs(yesterday.sky, hoursPerDay) &&
            boundaryMs(today.sky, 0) - now < 1000) {
            return runningHourIn(today.sky, local, utcAt(boundaryMs(today.sky, 0)));
        }
    } else {
        // Near the polar circles the Sun can rise twice on one local date.
        const QDate after = local.addDays(1);
        RunningHour tomorrow =
            runningHourIn(computeSkyHourTable(where, zone, after), after, instant);
        if (tomorrow.found) {
            return tomorrow;
        }
    }
    today.retryAt = risesToday && now < boundaryMs(today.sky, 0) ? utcAt(boundaryMs(today.sky, 0))
                                                                 : nextMidnight(local, zone);
    return today;
}

} // namespace orvaline
