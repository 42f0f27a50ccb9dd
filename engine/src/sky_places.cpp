// Apparent places of date, with light time and the annual aberration. The Moon's theory is ERFA's
// (ELP-2000/82 as Meeus truncates it, a few arcseconds); the Earth's and the planets' VSOP87,
// truncated to some 0.5"; precession and nutation are ERFA's IAU 2006 and 2000B models.
#include "sky_places.h"

#include "astro_time.h"
#include "orvaline/sun_position.h"

#include <algorithm>
#include <cmath>
#include <erfa.h>
#include <erfam.h>

namespace orvaline::astro {

namespace {

constexpr double lightDaysPerAu = 1.0 / ERFA_DC;
// The Sun's mass as Gauss's constant sets it, and the masses of the Earth and the Moon together
// and of the planets in parts of it (IAU 1976), for the two-body orbits.
constexpr double gaussGm = 0.01720209895 * 0.01720209895;
constexpr std::array<double, 6> sunMassOverBody{328900.56, 6023600.0, 408523.71,
                                                3098708.0, 1047.3486, 3497.898};
constexpr double earthMoonMassRatio = 81.30056;
// Beyond this many days from the instant their orbits start at, the planets' pulls on one
// another would begin to tell (some 0.1" at ten days).
constexpr double orbitDays = 10.0;
constexpr double nutationStep = 4.0;
// The general precession in longitude, IAU 2006, in radians a day.
constexpr double precessionRate = 5028.796195 * ERFA_DAS2R / ERFA_DJC;
constexpr double moonStep = 2.0;

constexpr std::size_t earthMoon = 0;

std::size_t bodyIndex(Planet planet) {
    switch (planet) {
    case Planet::Mercure:
        return 1;
    case Planet::Venus:
        return 2;
    case Planet::Mars:
        return 3;
    case Planet::Jupiter:
        return 4;
    case Planet::Saturne:
        return 5;
    case Planet::Soleil:
    case Planet::Lune:
        break;
    }
    return earthMoon;
}

// ERFA's planetary-theory numbers of the same bodies, in the order of bodyIndex.
int plan94Number(Planet planet) {
    constexpr std::array<int, 6> numbers{3, 1, 2, 4, 5, 6};
    return numbers[bodyIndex(planet)];
}

const vsop87::Body& vsopBody(std::size_t index) {
    constexpr std::array<const vsop87::Body*, 6> bodies{&vsop87::earth,   &vsop87::mercury,
                                                        &vsop87::venus,   &vsop87::mars,
                                                        &vsop87::jupiter, &vsop87::saturn};
    return *bodies[index];
}

double length(const std::array<double, 3>& v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

vsop87::State moonState(double days) {
    double pv[2][3];
    eraMoon98(ERFA_DJ00, days, pv);
    return {{pv[0][0], pv[0][1], pv[0][2]}, {pv[1][0], pv[1][1], pv[1][2]}};
}

// A geocentric vector on the axes of J2000 taken to the ecliptic of date, `offset` added to its
// longitude.
SkyPlace onEclipticOfDate(const double (&rotation)[3][3], double offset,
                          const std::array<double, 3>& position,
                          const std::array<double, 3>& velocity) {
    std::array<double, 3> p{};
    std::array<double, 3> v{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            p[i] += rotation[i][j] * position[j];
            v[i] += rotation[i][j] * velocity[j];
        }
    }
    SkyPlace place;
    place.longitude = normalizedDegrees(degrees(std::atan2(p[1], p[0]) + offset));
    place.rate = degrees((p[0] * v[1] - p[1] * v[0]) / (p[0] * p[0] + p[1] * p[1]));
    place.vector = position;
    return place;
}

// The Moon and the Earth move round the Sun together, so that the annual aberration of the Moon
// cancels the part of its light time due to that common motion: what remains is the light time
// of the Moon's own motion round the Earth, some 0.7".
SkyPlace moonSeen(const double (&rotation)[3][3], double offset, const vsop87::State& moon) {
    const double lightTime = length(moon.position) * lightDaysPerAu;
    std::array<double, 3> seen{};
    for (std::size_t i = 0; i < 3; ++i) {
        seen[i] = moon.position[i] - moon.velocity[i] * lightTime;
    }
    return onEclipticOfDate(rotation, offset, seen, moon.velocity);
}

} // namespace

double dynamicalDays(double instant) {
    return (instant - j2000Posix + deltaTSeconds(instant)) / secondsPerDay;
}

double instantOfDynamicalDays(double days) {
    const double tt = j2000Posix + days * secondsPerDay;
    return tt - deltaTSeconds(tt - deltaTSeconds(tt));
}

SkyAt Ephemeris::at(double days) {
    return {*this, days, false};
}

SkyAt Ephemeris::exactlyAt(double days) {
    return {*this, days, true};
}

// Hermite's interpolation through the four nodes, each taken twice (value and rate), in Newton's
// form of divided differences.
const Ephemeris::MoonInterval& Ephemeris::moonInterval(double first) {
    const auto found =
        std::find_if(moonIntervals_.rbegin(), moonIntervals_.rend(),
                     [first](const MoonInterval& interval) { return interval.first == first; });
    if (found != moonIntervals_.rend()) {
        return *found;
    }
    std::array<const MoonNode*, 4> nodes{};
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        nodes[k] = &moonNode(first + (static_cast<double>(k) - 1.0) * moonStep);
    }
    MoonInterval interval{first, nodes[1], nodes[2], nodes[0]->days, {}, {}};
    constexpr std::size_t count = 8;
    std::array<double, count> table{};
    double unwrapped = nodes[0]->longitude;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (k > 0) {
            unwrapped += normalizedDegrees(nodes[k]->longitude - nodes[k - 1]->longitude);
        }
        interval.z[2 * k] = interval.z[2 * k + 1] = nodes[k]->days - interval.base;
        table[2 * k] = table[2 * k + 1] = unwrapped;
    }
    // table[i] holds the divided difference ending at z[i]; after pass j, of order j.
    interval.coefficients[0] = table[0];
    for (std::size_t j = 1; j < count; ++j) {
        for (std::size_t i = count - 1; i >= j; --i) {
            if (j == 1 && interval.z[i] == interval.z[i - 1]) {
                table[i] = nodes[i / 2]->rate;
            } else {
                table[i] = (table[i] - table[i - 1]) / (interval.z[i] - interval.z[i - j]);
            }
        }
        interval.coefficients[j] = table[j];
    }
    moonIntervals_.push_back(interval);
    return moonIntervals_.back();
}

const Ephemeris::MoonNode& Ephemeris::moonNode(double days) {
    // The nodes of a search are added in the order it goes: the one asked is most often late.
    const auto found = std::find_if(moonNodes_.rbegin(), moonNodes_.rend(),
                                    [days](const MoonNode& node) { return node.days == days; });
    if (found != moonNodes_.rend()) {
        return *found;
    }
    double rotation[3][3];
    double offset = 0;
    eclipticOfDate(days, rotation, offset);
    const vsop87::State moon = moonState(days);
    const SkyPlace place = moonSeen(rotation, offset, moon);
    moonNodes_.push_back({days, moon, place.longitude, place.rate});
    return moonNodes_.back();
}

vsop87::State Ephemeris::heliocentric(std::size_t body, double days, const vsop87::State& moon) {
    if (!hasOrbits_ || std::abs(days - orbitsDays_) > orbitDays) {
        hasOrbits_ = true;
        orbitsDays_ = days;
        planetSet_.fill(false);
    }
    if (!planetSet_[body]) {
        planetSet_[body] = true;
        orbits_[body] = vsop87::heliocentricState(vsopBody(body), orbitsDays_);
        if (body == earthMoon) {
            // VSOP87 follows the Earth; the barycentre is what moves on a Keplerian orbit. The
            // Moon's place from its track is within some 50 km, a few hundred metres here.
            const vsop87::State& geocentric = days == orbitsDays_ ? moon : moonState(orbitsDays_);
            for (std::size_t i = 0; i < 3; ++i) {
                orbits_[body].position[i] += geocentric.position[i] / (1.0 + earthMoonMassRatio);
                orbits_[body].velocity[i] += geocentric.velocity[i] / (1.0 + earthMoonMassRatio);
            }
        }
    }
    return vsop87::keplerMoved(orbits_[body], gaussGm * (1.0 + 1.0 / sunMassOverBody[body]),
                               days - orbitsDays_);
}

// The compact theory once for the days of a search, the planet moved along its orbit to the other
// instants: the filter that reads it allows a tenth of a degree, the orbit strays by arcseconds.
vsop87::State Ephemeris::roughHeliocentric(Planet planet, double days) {
    const std::size_t body = bodyIndex(planet);
    RoughOrbit& orbit = roughOrbits_[body];
    if (!orbit.set || std::abs(days - orbit.days) > orbitDays) {
        double pv[2][3];
        eraPlan94(ERFA_DJ00, days, plan94Number(planet), pv);
        orbit.set = true;
        orbit.days = days;
        orbit.state = {{pv[0][0], pv[0][1], pv[0][2]}, {pv[1][0], pv[1][1], pv[1][2]}};
    }
    return vsop87::keplerMoved(orbit.state, gaussGm * (1.0 + 1.0 / sunMassOverBody[body]),
                               days - orbit.days);
}

void Ephemeris::eclipticOfDate(double days, double (&rotation)[3][3], double& longitudeOffset) {
    if (!hasPrecession_ || std::abs(days - precessionDays_) > orbitDays) {
        hasPrecession_ = true;
        precessionDays_ = days;
        eraEcm06(ERFA_DJ00, days, precession_);
    }
    std::copy(&precession_[0][0], &precession_[0][0] + 9, &rotation[0][0]);
    longitudeOffset = precessionRate * (days - precessionDays_) + nutationInLongitude(days);
}

double Ephemeris::nutationInLongitude(double days) {
    const double below = std::floor(days / nutationStep) * nutationStep;
    const auto nodeValue = [this](double node) {
        const auto found = std::find_if(nutation_.rbegin(), nutation_.rend(),
                                        [node](const auto& entry) { return entry.first == node; });
        if (found != nutation_.rend()) {
            return found->second;
        }
        double longitude = 0;
        double obliquity = 0;
        eraNut00b(ERFA_DJ00, node, &longitude, &obliquity);
        nutation_.emplace_back(node, longitude);
        return longitude;
    };
    const double lower = nodeValue(below);
    const double upper = nodeValue(below + nutationStep);
    return lower + (upper - lower) * (days - below) / nutationStep;
}

SkyAt::SkyAt(Ephemeris& ephemeris, double days, bool exactMoon)
    : ephemeris_(&ephemeris), days_(days) {
    ephemeris.eclipticOfDate(days, eclipticOfDate_, longitudeOffset_);
    if (exactMoon) {
        moon_ = moonState(days);
        moonPlace_ = moonSeen(eclipticOfDate_, longitudeOffset_, moon_);
        return;
    }
    const Ephemeris::MoonInterval& interval =
        ephemeris.moonInterval(std::floor(days / moonStep) * moonStep);
    moon_ = cubicBetween(*interval.from, *interval.to, days);
    moonPlace_ = longitudeOn(interval, days);
    moonPlace_.vector = moon_.position;
}

vsop87::State SkyAt::cubicBetween(const Ephemeris::MoonNode& a, const Ephemeris::MoonNode& b,
                                  double days) {
    const double h = b.days - a.days;
    const double s = (days - a.days) / h;
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1;
    const double h10 = s3 - 2 * s2 + s;
    const double h01 = -2 * s3 + 3 * s2;
    const double h11 = s3 - s2;
    const double d00 = (6 * s2 - 6 * s) / h;
    const double d10 = 3 * s2 - 4 * s + 1;
    const double d01 = (-6 * s2 + 6 * s) / h;
    const double d11 = 3 * s2 - 2 * s;
    vsop87::State state{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double p0 = a.geometric.position[i];
        const double v0 = a.geometric.velocity[i];
        const double p1 = b.geometric.position[i];
        const double v1 = b.geometric.velocity[i];
        state.position[i] = h00 * p0 + h10 * h * v0 + h01 * p1 + h11 * h * v1;
        state.velocity[i] = d00 * p0 + d10 * v0 + d01 * p1 + d11 * v1;
    }
    return state;
}

SkyPlace SkyAt::longitudeOn(const Ephemeris::MoonInterval& interval, double days) {
    const double t = days - interval.base;
    const std::size_t count = interval.coefficients.size();
    double value = interval.coefficients[count - 1];
    double rate = 0;
    for (std::size_t j = count - 1; j-- > 0;) {
        rate = rate * (t - interval.z[j]) + value;
        value = value * (t - interval.z[j]) + interval.coefficients[j];
    }
    SkyPlace place;
    place.longitude = normalizedDegrees(value);
    place.rate = rate;
    return place;
}

const vsop87::State& SkyAt::earth() const {
    if (!hasEarth_) {
        hasEarth_ = true;
        earth_ = ephemeris_->heliocentric(earthMoon, days_, moon_);
        for (std::size_t i = 0; i < 3; ++i) {
            earth_.position[i] -= moon_.position[i] / (1.0 + earthMoonMassRatio);
            earth_.velocity[i] -= moon_.velocity[i] / (1.0 + earthMoonMassRatio);
        }
    }
    return earth_;
}

SkyPlace SkyAt::ofDate(const std::array<double, 3>& position,
                       const std::array<double, 3>& velocity) const {
    return onEclipticOfDate(eclipticOfDate_, longitudeOffset_, position, velocity);
}

// The direction seen from the Earth as it moves round the Sun (its heliocentric velocity stands
// for the barycentric one: they differ by some 13 m/s, a hundredth of an arcsecond here).
SkyPlace SkyAt::aberrated(const std::array<double, 3>& position,
                          const std::array<double, 3>& velocity) const {
    const vsop87::State& earth = this->earth();
    const double distance = length(position);
    double direction[3];
    double earthVelocity[3];
    for (std::size_t i = 0; i < 3; ++i) {
        direction[i] = position[i] / distance;
        earthVelocity[i] = earth.velocity[i] * lightDaysPerAu;
    }
    const double speed =
        std::sqrt(earthVelocity[0] * earthVelocity[0] + earthVelocity[1] * earthVelocity[1] +
                  earthVelocity[2] * earthVelocity[2]);
    double seen[3];
    eraAb(direction, earthVelocity, length(earth.position), std::sqrt(1.0 - speed * speed), seen);
    return ofDate({seen[0] * distance, seen[1] * distance, seen[2] * distance}, velocity);
}

SkyPlace SkyAt::moon() const {
    return moonPlace_;
}

// The Sun moves so little in the 8 minutes its light takes (a few km about the barycentre) that
// its geometric place serves, aberrated.
SkyPlace SkyAt::sun() const {
    const vsop87::State& earth = this->earth();
    return aberrated({-earth.position[0], -earth.position[1], -earth.position[2]},
                     {-earth.velocity[0], -earth.velocity[1], -earth.velocity[2]});
}

SkyPlace SkyAt::place(Planet planet) const {
    if (planet == Planet::Lune) {
        return moon();
    }
    if (planet == Planet::Soleil) {
        return sun();
    }
    const vsop87::State& earth = this->earth();
    const vsop87::State heliocentric = ephemeris_->heliocentric(bodyIndex(planet), days_, moon_);
    // Where the planet was when the light left it, the light time taken from the distance found
    // the round before; the planet moves along its velocity meanwhile (its path bends by some
    // metres in an hour).
    std::array<double, 3> position{};
    double lightTime = 0;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < 3; ++i) {
            position[i] =
                heliocentric.position[i] - heliocentric.velocity[i] * lightTime - earth.position[i];
        }
        lightTime = length(position) * lightDaysPerAu;
    }
    std::array<double, 3> velocity{};
    for (std::size_t i = 0; i < 3; ++i) {
        velocity[i] = heliocentric.velocity[i] - earth.velocity[i];
    }
    return aberrated(position, velocity);
}

double SkyAt::roughLongitude(Planet planet) const {
    if (planet == Planet::Lune || planet == Planet::Soleil) {
        return place(planet).longitude;
    }
    const vsop87::State heliocentric = ephemeris_->roughHeliocentric(planet, days_);
    const vsop87::State& earth = this->earth();
    std::array<double, 3> position{};
    std::array<double, 3> velocity{};
    for (std::size_t i = 0; i < 3; ++i) {
        position[i] = heliocentric.position[i] - earth.position[i];
        velocity[i] = heliocentric.velocity[i] - earth.velocity[i];
    }
    return ofDate(position, velocity).longitude;
}

double illuminatedFraction(const SkyPlace& moon, const SkyPlace& sun) {
    // The phase angle at the Moon, between the Earth and the Sun.
    std::array<double, 3> toEarth{};
    std::array<double, 3> toSun{};
    for (std::size_t i = 0; i < 3; ++i) {
        toEarth[i] = -moon.vector[i];
        toSun[i] = sun.vector[i] - moon.vector[i];
    }
    const double cosine = (toEarth[0] * toSun[0] + toEarth[1] * toSun[1] + toEarth[2] * toSun[2]) /
                          (length(toEarth) * length(toSun));
    return (1.0 + cosine) / 2.0;
}

} // namespace orvaline::astro
