// The clock of the running system: what the program reads when no test has put another in place.
#pragma once

#include "hours/clock.h"

namespace orvaline {

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

} // namespace orvaline
