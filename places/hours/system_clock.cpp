// The system's clock as a UTC instant: no time zone and no daylight saving enter here.
#include "hours/system_clock.h"

namespace orvaline {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTimeUtc();
}

} // namespace orvaline
