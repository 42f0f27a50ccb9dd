// An instant as the clock of a time zone shows it, to the nearest minute.
#pragma once

#include "orvaline/hour_boundary.h"
#include "zones/zone_offsets.h"

#include <QDate>
#include <QTimeZone>
#include <optional>

namespace orvaline {

// The hour (0..23) and minute (0..59) on the zone's clock at a POSIX instant, rounded to the
// nearest minute, 30 s up: 23:59:30 shows as 0:00. The rounding is on the clock that holds at the
// instant, with the zone's offset to the second (as in the mean solar times of the 19th century);
// the minute it gives is then shown on the clock that holds at that minute, so that 1:59:45 on the
// night the clock goes from 2:00 to 3:00 shows 3:00, and 2:59:45 on the night it goes from 3:00
// back to 2:00 shows 2:00: what the clock reads fifteen seconds later.
// None for an instant that is no number or lies beyond the dates Qt keeps (some 285 million
// years either way), and for an invalid zone.
std::optional<HourBoundary> localClockBoundary(double instant, const QTimeZone& zone);
// The same, the zone's offsets read from a table made for many instants.
std::optional<HourBoundary> localClockBoundary(double instant, const ZoneOffsets& offsets);

// The calendar date on the zone's clock of that same rounded minute: 23:59:40 is shown as 0:00 of
// the next day, and dated so.
std::optional<QDate> localClockDate(double instant, const QTimeZone& zone);
std::optional<QDate> localClockDate(double instant, const ZoneOffsets& offsets);

// Both at once, the offsets read once: localClockBoundary's and localClockDate's answers.
struct LocalClockReading {
    HourBoundary boundary;
    std::optional<QDate> date;
};
std::optional<LocalClockReading> readLocalClock(double instant, const ZoneOffsets& offsets);

} // namespace orvaline
