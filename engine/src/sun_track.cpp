// Cubic interpolation between daily places moves the Sun by a milliarcsecond at most: its path
// bends over months, and its shortest periodic terms (the Moon's pull on the Earth, the nutation)
// take two weeks or more. Each instant is interpolated between the two places either side of it
// and the next two out, and the right ascensions are made continuous across 0 h among those four
// alone, so that the figure depends on the instant and never on what the track was asked before.
#include "sun_track.h"

#include "astro_time.h"
#include "orvaline/sun_events.h"
#include "orvaline/sun_position.h"
#include "sun_altitude.h"

#include <cmath>

namespace orvaline {

namespace {

constexpr double nodeSpacing = astro::secondsPerDay;
// Past this many days beyond the places already kept, the track starts afresh where it is asked
// rather than computing every day in between.
constexpr long long longestGap = 8;

// An angle moved by whole turns to lie within half a turn of `near`.
double unwrapped(double angle, double near) {
    return angle + 360.0 * std::round((near - angle) / 360.0);
}

} // namespace

SunTrack::SunTrack(GeoPosition where)
    : longitude_(where.longitudeDegrees),
      sinLatitude_(std::sin(astro::radians(where.latitudeDegrees))),
      cosLatitude_(std::cos(astro::radians(where.latitudeDegrees))) {
    nodes_.reserve(16);
}

const SunTrack::Node& SunTrack::node(long long day) {
    const auto kept = static_cast<long long>(nodes_.size());
    if (nodes_.empty() || day < firstDay_ || day > firstDay_ + kept + longestGap) {
        nodes_.clear();
        firstDay_ = day;
    }
    while (static_cast<long long>(nodes_.size()) <= day - firstDay_) {
        const double instant =
            nodeSpacing * static_cast<double>(firstDay_ + static_cast<long long>(nodes_.size()));
        const ApparentSun sun = apparentSun(instant);
        nodes_.push_back({sun.rightAscensionDegrees - sun.equationOfEquinoxesDegrees,
                          sun.declinationDegrees, sun.distanceAu});
    }
    return nodes_[static_cast<std::size_t>(day - firstDay_)];
}

void SunTrack::prepare(long long day) {
    // Copies: node() may grow the list and move every node already in it.
    const Node a = node(day - 1);
    const Node b = node(day);
    const Node c = node(day + 1);
    const Node d = node(day + 2);
    prepared_.day = day;
    prepared_.ready = true;
    prepared_.origins[0] = unwrapped(a.hourAngleOrigin, b.hourAngleOrigin);
    prepared_.origins[1] = b.hourAngleOrigin;
    prepared_.origins[2] = unwrapped(c.hourAngleOrigin, b.hourAngleOrigin);
    prepared_.origins[3] = unwrapped(d.hourAngleOrigin, b.hourAngleOrigin);
    // The declination's sine and cosine, interpolated as smoothly as the declination itself,
    // spare the two a sine and a cosine at every instant.
    std::size_t k = 0;
    for (const Node* n : {&a, &b, &c, &d}) {
        const double declination = astro::radians(n->declination);
        prepared_.sinDeclinations[k] = std::sin(declination);
        prepared_.cosDeclinations[k] = std::cos(declination);
        ++k;
    }
    prepared_.distanceAu = b.distanceAu;
}

double SunTrack::heightAboveHorizon(double instant) {
    const double whole = std::floor(instant / nodeSpacing);
    const double p = (instant - whole * nodeSpacing) / nodeSpacing;
    const auto i = static_cast<long long>(whole);
    // Most of a search's instants fall on the day asked just before.
    if (!prepared_.ready || prepared_.day != i) {
        prepare(i);
    }
    // Lagrange weights of the nodes i-1, i, i+1, i+2.
    const double w0 = -p * (p - 1) * (p - 2) / 6;
    const double w1 = (p + 1) * (p - 1) * (p - 2) / 2;
    const double w2 = -(p + 1) * p * (p - 2) / 2;
    const double w3 = (p + 1) * p * (p - 1) / 6;
    const auto interpolated = [&](const std::array<double, 4>& n) {
        return w0 * n[0] + w1 * n[1] + w2 * n[2] + w3 * n[3];
    };
    const double origin = interpolated(prepared_.origins);
    const double hourAngle = astro::radians(meanSiderealDegrees(instant) + longitude_ - origin);
    return astro::sunAltitudeFromDeclination(
               sinLatitude_, cosLatitude_, interpolated(prepared_.sinDeclinations),
               interpolated(prepared_.cosDeclinations), hourAngle, prepared_.distanceAu) -
           sunriseAltitudeDegrees;
}

} // namespace orvaline
