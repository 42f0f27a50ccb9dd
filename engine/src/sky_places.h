// The apparent places of the Moon, the Sun and the five planets in the ecliptic of date, from
// ERFA: the Moon from eraMoon98, the planets and the Earth-Moon barycentre from eraPlan94, the
// precession of the ecliptic from eraEcm06 and the nutation in longitude from eraNut00b.
#pragma once

#include "orvaline/planet.h"

namespace orvaline::astro {

// Days of dynamical time (TT) since J2000.0 at a POSIX instant, through the engine's Delta T.
double dynamicalDays(double instant);

// POSIX instant of a number of TT days since J2000.0: the inverse of dynamicalDays, exact to
// well under a millisecond (Delta T changes by less than a millisecond a day).
double instantOfDynamicalDays(double days);

// A place of date: ecliptic longitude from the true equinox, how fast it moves, and the
// geocentric vector (au, ICRS axes) that the illuminated fraction needs.
struct SkyPlace {
    double longitude = 0; // degrees in [0, 360)
    double rate = 0;      // degrees a day
    double vector[3] = {0, 0, 0};
};

// The bodies at one moment of TT: what every apparent place then shares (the frame of date, the
// Earth and the Moon) is computed once, the planets when asked.
class SkyAt {
public:
    explicit SkyAt(double days);

    [[nodiscard]] double days() const { return days_; }
    [[nodiscard]] SkyPlace moon() const;
    [[nodiscard]] SkyPlace sun() const;
    [[nodiscard]] SkyPlace place(Planet planet) const;

private:
    [[nodiscard]] SkyPlace ofDate(const double position[3], const double velocity[3]) const;
    [[nodiscard]] SkyPlace aberrated(const double position[3], const double velocity[3]) const;

    double days_;
    double eclipticOfDate_[3][3] = {};
    double nutationInLongitude_ = 0; // radians
    double moon_[2][3] = {};         // geocentric, geometric
    double earth_[2][3] = {};        // heliocentric
};

// The Moon's illuminated fraction, 0..1, from the geocentric vectors of the Moon and the Sun.
double illuminatedFraction(const SkyPlace& moon, const SkyPlace& sun);

} // namespace orvaline::astro
