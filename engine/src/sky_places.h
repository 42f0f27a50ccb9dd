// The apparent places of the Moon, the Sun and the five planets in the ecliptic of date: the Moon
// from ERFA's eraMoon98, the Earth and the planets from VSOP87B (vsop87.h), taken to the ecliptic
// and true equinox of date by ERFA's eraEcm06 (precession) and eraNut00b (nutation).
#pragma once

#include "orvaline/planet.h"
#include "vsop87.h"

#include <array>
#include <deque>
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

// What the places of a few days share, computed once for them all, so that a search costs a few
// evaluations of the theories whatever the number of its steps:
// - the heliocentric states of the Earth-Moon barycentre and of the planets at one instant,
//   moved along their orbits to the others (renewed for an instant more than ten days away);
// - the precession of the ecliptic at one instant, the equinox moving along it at the general
//   precession's rate to the others (the ecliptic itself turns by some 0.01" in ten days);
// - the nutation at every fourth day, interpolated between (to some 0.1");
// - the Moon at every second day, its apparent longitude interpolated between by the polynomial
//   of degree 7 that takes the longitude and its rate at the two nodes either side (to some
//   0.05", the Moon's longitude having no term faster than a few days), its geocentric vector by
//   the cubic of the two nearest (to some 50 km, all that the Earth's offset from the
//   barycentre needs).
// One per search; not shared between threads.
class Ephemeris {
public:
    // The sky at an instant, the Moon from its track.
    [[nodiscard]] SkyAt at(double days);
    // The sky at an instant, the Moon computed there.
    [[nodiscard]] SkyAt exactlyAt(double days);

private:
    friend class SkyAt;
    struct MoonNode {
        double days;
        vsop87::State geometric; // geocentric
        double longitude;        // apparent, degrees
        double rate;             // degrees a day
    };

    // The Moon between two nodes: the nodes, and the Newton form of the polynomial through them
    // and the nodes either side, counted from the node before.
    struct MoonInterval {
        double first; // TT day of its lower node
        const MoonNode* from;
        const MoonNode* to;
        double base;
        std::array<double, 8> z;
        std::array<double, 8> coefficients;
    };

    // The body's heliocentric state; `moon`, the geocentric Moon at `days`, places the
    // Earth-Moon barycentre when the orbits start there.
    vsop87::State heliocentric(std::size_t body, double days, const vsop87::State& moon);
    // The heliocentric state of a planet from ERFA's compact theory.
    vsop87::State roughHeliocentric(Planet planet, double days);
    const MoonInterval& moonInterval(double first);
    // The rotation from the axes of J2000 to those of the ecliptic of date, and what to add to a
    // longitude on them: the precession since the rotation's instant and the nutation.
    void eclipticOfDate(double days, double (&rotation)[3][3], double& longitudeOffset);
    double nutationInLongitude(double days);
    const MoonNode& moonNode(double days);

    bool hasOrbits_ = false;
    double orbitsDays_ = 0;
    std::array<vsop87::State, 6> orbits_{};
    std::array<bool, 6> planetSet_{};
    struct RoughOrbit {
        bool set = false;
        double days = 0;
        vsop87::State state{};
    };
    std::array<RoughOrbit, 6> roughOrbits_{};
    bool hasPrecession_ = false;
    double precessionDays_ = 0;
    double precession_[3][3] = {};
    std::vector<std::pair<double, double>> nutation_; // (node's TT day, nutation in radians)
    std::deque<MoonNode> moonNodes_;                  // kept in place as more are added
    std::deque<MoonInterval> moonIntervals_;
};

// The bodies at one moment of TT: the frame of date, the Moon and the Earth computed once, the
// planets when asked.
class SkyAt {
public:
    [[nodiscard]] double days() const { return days_; }
    [[nodiscard]] SkyPlace moon() const;
    [[nodiscard]] SkyPlace sun() const;
    [[nodiscard]] SkyPlace place(Planet planet) const;
    // The longitude from ERFA's compact theory of the planets (eraPlan94), within a minute of
    // arc; the Sun's and the Moon's as above.
    [[nodiscard]] double roughLongitude(Planet planet) const;

private:
    friend class Ephemeris;
    SkyAt(Ephemeris& ephemeris, double days, bool exactMoon);

    [[nodiscard]] SkyPlace ofDate(const std::array<double, 3>& position,
                                  const std::array<double, 3>& velocity) const;
    [[nodiscard]] SkyPlace aberrated(const std::array<double, 3>& position,
                                     const std::array<double, 3>& velocity) const;
    [[nodiscard]] const vsop87::State& earth() const;
    static vsop87::State cubicBetween(const Ephemeris::MoonNode& a, const Ephemeris::MoonNode& b,
                                      double days);
    static SkyPlace longitudeOn(const Ephemeris::MoonInterval& interval, double days);

    Ephemeris* ephemeris_;
    double days_;
    double eclipticOfDate_[3][3] = {};
    double longitudeOffset_ = 0; // radians
    vsop87::State moon_{};       // geocentric, geometric
    SkyPlace moonPlace_{};
    mutable bool hasEarth_ = false;
    mutable vsop87::State earth_{}; // heliocentric, found when first needed
};

// The Moon's illuminated fraction, 0..1, from the geocentric vectors of the Moon and the Sun.
double illuminatedFraction(const SkyPlace& moon, const SkyPlace& sun);

} // namespace orvaline::astro
