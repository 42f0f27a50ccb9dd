// The Sun's apparent place after Meeus, Astronomical Algorithms (2nd ed.): the solar coordinates
// of ch. 25, the nutation of ch. 22 (its terms down to 0.1"), sidereal time after ch. 12, and
// Espenak and Meeus's polynomials for Delta T. Together they place the Sun within a few arcseconds,
// which is a fraction of a second in the time of sunrise away from the polar circles.
#include "orvaline/sun_position.h"

#include "astro_time.h"

#include <cmath>

namespace orvaline {

namespace astro {

double normalizedDegrees(double angle) {
    const double reduced = std::fmod(angle, 360.0);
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

    // Geometric mean longitude, mean anomaly and the orbit's eccentricity (25.2 to 25.4).
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double meanAnomaly = radians(357.52911 + t * (35999.05029 - t * 0.0001537));
    const double eccentricity = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
    const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(meanAnomaly) +
                          (0.019993 - t * 0.000101) * std::sin(2 * meanAnomaly) +
                          0.000289 * std::sin(3 * meanAnomaly);
    const double trueLongitude = meanLongitude + centre;
    const double trueAnomaly = meanAnomaly + radians(centre);
    const double distance = 1.000001018 * (1 - eccentricity * eccentricity) /
                            (1 + eccentricity * std::cos(trueAnomaly));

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
        radians(trueLongitude + (nutationLongitude - 20.4898 / distance) / 3600.0);

    ApparentSun sun;
    sun.rightAscensionDegrees = astro::normalizedDegrees(
        astro::degrees(std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude))));
    sun.declinationDegrees = astro::degrees(std::asin(std::sin(obliquity) * std::sin(longitude)));
    sun.distanceAu = distance;
    sun.equationOfEquinoxesDegrees = nutationLongitude / 3600.0 * std::cos(obliquity);
    return sun;
}

double meanSiderealDegrees(double instant) {
    // 12.4, with the whole turns of the days taken out first so that no precision is lost.
    const double seconds = instant - astro::j2000Posix;
    const double days = seconds / astro::secondsPerDay;
    const double dayFraction = std::fmod(seconds, astro::secondsPerDay) / astro::secondsPerDay;
    const double t = days / astro::daysPerCentury;
    return astro::normalizedDegrees(280.46061837 + 360.0 * dayFraction + 0.98564736629 * days +
                                    t * t * (0.000387933 - t / 38710000.0));
}

double sunAltitudeDegrees(GeoPosition where, double instant) {
    const ApparentSun sun = apparentSun(instant);
    const double hourAngle = radians(meanSiderealDegrees(instant) + sun.equationOfEquinoxesDegrees +
                                     where.longitudeDegrees - sun.rightAscensionDegrees);
    const double latitude = radians(where.latitudeDegrees);
    const double declination = radians(sun.declinationDegrees);
    const double geocentric =
        std::asin(std::sin(latitude) * std::sin(declination) +
                  std::cos(latitude) * std::cos(declination) * std::cos(hourAngle));
    // Seen from the surface rather than the centre, the Sun stands lower by its parallax.
    const double parallax = radians(8.794143 / 3600.0) / sun.distanceAu;
    return astro::degrees(geocentric - parallax * std::cos(geocentric));
}

} // namespace orvaline
