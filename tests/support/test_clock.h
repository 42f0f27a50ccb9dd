// The present where a test puts it, and instants written as seconds since 1970 in UTC (as the
// reference tables give them): for the tests that follow the running hour, with or without a
// window. Qt Core and the places' clock only, so that a places test may use it.
#pragma once

#include "hours/clock.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

namespace testclock {

class SetClock : public orvaline::Clock {
public:
    QDateTime now() const override { return now_; }
    void set(const QDateTime& instant) { now_ = instant; }

private:
    QDateTime now_;
};

inline QDateTime utc(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), QTimeZone::utc());
}

} // namespace testclock
