// The apparent places of the Moon, the Sun and the five planets in the ecliptic of date: the Moon
// from ERFA's eraMoon98, the Earth and the planets from VSOP87B (vsop87.h), taken to the ecliptic
// and true equinox of date by ERFA's eraEcm06 (precession) and eraNut00b (nutation).
#pragma once

#include "orvaline/planet.h"
#include "vsop87.h"

#include <array>
#include <utility>
#include <vector>

namespace orvaline::astro {

// Days of dynamical time (TT) since J2000.0 at a POSIX instant, through the engine's Delta T.
double dynamicalDays(double instant);

// The POSIX instant of a number of TT days since J2000.0: the inverse of dynamicalDays.
double instantOfDynamicalDays(double days);

// A place of date: ecliptic longitude from the true equinox, how fast it moves, and the
// geocentric vector (au, axes of the mean equator of J2000) that the illuminated fraction needs.
struct SkyPlace {
    double longitude = 0; // degrees in [0, 360)
    double rate = 0;      // degrees a day
    std::array<double, 3> vector{};
};

class SkyAt;

// What the places of a few days share, computed once for them all: the heliocentric states of
// the Earth-Moon barycentre and of the planets at one instant, moved along their orbits to the
// others (renewed for an instant more than ten days away), and the nutation at every second day,
// between which it is interpolated (to some 0.03"). One per search; not shared between threads.
class Ephemeris {
public:
    [[nodiscard]] SkyAt at(double days);

private:
    friend class SkyAt;
    vsop87::State heliocentric(std::size_t body, double days);
    double nutationInLongitude(double days);

    bool hasOrbits_ = false;
    double orbitsDays_ = 0;
    std::array<vsop87::State, 6> orbits_{};
    std::array<bool, 6> planetSet_{};
    std::vector<std::pair<double, double>> nutation_; // (even TT day, nutation in radians)
};

// The bodies at one moment of TT: the frame of date, the Moon and the Earth computed once, the
// planets when asked.
class SkyAt {
public:
    [[nodiscard]] double days() const { return days_; }
    [[nodiscard]] SkyPlace moon() const;
    [[nodiscard]] SkyPlace sun() const;
    [[nodiscard]] SkyPlace place(Planet planet) const;

private:
    friend class Ephemeris;
    SkyAt(Ephemeris& ephemeris, double days);

    [[nodiscard]] SkyPlace ofDate(const std::array<double, 3>& position,
                                  const std::array<double, 3>& velocity) const;
    [[nodiscard]] SkyPlace aberrated(const std::array<double, 3>& position,
                                     const std::array<double, 3>& velocity) const;
    const vsop87::State& earth() const;

    Ephemeris* ephemeris_;
    double days_;
    double eclipticOfDate_[3][3] = {};
    double nutationInLongitude_ = 0; // radians
    vsop87::State moon_{};           // geocentric, geometric
    mutable bool hasEarth_ = false;
    mutable vsop87::State earth_{}; // heliocentric, found when first needed
};

// The Moon's illuminated fraction, 0..1, from the geocentric vectors of the Moon and the Sun.
double illuminatedFraction(const SkyPlace& moon, const SkyPlace& sun);

} // namespace orvaline::astro
