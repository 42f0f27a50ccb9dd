// The Sun's altitude at one place over a few days, cheap to ask many times: the Sun's place is
// computed once a day and interpolated in between, while the Earth's rotation is computed
// exactly at every instant.
#pragma once

#include "orvaline/geo_position.h"

#include <vector>

namespace orvaline {

class SunTrack {
public:
    // Instants before `origin` are not asked for.
    SunTrack(GeoPosition where, double origin);

    // The altitude of the Sun's centre above the rising altitude (-0.8333 deg), in degrees, seen
    // from the place: positive while the Sun is up.
    double heightAboveHorizon(double instant);

private:
    struct Node {
        double hourAngleOrigin; // right ascension minus the equation of the equinoxes, unwrapped
        double declination;
    };
    const Node& node(std::size_t index);

    double longitude_;
    double sinLatitude_;
    double cosLatitude_;
    double firstNode_;
    double distanceAu_ = 1; // the first day's, which the few days after keep
    std::vector<Node> nodes_;
};

} // namespace orvaline
