// Rounding happens on the local clock, not on UTC: an offset such as Paris mean time's 9 min 21 s
// would otherwise move every boundary by those seconds. The rounded minute is then read on the
// clock that holds at it, not at the boundary: near a clock change the two differ, and a boundary
// fifteen seconds before the clock goes forward must show the time the clock reads a quarter of a
// minute later, never a time that does not exist that night.
#include "zones/local_clock.h"

#include <cmath>

namespace orvaline {

namespace {

// Short of where a second still converts to a whole number of milliseconds in 64 bits, and far
// inside where a double still counts single seconds.
constexpr double farthestInstant = 9.0e15;

// The instant is known to be within reach: its cast to whole seconds is defined.
int offsetAt(double instant, const ZoneOffsets& offsets) {
    return offsets.at(static_cast<qint64>(std::floor(instant)));
}

// The minutes since 1970-01-01 0:00 on the zone's clock of the minute the instant rounds to.
std::optional<double> localClockMinutes(double instant, const ZoneOffsets& offsets) {
    // Checked as "not within" so that NaN fails too; a day either side keeps the rounded instant
    // and its offset within reach as well.
    if (!(std::fabs(instant) < farthestInstant) || !offsets.zone().isValid()) {
        return std::nullopt;
    }
    const int offset = offsetAt(instant, offsets);
    const double roundedLocal = 60.0 * std::floor((instant + offset + 30.0) / 60.0);
    const double roundedInstant = roundedLocal - offset;
    return std::floor((roundedInstant + offsetAt(roundedInstant, offsets)) / 60.0);
}

constexpr double minutesPerDay = 24 * 60;

HourBoundary boundaryAt(double minutes) {
    const double minuteOfDay = minutes - minutesPerDay * std::floor(minutes / minutesPerDay);
    const double hour = std::floor(minuteOfDay / 60);
    return HourBoundary{ClockValue(hour), ClockValue(minuteOfDay - 60 * hour)};
}

std::optional<QDate> dateAt(double minutes) {
    const QDate date =
        QDate(1970, 1, 1).addDays(static_cast<qint64>(std::floor(minutes / minutesPerDay)));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

std::optional<HourBoundary> localClockBoundary(double instant, const QTimeZone& zone) {
    return localClockBoundary(instant, ZoneOffsets(zone));
}

std::optional<HourBoundary> localClockBoundary(double instant, const ZoneOffsets& offsets) {
    const std::optional<double> minutes = localClockMinutes(instant, offsets);
    if (!minutes) {
        return std::nullopt;
    }
    return boundaryAt(*minutes);
}

std::optional<QDate> localClockDate(double instant, const QTimeZone& zone) {
    return localClockDate(instant, ZoneOffsets(zone));
}

std::optional<QDate> localClockDate(double instant, const ZoneOffsets& offsets) {
    const std::optional<double> minutes = localClockMinutes(instant, offsets);
    if (!minutes) {
        return std::nullopt;
    }
    return dateAt(*minutes);
}

std::optional<LocalClockReading> readLocalClock(double instant, const ZoneOffsets& offsets) {
    const std::optional<double> minutes = localClockMinutes(instant, offsets);
    if (!minutes) {
        return std::nullopt;
    }
    return LocalClockReading{boundaryAt(*minutes), dateAt(*minutes)};
}

} // namespace orvaline
