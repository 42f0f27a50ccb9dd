// Stepping from one boundary to the next. Carries only go upwards: a negative minute, from a
// sunset typed before the sunrise, is kept as it is rather than borrowed from the hour.
#include "orvaline/hour_boundary.h"

namespace orvaline {

HourBoundary advanceBoundary(const HourBoundary& previous, double hourLength) {
    double minute = hourLength + previous.minute.numericValue();
    ClockValue hour = previous.hour;
    if (minute > 119) {
        hour = hour + 2;
        minute -= 120;
    }
    if (minute > 59) {
        hour = hour + 1;
        minute -= 60;
    }
    return {hour, ClockValue(minute)};
}

} // namespace orvaline
