// Stepping from one boundary to the next. Carries only go upwards: a negative minute, from a
// sunset typed before the sunrise, is kept as it is rather than borrowed from the hour. The
// carries happen from 60 and 120 minutes on; for whole minutes that is the same as "above 59"
// and "above 119", but a typed fraction such as 59,5 must stay 59,5 and not become -0,5.
#include "orvaline/hour_boundary.h"

namespace orvaline {

HourBoundary advanceBoundary(const HourBoundary& previous, double hourLength) {
    double minute = hourLength + previous.minute.numericValue();
    const bool twoHours = minute >= 120;
    if (twoHours) {
        minute -= 120;
    }
    const bool oneHour = minute >= 60;
    if (oneHour) {
        minute -= 60;
    }
    if (!twoHours && !oneHour) {
        return {previous.hour, ClockValue(minute)};
    }
    // The same additions, in the same order, as stepping the hour value twice would make; only
    // the copies of a typed hour that the first step would discard are saved.
    double hour = previous.hour.numericValue();
    if (twoHours) {
        hour += 2;
    }
    if (oneHour) {
        hour += 1;
    }
    return {ClockValue(hour), ClockValue(minute)};
}

} // namespace orvaline
