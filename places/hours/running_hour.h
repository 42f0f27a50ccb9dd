// The planetary hour that runs at an instant at a place: the planetary day that holds the instant,
// from one sunrise to the next (so the small hours belong to the day before), and which of its 24
// hours runs, all reckoned in UTC instants, never on the wall clock.
#pragma once

#include "hours/sky_hour_table.h"
#include "orvaline/planet.h"
#include "orvaline/sun_events.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace orvaline {

struct RunningHour {
    bool found = false; // false: no planetary day holds the instant (polar day or night)
    QDate date;         // the planetary day's date, that of its sunrise on the local clock; when
                        // not found, the date the instant falls on there
    SkyHourTable sky;   // the table computed for that date
    int hour = -1;      // 0..11 the day's hours from sunrise, 12..23 the night's from sunset
    Planet planet = Planet::Saturne; // its ruler, when found
    QDateTime start, end; // UTC, to the millisecond: when the hour began, when the next begins
    QDateTime retryAt;    // when not found: the next instant worth asking again (UTC)
};

// The hour of a table computed for that date that runs at the instant; not found when the
// instant lies outside the table (or the table has none).
RunningHour runningHourIn(const SkyHourTable& sky, QDate date, const QDateTime& instant);

// The zone must be valid.
RunningHour findRunningHour(GeoPosition where, const QTimeZone& zone, const QDateTime& instant);

} // namespace orvaline
