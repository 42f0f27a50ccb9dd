// Where a date begins on a time zone's clock.
#pragma once

#include "zones/zone_offsets.h"

#include <QDate>
#include <QTimeZone>
#include <optional>

namespace orvaline {

// The POSIX second at which the zone's clock first shows the date: its midnight, or where a clock
// change skips midnight, the change; where midnight comes twice, the first. None when the zone's
// calendar skipped the whole date (Samoa, 30 December 2011), or for an invalid date or zone.
std::optional<qint64> localDateStart(QDate date, const QTimeZone& zone);
// The same, the zone's offsets read from a table made for many dates.
std::optional<qint64> localDateStart(QDate date, const ZoneOffsets& zone);

} // namespace orvaline
