// Cubic interpolation between daily places moves the Sun by a milliarcsecond at most: its path
// bends over months, and its shortest periodic terms (the Moon's pull on the Earth, the nutation)
// take two weeks or more. The first day is interpolated between the first two of four places.
#include "sun_track.h"

#include "astro_time.h"
#include "orvaline/sun_events.h"
#include "orvaline/sun_position.h"
#include "sun_altitude.h"

#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

constexpr double nodeSpacing = 24 * 3600.0;

} // namespace

SunTrack::SunTrack(GeoPosition where, double origin)
    : longitude_(where.longitudeDegrees),
      sinLatitude_(std::sin(astro::radians(where.latitudeDegrees))),
      cosLatitude_(std::cos(astro::radians(where.latitudeDegrees))), firstNode_(origin) {
    nodes_.reserve(16);
}

const SunTrack::Node& SunTrack::node(std::size_t index) {
    while (nodes_.size() <= index) {
        const ApparentSun sun =
            apparentSun(firstNode_ + nodeSpacing * static_cast<double>(nodes_.size()));
        double origin = sun.rightAscensionDegrees - sun.equationOfEquinoxesDegrees;
        if (nodes_.empty()) {
            distanceAu_ = sun.distanceAu;
        } else {
            // Keep the right ascension continuous across 0 h so that it interpolates.
            origin += 360.0 * std::round((nodes_.back().hourAngleOrigin - origin) / 360.0);
        }
        nodes_.push_back({origin, sun.declinationDegrees});
    }
    return nodes_[index];
}

double SunTrack::heightAboveHorizon(double instant) {
    const double x = (instant - firstNode_) / nodeSpacing;
    const double whole = std::max(1.0, std::floor(x));
    const double p = x - whole;
    const auto i = static_cast<std::size_t>(whole);
    // Lagrange weights of the nodes i-1, i, i+1, i+2.
    const double w0 = -p * (p - 1) * (p - 2) / 6;
    const double w1 = (p + 1) * (p - 1) * (p - 2) / 2;
    const double w2 = -(p + 1) * p * (p - 2) / 2;
    const double w3 = (p + 1) * p * (p - 1) / 6;
    // Copies: node() may grow the list and move every node already in it.
    const Node d = node(i + 2);
    const Node a = node(i - 1);
    const Node b = node(i);
    const Node c = node(i + 1);
    const double origin = w0 * a.hourAngleOrigin + w1 * b.hourAngleOrigin + w2 * c.hourAngleOrigin +
                          w3 * d.hourAngleOrigin;
    const double declination = astro::radians(w0 * a.declination + w1 * b.declination +
                                              w2 * c.declination + w3 * d.declination);

    const double hourAngle = astro::radians(meanSiderealDegrees(instant) + longitude_ - origin);
    return astro::sunAltitudeDegrees(sinLatitude_, cosLatitude_, declination, hourAngle,
                                     distanceAu_) -
           sunriseAltitudeDegrees;
}

} // namespace orvaline
