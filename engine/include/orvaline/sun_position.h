// Where the Sun stands in the sky at an instant: its apparent place of date (Meeus, Astronomical
// Algorithms, 2nd ed., ch. 25 from VSOP87, with the nutation of ch. 22), the Earth's rotation
// (ch. 12) and the altitude seen from a place. Good to about an arcsecond from 1900 to 2100.
#pragma once

#include "orvaline/geo_position.h"

namespace orvaline {

struct ApparentSun {
    double rightAscensionDegrees = 0; // apparent, true equator and equinox of date, 0..360
    double declinationDegrees = 0;
    double distanceAu = 1;
    double equationOfEquinoxesDegrees = 0; // apparent minus mean sidereal time
};

// TT - UT in seconds at an instant (Espenak and Meeus's polynomials, 2006).
double deltaTSeconds(double instant);

ApparentSun apparentSun(double instant);

// Greenwich mean sidereal time in degrees, 0..360.
double meanSiderealDegrees(double instant);

// The altitude of the Sun's centre above the horizon of a place at sea level, seen from the
// place rather than the Earth's centre, without refraction.
double sunAltitudeDegrees(GeoPosition where, double instant);

} // namespace orvaline
