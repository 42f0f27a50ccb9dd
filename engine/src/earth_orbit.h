// The Earth's heliocentric place of date from VSOP87, as truncated by Meeus (Astronomical
// Algorithms, 2nd ed., ch. 32 and appendix III): about 1" over several thousand years.
#pragma once

namespace orvaline::astro {

struct HeliocentricPlace {
    double longitude; // radians, ecliptic and equinox of date (VSOP87 dynamical frame)
    double latitude;  // radians
    double distance;  // au
};

// millennia: Julian millennia of dynamical time since J2000.0.
HeliocentricPlace earthPlace(double millennia);

} // namespace orvaline::astro
