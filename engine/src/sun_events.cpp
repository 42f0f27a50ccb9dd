// Finds the risings and settings of the Sun by walking its altitude in steps and refining each
// crossing by bisection. A step that could hide a brief rise above the horizon and fall back (the
// grazing days at the edge of midnight sun and polar night) is searched for its turning point, so
// that no pair of crossings is lost however short it is.
#include "orvaline/sun_events.h"

#include "astro_time.h"
#include "sun_track.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace orvaline {

namespace {

constexpr double scanStep = 600.0; // seconds
constexpr double precision = 1e-3; // seconds: the width at which a crossing is settled
// No altitude changes faster than the sky turns, 360.99 deg a day (0.00418 deg/s), with a margin.
constexpr double maxAltitudeRate = 0.00420; // deg/s

enum class Direction { Rising, Setting };

bool isUp(double height) {
    return height >= 0;
}

struct Sample {
    double instant;
    double height;
};

// A crossing settled to `precision`, and the first sample known to lie past it, on the new side of
// the horizon, from where a search for the next crossing starts.
struct Crossing {
    double instant;
    Sample after;
};

Crossing refine(SunTrack& track, Sample before, Sample after) {
    const bool wasUp = isUp(before.height);
    while (after.instant - before.instant > precision) {
        const double middle = (before.instant + after.instant) / 2;
        const Sample probe{middle, track.heightAboveHorizon(middle)};
        (isUp(probe.height) == wasUp ? before : after) = probe;
    }
    return {(before.instant + after.instant) / 2, after};
}

// Between two samples on the same side, the instant where the Sun turns back (culmination),
// if it lies on the other side. Golden-section search for the extreme, given up as soon as the
// Sun cannot reach the horizon within what is left of the interval.
std::optional<Sample> hiddenTurn(SunTrack& track, Sample first, Sample last) {
    const bool up = isUp(first.height);
    const auto distance = [up](double height) { return up ? height : -height; };
    constexpr double ratio = 0.6180339887498949;
    double a = first.instant;
    double b = last.instant;
    const auto probe = [&track](double instant) {
        return Sample{instant, track.heightAboveHorizon(instant)};
    };
    Sample c = probe(b - ratio * (b - a));
    Sample d = probe(a + ratio * (b - a));
    while (b - a > precision) {
        for (const Sample& s : {c, d}) {
            if (isUp(s.height) != up) {
                return s;
            }
        }
        const bool lowerLeft = distance(c.height) < distance(d.height);
        if (std::min(distance(c.height), distance(d.height)) > maxAltitudeRate * (b - a)) {
            return std::nullopt;
        }
        if (lowerLeft) {
            b = d.instant;
            d = c;
            c = probe(b - ratio * (b - a));
        } else {
            a = c.instant;
            c = d;
            d = probe(a + ratio * (b - a));
        }
    }
    return std::nullopt;
}

// The first crossing in the given direction after `from`, no later than `to`.
std::optional<Crossing> nextCrossing(SunTrack& track, Sample from, double to, Direction direction) {
    const bool wantsUp = direction == Direction::Rising;
    Sample first = from;
    while (first.instant < to) {
        // Far from the horizon the Sun cannot reach it sooner than its fastest motion allows,
        // so the step may be longer than the usual one without passing any crossing.
        const double safe = std::abs(first.height) / maxAltitudeRate;
        const double next = std::min(first.instant + std::max(scanStep, safe), to);
        const Sample last{next, track.heightAboveHorizon(next)};
        const bool firstUp = isUp(first.height);
        if (firstUp != isUp(last.height)) {
            if (isUp(last.height) == wantsUp) {
                return refine(track, first, last);
            }
        } else if (std::abs(first.height) + std::abs(last.height) <=
                   maxAltitudeRate * (last.instant - first.instant)) {
            if (const std::optional<Sample> turn = hiddenTurn(track, first, last)) {
                // The Sun dips across the horizon and comes back: two crossings, ours is the
                // first if it leads away from the side both samples are on.
                return firstUp != wantsUp ? refine(track, first, *turn)
                                          : refine(track, *turn, last);
            }
        }
        first = last;
    }
    return std::nullopt;
}

SunDay findSunDayOn(SunTrack& track, double dayStart, double dayEnd) {
    const Sample start{dayStart, track.heightAboveHorizon(dayStart)};
    SunDay result;

    const std::optional<Crossing> sunrise = nextCrossing(track, start, dayEnd, Direction::Rising);
    if (!sunrise || sunrise->instant >= dayEnd) {
        const bool staysUp =
            isUp(start.height) && !nextCrossing(track, start, dayEnd, Direction::Setting);
        result.verdict = staysUp ? SunDayVerdict::SunStaysUp : SunDayVerdict::SunStaysDown;
        return result;
    }
    result.sunrise = sunrise->instant;

    const std::optional<Crossing> sunset = nextCrossing(
        track, sunrise->after, sunrise->instant + astro::secondsPerDay, Direction::Setting);
    if (!sunset || sunset->instant > sunrise->instant + astro::secondsPerDay) {
        result.verdict = SunDayVerdict::NoSunset;
        return result;
    }
    result.sunset = sunset->instant;

    const std::optional<Crossing> nextSunrise = nextCrossing(
        track, sunset->after, sunset->instant + astro::secondsPerDay, Direction::Rising);
    if (!nextSunrise || nextSunrise->instant > sunset->instant + astro::secondsPerDay) {
        result.verdict = SunDayVerdict::NoNextSunrise;
        return result;
    }
    result.nextSunrise = nextSunrise->instant;
    result.verdict = SunDayVerdict::Found;
    return result;
}

} // namespace

SunDay findSunDay(GeoPosition where, double dayStart, double dayEnd) {
    SunTrack track(where);
    return findSunDayOn(track, dayStart, dayEnd);
}

SunDays::SunDays(GeoPosition where) : track_(std::make_unique<SunTrack>(where)) {}

SunDays::~SunDays() = default;
SunDays::SunDays(SunDays&&) noexcept = default;
SunDays& SunDays::operator=(SunDays&&) noexcept = default;

SunDay SunDays::find(double dayStart, double dayEnd) {
    return findSunDayOn(*track_, dayStart, dayEnd);
}

PlanetaryInstants planetaryInstants(const SunDay& found) {
    PlanetaryInstants instants{};
    const auto divide = [](std::array<double, boundariesPerSide>& side, double from, double to) {
        for (std::size_t k = 0; k < side.size(); ++k) {
            side[k] = from + (to - from) * static_cast<double>(k) / hoursPerSide;
        }
        side.back() = to; // exactly, whatever the rounding of the last product
    };
    divide(instants.day, found.sunrise, found.sunset);
    divide(instants.night, found.sunset, found.nextSunrise);
    return instants;
}

} // namespace orvaline
