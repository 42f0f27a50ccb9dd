// The moment at which one planetary hour begins.
#pragma once

#include "orvaline/clock_value.h"

namespace orvaline {

struct HourBoundary {
    ClockValue hour;
    ClockValue minute;

    friend bool operator==(const HourBoundary&, const HourBoundary&) = default;
};

// One planetary hour later. Minutes carry one hour from 60 on and two hours from 120 on;
// negative minutes, from a sunset typed before the sunrise, never borrow.
HourBoundary advanceBoundary(const HourBoundary& previous, double hourLength);

} // namespace orvaline
