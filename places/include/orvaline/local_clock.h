// An instant as the clock of a time zone shows it, to the nearest minute.
#pragma once

#include "orvaline/hour_boundary.h"

#include <QTimeZone>

namespace orvaline {

// The hour (0..23) and minute (0..59) on the zone's clock at a POSIX instant, rounded to the
// nearest minute, 30 s up: 23:59:30 shows as 0:00. The clock is the one that holds at the instant
// itself, with the zone's offset to the second (as in the mean solar times of the 19th century).
HourBoundary localClockBoundary(double instant, const QTimeZone& zone);

} // namespace orvaline
