// Where the program reads the present instant. Everything that follows the time asks this, never
// the system directly, so that a test can set the present where it needs it: either side of a
// boundary, across a clock change, after a resume.
#pragma once

#include <QDateTime>

namespace orvaline {

class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // The present instant, in UTC.
    virtual QDateTime now() const = 0;
};

} // namespace orvaline
