// A place on the Earth, as the user gives it: geodetic latitude and longitude in degrees.
#pragma once

namespace orvaline {

struct GeoPosition {
    double latitudeDegrees = 0;  // north > 0
    double longitudeDegrees = 0; // east > 0
};

} // namespace orvaline
