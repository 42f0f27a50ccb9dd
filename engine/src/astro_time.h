// The time scales of the solar computations, counted from the epoch J2000.0 (2000-01-01 12:00).
#pragma once

namespace orvaline::astro {

inline constexpr double secondsPerDay = 86400.0;
inline constexpr double daysPerCentury = 36525.0;
inline constexpr double j2000Posix = 946728000.0; // 2000-01-01 12:00:00 UTC
inline constexpr double pi = 3.14159265358979323846;
inline constexpr double radiansPerDegree = pi / 180.0;

inline double radians(double degrees) {
    return degrees * radiansPerDegree;
}

inline double degrees(double radians) {
    return radians / radiansPerDegree;
}

// Days of UT since J2000.0.
inline double daysSinceJ2000(double instant) {
    return (instant - j2000Posix) / secondsPerDay;
}

// An angle in degrees brought into [0, 360).
double normalizedDegrees(double angle);

} // namespace orvaline::astro
