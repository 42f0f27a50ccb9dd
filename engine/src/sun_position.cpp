// The Sun's apparent place after Meeus, Astronomical Algorithms (2nd ed.), ch. 25 in its higher
// accuracy: the Earth from VSOP87 (truncated as in appendix III), the nutation of ch. 22 (its
// terms down to 0.1"), the aberration, sidereal time after ch. 12, and Espenak and Meeus's
// polynomials for Delta T. Together they place the Sun within about an arcsecond, a small fraction
// of a second in the time of sunrise away from the polar circles.
#include "orvaline/sun_position.h"

#include "astro_time.h"
#include "earth_orbit.h"
#include "sun_altitude.h"

#include <cmath>

namespace orvaline {

namespace astro {

double normalizedDegrees(double angle) {
    // The same number as fmod's remainder brought up by a turn when negative, at a tenth of its
    // cost: the whole turns are exact in a double and so is their difference from the angle (it
    // is no larger than either), and a quotient rounded up to the next whole turn leaves a small
    // negative remainder that a turn brings back exactly.
    const double reduced = angle - 360.0 * std::floor(angle / 360.0);
    if (reduced == 0) {
        return std::copysign(0.0, angle); // fmod keeps the sign of a zero remainder
    }
    return reduced < 0 ? reduced + 360.0 : reduced;
}

} // namespace astro

using astro::radians;

double deltaTSeconds(double instant) {
    // The polynomials take a decimal year with 2000.0 at mid-January 2000, as their authors do.
    const double y = 2000.0 + (astro::daysSinceJ2000(instant) - 14.0) / 365.24217;
    if (y < 1860.0 || y >= 2150.0) {
        const double u = (y - 1820.0) / 100.0;
        return -20.0 + 32.0 * u * u;
    }
    if (y < 1900.0) {
        const double t = y - 1860.0;
        return 7.62 + t * (0.5737 +
                           t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 +
                                          t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - y);
}

ApparentSun apparentSun(double instant) {
    const double days =
        astro::daysSinceJ2000(instant) + deltaTSeconds(instant) / astro::secondsPerDay;
    const double t = days / astro::daysPerCentury;

    // The Sun's geometric place is the Earth's seen the other way round, taken from the dynamical
    // frame of VSOP87 to FK5 (32.3 and 25.9).
    const astro::HeliocentricPlace earth = astro::earthPlace(t / 10);
    const double geometricLongitude = earth.longitude + astro::pi;
    const double geometricLatitude = -earth.latitude;
    const double distance = earth.distance;
    const double fk5Longitude = geometricLongitude - radians(t * (1.397 + t * 0.00031));
    const double fk5Correction = -0.09033 + 0.03916 *
                                                (std::cos(fk5Longitude) + std::sin(fk5Longitude)) *
                                                std::tan(geometricLatitude);
    const double latitude =
        geometricLatitude +
        radians(0.03916 / 3600.0 * (std::cos(fk5Longitude) - std::sin(fk5Longitude)));

    // Nutation in longitude and in obliquity, in arcseconds.
    const double node = radians(125.04452 - t * 1934.136261);
    const double sunLongitude2 = 2 * radians(280.4665 + t * 36000.7698);
    const double moonLongitude2 = 2 * radians(218.3165 + t * 481267.8813);
    const double nutationLongitude = -17.20 * std::sin(node) - 1.32 * std::sin(sunLongitude2) -
                                     0.23 * std::sin(moonLongitude2) + 0.21 * std::sin(2 * node);
    const double nutationObliquity = 9.20 * std::cos(node) + 0.57 * std::cos(sunLongitude2) +
                                     0.10 * std::cos(moonLongitude2) - 0.09 * std::cos(2 * node);

    const double meanObliquity =
        23.0 + 26.0 / 60.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 3600.0;
    const double obliquity = radians(meanObliquity + nutationObliquity / 3600.0);
    // Apparent longitude: nutation, and the annual aberration of 20.4898" at 1 au.
    const double longitude =
        geometricLongitude +
        radians((fk5Correction + nutationLongitude - 20.4898 / distance) / 3600.0);

    ApparentSun sun;
    // 13.3 and 13.4, with the Sun's small ecliptic latitude.
    sun.rightAscensionDegrees = astro::normalizedDegrees(astro::degrees(std::atan2(
        std::sin(longitude) * std::cos(obliquity) - std::tan(latitude) * std::sin(obliquity),
        std::cos(longitude))));
    sun.declinationDegrees =
        astro::degrees(std::asin(std::sin(latitude) * std::cos(obliquity) +
                                 std::cos(latitude) * std::sin(obliquity) * std::sin(longitude)));
    sun.distanceAu = distance;
    sun.equationOfEquinoxesDegrees = nutationLongitude / 3600.0 * std::cos(obliquity);
    return sun;
}

double meanSiderealDegrees(double instant) {
    // 12.4, with the whole turns of the days taken out first so that no precision is lost.
    const double seconds = instant - astro::j2000Posix;
    const double days = seconds / astro::secondsPerDay;
    // fmod's remainder, which has the sign of the seconds, computed as above.
    double remainder = seconds - astro::secondsPerDay * std::trunc(seconds / astro::secondsPerDay);
    if (remainder == 0) {
        remainder = std::copysign(0.0, seconds);
    } else if ((remainder < 0) != (seconds < 0)) {
        remainder += seconds < 0 ? -astro::secondsPerDay : astro::secondsPerDay;
    }
    const double dayFraction = remainder / astro::secondsPerDay;
    const double t = days / astro::daysPerCentury;
    return astro::normalizedDegrees(280.46061837 + 360.0 * dayFraction + 0.98564736629 * days +
                                    t * t * (0.000387933 - t / 38710000.0));
}

double sunAltitudeDegrees(GeoPosition where, double instant) {
    const ApparentSun sun = apparentSun(instant);
    const double hourAngle = radians(meanSiderealDegrees(instant) + sun.equationOfEquinoxesDegrees +
                                     where.longitudeDegrees - sun.rightAscensionDegrees);
    const double latitude = radians(where.latitudeDegrees);
    return astro::sunAltitudeDegrees(std::sin(latitude), std::cos(latitude),
                                     radians(sun.declinationDegrees), hourAngle, sun.distanceAu);
}

} // namespace orvaline
