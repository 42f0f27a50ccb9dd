// Rounding happens on the local clock, not on UTC: an offset such as Paris mean time's 9 min 21 s
// would otherwise move every boundary by those seconds.
#include "orvaline/local_clock.h"

#include <QDateTime>
#include <cmath>

namespace orvaline {

HourBoundary localClockBoundary(double instant, const QTimeZone& zone) {
    constexpr double minutesPerDay = 24 * 60;
    const auto second = static_cast<qint64>(std::floor(instant));
    const int offset = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(second, QTimeZone::utc()));
    const double minutes = std::floor((instant + offset + 30.0) / 60.0);
    const double minuteOfDay = minutes - minutesPerDay * std::floor(minutes / minutesPerDay);
    const double hour = std::floor(minuteOfDay / 60);
    return {ClockValue(hour), ClockValue(minuteOfDay - 60 * hour)};
}

} // namespace orvaline
