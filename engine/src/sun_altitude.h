// The Sun's altitude at a place from its hour angle and declination: the one formula that both
// the exact position and the cheap track of several days use.
#pragma once

#include "astro_time.h"

#include <algorithm>
#include <cmath>

namespace orvaline::astro {

// The Sun's equatorial horizontal parallax at one astronomical unit, in degrees.
inline constexpr double solarParallaxDegrees = 8.794143 / 3600.0;

// The altitude in degrees of the Sun's centre seen from a place at sea level, without
// refraction. Seen from the surface rather than the Earth's centre, the Sun stands lower by its
// parallax, which shrinks as the Sun moves away.
inline double sunAltitudeFromDeclination(double sinLatitude, double cosLatitude,
                                         double sinDeclination, double cosDeclination,
                                         double hourAngle, double distanceAu) {
    const double sinAltitude =
        sinLatitude * sinDeclination + cosLatitude * cosDeclination * std::cos(hourAngle);
    const double cosAltitude = std::sqrt(std::max(0.0, 1 - sinAltitude * sinAltitude));
    return degrees(std::asin(sinAltitude)) - solarParallaxDegrees / distanceAu * cosAltitude;
}

inline double sunAltitudeDegrees(double sinLatitude, double cosLatitude, double declination,
                                 double hourAngle, double distanceAu) {
    return sunAltitudeFromDeclination(sinLatitude, cosLatitude, std::sin(declination),
                                      std::cos(declination), hourAngle, distanceAu);
}

} // namespace orvaline::astro
