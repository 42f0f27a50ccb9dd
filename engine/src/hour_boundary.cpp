// Stepping from one boundary to the next. Carries only go upwards: a negative minute, from a
// sunset typed before the sunrise, is kept as it is rather than borrowed from the hour. The
// carries happen from 60 and 120 minutes on; for whole minutes that is the same as "above 59"
// and "above 119", but a typed fraction such as 59,5 must stay 59,5 and not become -0,5.
#include "orvaline/hour_boundary.h"

namespace orvaline {

HourBoundary advanceBoundary(const HourBoundary& previous, double hourLength) {
    double minute = hourLength + previous.minute.numericValue();
    ClockValue hour = previous.hour;
    if (minute >= 120) {
        hour = hour + 2;
        minute -= 120;
    }
    if (minute >= 60) {
        hour = hour + 1;
        minute -= 60;
    }
    return {hour, ClockValue(minute)};
}

} // namespace orvaline
