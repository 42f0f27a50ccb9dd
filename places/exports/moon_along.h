// The Moon at many instants of one span, read from its events over the span (phases, ingresses,
// void periods), found once: what a year's calendar file asks at each of its thousand hours,
// where the state at each instant would cost the file its speed.
#pragma once

#include "orvaline/moon.h"

#include <QString>
#include <vector>

namespace orvaline {

class MoonAlong {
public:
    // Instants from `from` to `to` (POSIX seconds) may be asked.
    MoonAlong(double from, double to);

    bool waxing(double instant) const;
    ZodiacSign sign(double instant) const;
    bool voidOfCourse(double instant) const;
    // "Lune croissante en Taureau", " · vide de course" after it when it is: a found hour's Moon.
    QString text(double instant) const;

private:
    std::vector<PhaseEvent> phases_;
    std::vector<SignIngress> ingresses_;
    std::vector<VoidOfCourse> voids_;
};

} // namespace orvaline
