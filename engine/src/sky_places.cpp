// Apparent places of date from ERFA's compact theories (accurate to a few arcseconds over
// 1900-2100 for the Moon, the Sun and the inner planets, a little worse for Jupiter and Saturn),
// taken to the ecliptic and true equinox of date with light time and annual aberration.
#include "sky_places.h"

#include "astro_time.h"
#include "orvaline/sun_position.h"

#include <cmath>
#include <erfa.h>
#include <erfam.h>

namespace orvaline::astro {

namespace {

constexpr double earthMoonMassRatio = 81.300568;
constexpr double lightDaysPerAu = 1.0 / ERFA_DC;

int plan94Number(Planet planet) {
    switch (planet) {
    case Planet::Mercure:
        return 1;
    case Planet::Venus:
        return 2;
    case Planet::Mars:
        return 4;
    case Planet::Jupiter:
        return 5;
    case Planet::Saturne:
        return 6;
    case Planet::Soleil:
    case Planet::Lune:
        break;
    }
    return 0;
}

void rotated(const double matrix[3][3], const double v[3], double out[3]) {
    for (int i = 0; i < 3; ++i) {
        out[i] = matrix[i][0] * v[0] + matrix[i][1] * v[1] + matrix[i][2] * v[2];
    }
}

double length(const double v[3]) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

} // namespace

double dynamicalDays(double instant) {
    return (instant - j2000Posix + deltaTSeconds(instant)) / secondsPerDay;
}

double instantOfDynamicalDays(double days) {
    const double tt = j2000Posix + days * secondsPerDay;
    return tt - deltaTSeconds(tt - deltaTSeconds(tt));
}

SkyAt::SkyAt(double days) : days_(days) {
    eraEcm06(ERFA_DJ00, days, eclipticOfDate_);
    double nutationInObliquity = 0;
    eraNut00b(ERFA_DJ00, days, &nutationInLongitude_, &nutationInObliquity);
    eraMoon98(ERFA_DJ00, days, moon_);
    // The Earth is the barycentre less the Moon's share of their separation.
    double barycentre[2][3];
    eraPlan94(ERFA_DJ00, days, 3, barycentre);
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 3; ++i) {
            earth_[k][i] = barycentre[k][i] - moon_[k][i] / (1.0 + earthMoonMassRatio);
        }
    }
}

SkyPlace SkyAt::ofDate(const double position[3], const double velocity[3]) const {
    double p[3];
    double v[3];
    rotated(eclipticOfDate_, position, p);
    rotated(eclipticOfDate_, velocity, v);
    SkyPlace place;
    place.longitude = normalizedDegrees(degrees(std::atan2(p[1], p[0]) + nutationInLongitude_));
    place.rate = degrees((p[0] * v[1] - p[1] * v[0]) / (p[0] * p[0] + p[1] * p[1]));
    for (int i = 0; i < 3; ++i) {
        place.vector[i] = position[i];
    }
    return place;
}

// The direction seen from the Earth as it moves round the Sun (its heliocentric velocity stands
// for the barycentric one: they differ by some 13 m/s, a hundredth of an arcsecond here).
SkyPlace SkyAt::aberrated(const double position[3], const double velocity[3]) const {
    const double distance = length(position);
    double direction[3];
    for (int i = 0; i < 3; ++i) {
        direction[i] = position[i] / distance;
    }
    double earthVelocity[3];
    for (int i = 0; i < 3; ++i) {
        earthVelocity[i] = earth_[1][i] * lightDaysPerAu;
    }
    const double speed = length(earthVelocity);
    double seen[3];
    eraAb(direction, earthVelocity, length(earth_[0]), std::sqrt(1.0 - speed * speed), seen);
    for (double& coordinate : seen) {
        coordinate *= distance;
    }
    return ofDate(seen, velocity);
}

// The Moon and the Earth move round the Sun together, so that the annual aberration of the Moon
// cancels the part of its light time due to that common motion: what remains is the light time
// of the Moon's own motion round the Earth, some 0.7".
SkyPlace SkyAt::moon() const {
    const double lightTime = length(moon_[0]) * lightDaysPerAu;
    double seen[3];
    for (int i = 0; i < 3; ++i) {
        seen[i] = moon_[0][i] - moon_[1][i] * lightTime;
    }
    return ofDate(seen, moon_[1]);
}

// The Sun moves so little in the 8 minutes its light takes (a few km about the barycentre) that
// its geometric place serves, aberrated.
SkyPlace SkyAt::sun() const {
    const double position[3] = {-earth_[0][0], -earth_[0][1], -earth_[0][2]};
    const double velocity[3] = {-earth_[1][0], -earth_[1][1], -earth_[1][2]};
    return aberrated(position, velocity);
}

SkyPlace SkyAt::place(Planet planet) const {
    if (planet == Planet::Lune) {
        return moon();
    }
    if (planet == Planet::Soleil) {
        return sun();
    }
    double heliocentric[2][3];
    eraPlan94(ERFA_DJ00, days_, plan94Number(planet), heliocentric);
    // Where the planet was when the light left it, the light time taken from the distance found
    // the round before; the planet moves along its velocity meanwhile (its path bends by some
    // metres in an hour).
    double position[3];
    double lightTime = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) {
            position[i] = heliocentric[0][i] - heliocentric[1][i] * lightTime - earth_[0][i];
        }
        lightTime = length(position) * lightDaysPerAu;
    }
    double velocity[3];
    for (int i = 0; i < 3; ++i) {
        velocity[i] = heliocentric[1][i] - earth_[1][i];
    }
    return aberrated(position, velocity);
}

double illuminatedFraction(const SkyPlace& moon, const SkyPlace& sun) {
    // The phase angle at the Moon, between the Earth and the Sun.
    double toEarth[3];
    double toSun[3];
    for (int i = 0; i < 3; ++i) {
        toEarth[i] = -moon.vector[i];
        toSun[i] = sun.vector[i] - moon.vector[i];
    }
    const double cosine = (toEarth[0] * toSun[0] + toEarth[1] * toSun[1] + toEarth[2] * toSun[2]) /
                          (length(toEarth) * length(toSun));
    return (1.0 + cosine) / 2.0;
}

} // namespace orvaline::astro
