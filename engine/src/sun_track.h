// The Sun's altitude at one place, cheap to ask many times: the Sun's place is computed once a
// day and interpolated in between, while the Earth's rotation is computed exactly at every
// instant. The daily places lie on one grid for every track (0 h UTC of each date), so that a
// track kept over weeks gives, at every instant, the very number a track made for that day gives.
#pragma once

#include "orvaline/geo_position.h"

#include <array>
#include <vector>

namespace orvaline {

class SunTrack {
public:
    explicit SunTrack(GeoPosition where);

    // The altitude of the Sun's centre above the rising altitude (-0.8333 deg), in degrees, seen
    // from the place: positive while the Sun is up.
    double heightAboveHorizon(double instant);

private:
    struct Node {
        double hourAngleOrigin; // right ascension minus the equation of the equinoxes
        double declination;
        double distanceAu;
    };
    // The place at 0 h UTC of the day numbered `day` from 1970-01-01.
    const Node& node(long long day);
    // The four places an instant of the day is interpolated between, made ready for it.
    void prepare(long long day);

    // What prepare() made ready: the right ascensions continuous across 0 h, for one day.
    struct Prepared {
        long long day = 0;
        bool ready = false;
        std::array<double, 4> origins{};
        std::array<double, 4> sinDeclinations{};
        std::array<double, 4> cosDeclinations{};
        double distanceAu = 1;
    };

    double longitude_;
    double sinLatitude_;
    double cosLatitude_;
    long long firstDay_ = 0; // of nodes_[0]
    std::vector<Node> nodes_;
    Prepared prepared_;
};

} // namespace orvaline
