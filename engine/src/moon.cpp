// The Moon's phase, sign, mansion and void of course, and their events over a span. Each event is
// the instant an angle that only grows (the Moon's longitude, its elongation from the Sun, its
// distance ahead of a planet) reaches a boundary: found by Newton's method from the angle's rate,
// kept inside a bracket that the slowest the angle can grow makes sure of.
#include "orvaline/moon.h"

#include "astro_time.h"
#include "sky_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>

namespace orvaline {

namespace {

using astro::Ephemeris;
using astro::SkyAt;
using astro::SkyPlace;

constexpr double mansionWidth = 360.0 / 28.0;
constexpr double signWidth = 30.0;
constexpr double quarterWidth = 90.0;
// The Moon's longitude never grows slower than 11.5 deg a day (it ranges from about 11.8 to
// 15.4), nor its elongation slower than 11.5 - 1.02 (the Sun's fastest).
constexpr double slowestMoon = 11.5;
constexpr double slowestElongation = slowestMoon - 1.02;
// Enough for instants to the millisecond, well below what the theories can tell.
constexpr double dayTolerance = 1e-3 / 86400.0;

// The planets the Moon's aspects are counted with, as the tradition counts them.
constexpr std::array<Planet, 6> aspectedPlanets{Planet::Soleil, Planet::Mercure, Planet::Venus,
                                                Planet::Mars,   Planet::Jupiter, Planet::Saturne};

double wrapped360(double angle) {
    return astro::normalizedDegrees(angle);
}

// An angle relative to a target, in (-180, 180].
double wrapped180(double angle) {
    const double reduced = wrapped360(angle);
    return reduced > 180.0 ? reduced - 360.0 : reduced;
}

struct Reading {
    double value; // degrees
    double rate;  // degrees a day
};

Reading moonLongitude(const SkyAt& sky) {
    const SkyPlace moon = sky.moon();
    return {moon.longitude, moon.rate};
}

Reading elongation(const SkyAt& sky) {
    const SkyPlace moon = sky.moon();
    const SkyPlace sun = sky.sun();
    return {wrapped360(moon.longitude - sun.longitude), moon.rate - sun.rate};
}

struct Crossing {
    double days;
    Reading reading;
};

// When `angle` reaches `target` in [lo, hi], given that it is short of it at lo and has reached
// it by hi, having grown by less than half a turn. Newton's step from the angle's rate, bisection
// whenever that step would leave the bracket.
template <typename Angle>
Crossing crossing(Ephemeris& ephemeris, const Angle& angle, double target, double lo, double hi,
                  double guess) {
    double t = std::clamp(guess, lo, hi);
    Reading reading{};
    for (int round = 0; round < 60; ++round) {
        reading = angle(ephemeris.at(t));
        const double gap = wrapped180(reading.value - target);
        if (gap < 0) {
            lo = t;
        } else {
            hi = t;
        }
        double next = t - gap / reading.rate;
        if (!(next > lo && next < hi)) {
            next = (lo + hi) / 2;
        }
        if (std::abs(next - t) < dayTolerance) {
            return {next, reading};
        }
        t = next;
    }
    return {t, reading};
}

// The next time after `days` that the angle, now `now`, reaches `target`.
template <typename Angle>
Crossing nextCrossing(Ephemeris& ephemeris, const Angle& angle, Reading now, double days,
                      double target, double longestDays) {
    const double ahead = wrapped360(target - now.value);
    return crossing(ephemeris, angle, target, days, days + longestDays, days + ahead / now.rate);
}

// The last time at or before `days` that the angle, now `now`, was at `target`.
template <typename Angle>
Crossing previousCrossing(Ephemeris& ephemeris, const Angle& angle, Reading now, double days,
                          double target, double longestDays) {
    const double behind = wrapped360(now.value - target);
    return crossing(ephemeris, angle, target, days - longestDays, days, days - behind / now.rate);
}

// Which boundary of width `width` an angle has passed last, 0-based.
int boundaryIndex(double value, double width, int count) {
    return std::clamp(static_cast<int>(std::floor(value / width)), 0, count - 1);
}

Aspect aspectOfAngle(double angle) {
    switch (static_cast<int>(std::lround(wrapped360(angle))) % 360) {
    case 0:
        return Aspect::Conjonction;
    case 60:
    case 300:
        return Aspect::Sextile;
    case 90:
    case 270:
        return Aspect::Carre;
    case 120:
    case 240:
        return Aspect::Trigone;
    default:
        return Aspect::Opposition;
    }
}

// The angles of the Ptolemaic aspects, both ways round, over two turns so that an angle and its
// successor past 360 are both in reach.
constexpr std::array<double, 16> aspectAngles{0,   60,  90,  120, 180, 240, 270, 300,
                                              360, 420, 450, 480, 540, 600, 630, 660};

// The greatest aspect angle in [from, below), or -1 if none.
double lastAspectAngle(double from, double below) {
    double angle = -1;
    for (const double candidate : aspectAngles) {
        if (candidate >= from && candidate < below) {
            angle = candidate;
        }
    }
    return angle;
}

// ERFA's compact theory of the planets is within some 0.04 deg of their apparent places here
// (0.1 deg allowed), and the Moon's distance ahead of a planet strays from a straight line
// between the sign's ends by an hour at most (three allowed).
constexpr double roughMargin = 0.1;
constexpr double roughSlackDays = 3.0 / 24.0;

// The void of course of the sign the Moon holds from `start` to `end` (the TT days of its
// ingresses), the sky at both given. The Moon's distance ahead of a planet only grows (by some
// 25 to 50 deg in a sign): its last aspect to that planet is the greatest aspect angle it
// reaches before the sign ends. The compact theory tells which planets may make the sign's last
// aspect and about when; only those are computed in full, the latest first, until no other could
// come later.
VoidOfCourse voidOfSign(Ephemeris& ephemeris, const SkyAt& start, const SkyAt& end) {
    const SkyPlace moonAtStart = start.moon();
    const SkyPlace moonAtEnd = end.moon();
    const auto distances = [&](double startLongitude, double endLongitude) {
        const double ahead = wrapped360(moonAtStart.longitude - startLongitude);
        return std::pair(ahead, ahead + wrapped360(moonAtEnd.longitude - endLongitude - ahead));
    };

    struct Candidate {
        Planet planet;
        double estimate; // TT days
    };
    std::array<Candidate, aspectedPlanets.size()> candidates{};
    std::size_t count = 0;
    for (const Planet planet : aspectedPlanets) {
        const auto [ahead, reached] =
            distances(start.roughLongitude(planet), end.roughLongitude(planet));
        const double angle = lastAspectAngle(ahead - roughMargin, reached + roughMargin);
        if (angle < 0) {
            continue;
        }
        const double share = std::clamp((angle - ahead) / (reached - ahead), 0.0, 1.0);
        // Kept latest first.
        std::size_t at = count++;
        const double estimate = start.days() + share * (end.days() - start.days());
        for (; at > 0 && candidates[at - 1].estimate < estimate; --at) {
            candidates[at] = candidates[at - 1];
        }
        candidates[at] = {planet, estimate};
    }

    std::optional<LastAspect> last;
    double lastDays = start.days();
    for (std::size_t i = 0; i < count; ++i) {
        const Planet planet = candidates[i].planet;
        if (last && candidates[i].estimate + roughSlackDays < lastDays) {
            break;
        }
        const auto [ahead, reached] =
            distances(start.place(planet).longitude, end.place(planet).longitude);
        const double angle = lastAspectAngle(ahead, reached);
        if (angle < 0) {
            continue;
        }
        const auto aheadOfPlanet = [planet](const SkyAt& sky) {
            const SkyPlace moon = sky.moon();
            const SkyPlace other = sky.place(planet);
            return Reading{wrapped360(moon.longitude - other.longitude), moon.rate - other.rate};
        };
        const double guess =
            start.days() + (angle - ahead) / (reached - ahead) * (end.days() - start.days());
        const double found = angle == ahead ? start.days()
                                            : crossing(ephemeris, aheadOfPlanet, wrapped360(angle),
                                                       start.days(), end.days(), guess)
                                                  .days;
        if (!last || found > lastDays) {
            lastDays = found;
            last = LastAspect{0, planet, aspectOfAngle(angle)};
        }
    }
    VoidOfCourse period;
    period.start = astro::instantOfDynamicalDays(lastDays);
    period.end = astro::instantOfDynamicalDays(end.days());
    if (last) {
        last->instant = period.start;
        period.lastAspect = last;
    }
    return period;
}

constexpr double longestSign = signWidth / slowestMoon;
constexpr double longestMansion = mansionWidth / slowestMoon;
constexpr double longestQuarter = quarterWidth / slowestElongation;

// Every crossing of a boundary of width `width` in [fromDays, toDays), with the index of the
// boundary reached, each found from the one before.
template <typename Angle>
std::vector<std::pair<double, int>> crossingsBetween(Ephemeris& ephemeris, const Angle& angle,
                                                     double width, int count, double longestDays,
                                                     double fromDays, double toDays) {
    std::vector<std::pair<double, int>> found;
    double t = fromDays;
    Reading reading = angle(ephemeris.at(t));
    int index = (boundaryIndex(reading.value, width, count) + 1) % count;
    while (t < toDays) {
        const Crossing next =
            nextCrossing(ephemeris, angle, reading, t, index * width, longestDays);
        if (next.days >= toDays) {
            break;
        }
        found.emplace_back(next.days, index);
        // Set exactly on the boundary, so that the next search measures a whole width from it.
        t = next.days;
        reading = {index * width, next.reading.rate};
        index = (index + 1) % count;
    }
    return found;
}

// The crossings between two instants as events: each its instant and what `entered` makes of the
// index of the boundary reached.
template <typename Event, typename Angle, typename Entered>
std::vector<Event> eventsBetween(const Angle& angle, double width, int count, double longestDays,
                                 double from, double to, const Entered& entered) {
    std::vector<Event> events;
    Ephemeris ephemeris;
    for (const auto& [days, index] :
         crossingsBetween(ephemeris, angle, width, count, longestDays, astro::dynamicalDays(from),
                          astro::dynamicalDays(to))) {
        events.push_back({astro::instantOfDynamicalDays(days), entered(index)});
    }
    return events;
}

} // namespace

std::u16string_view signName(ZodiacSign sign) {
    constexpr std::array<std::u16string_view, 12> names{
        u"B\u00e9lier", u"Taureau",  u"G\u00e9meaux", u"Cancer",     u"Lion",    u"Vierge",
        u"Balance",     u"Scorpion", u"Sagittaire",   u"Capricorne", u"Verseau", u"Poissons"};
    return names[static_cast<std::size_t>(sign)];
}

ZodiacSign signAfter(ZodiacSign sign) {
    return static_cast<ZodiacSign>((static_cast<int>(sign) + 1) % 12);
}

std::u16string_view phaseName(PrincipalPhase phase) {
    constexpr std::array<std::u16string_view, 4> names{u"nouvelle lune", u"premier quartier",
                                                       u"pleine lune", u"dernier quartier"};
    return names[static_cast<std::size_t>(phase)];
}

std::u16string_view aspectName(Aspect aspect) {
    constexpr std::array<std::u16string_view, 5> names{u"conjonction", u"sextile", u"carr\u00e9",
                                                       u"trigone", u"opposition"};
    return names[static_cast<std::size_t>(aspect)];
}

double apparentLongitude(Planet planet, double instant) {
    Ephemeris ephemeris;
    return ephemeris.exactlyAt(astro::dynamicalDays(instant)).place(planet).longitude;
}

} // namespace orvaline

// What a track keeps from one state to the next: the ephemeris and the windows over which the
// state's events stay the same.
struct orvaline::MoonTrack::Kept {
    astro::Ephemeris ephemeris;
    double anchor = 0; // TT day the ephemeris was started at
    // The sign the Moon holds from signStart to signEnd (TT days, ingresses), and its voids.
    bool hasSign = false;
    int sign = 0;
    double signStart = 0;
    Crossing signEnd{};
    VoidOfCourse voidInSign;
    std::optional<VoidOfCourse> voidOfNextSign;
    // No mansion ingress and no principal phase from each `from` to the event found then.
    bool hasMansion = false;
    int mansion = 0;
    double mansionFrom = 0;
    double mansionEnd = 0;
    bool hasPhase = false;
    int quarter = 0;
    double phaseFrom = 0;
    double nextPhase = 0;
};

namespace orvaline {

namespace {

// Beyond this many days from where it started, a track starts afresh, so that what it keeps
// stays small and its searches short.
constexpr double trackDays = 30.0;

MoonState stateAt(MoonTrack::Kept& kept, double instant) {
    const double days = astro::dynamicalDays(instant);
    Ephemeris& ephemeris = kept.ephemeris;
    // The Moon from its track, as in the searches, so that the state and the events agree.
    const SkyAt sky = ephemeris.at(days);
    const SkyPlace moon = sky.moon();
    const SkyPlace sun = sky.sun();

    MoonState state;
    state.instant = instant;
    state.elongation = wrapped360(moon.longitude - sun.longitude);
    state.waxing = state.elongation < 180.0;
    state.illuminatedPercent =
        static_cast<int>(std::lround(100.0 * astro::illuminatedFraction(moon, sun)));

    const int quarter = (boundaryIndex(state.elongation, quarterWidth, 4) + 1) % 4;
    state.nextPhase = static_cast<PrincipalPhase>(quarter);
    if (!(kept.hasPhase && kept.quarter == quarter && days >= kept.phaseFrom &&
          days < kept.nextPhase)) {
        kept.hasPhase = true;
        kept.quarter = quarter;
        kept.phaseFrom = days;
        kept.nextPhase =
            nextCrossing(ephemeris, elongation, {state.elongation, moon.rate - sun.rate}, days,
                         quarter * quarterWidth, longestQuarter)
                .days;
    }
    state.nextPhaseAt = astro::instantOfDynamicalDays(kept.nextPhase);

    const Reading longitude{moon.longitude, moon.rate};
    const int sign = boundaryIndex(moon.longitude, signWidth, 12);
    state.sign = static_cast<ZodiacSign>(sign);
    if (!(kept.hasSign && kept.sign == sign && days >= kept.signStart &&
          days < kept.signEnd.days)) {
        kept.hasSign = true;
        kept.sign = sign;
        kept.signEnd = nextCrossing(ephemeris, moonLongitude, longitude, days,
                                    ((sign + 1) % 12) * signWidth, longestSign);
        kept.signStart = previousCrossing(ephemeris, moonLongitude, longitude, days,
                                          sign * signWidth, longestSign)
                             .days;
        kept.voidInSign =
            voidOfSign(ephemeris, ephemeris.at(kept.signStart), ephemeris.at(kept.signEnd.days));
        kept.voidOfNextSign.reset();
    }
    state.signEnd = astro::instantOfDynamicalDays(kept.signEnd.days);

    const int mansion = boundaryIndex(moon.longitude, mansionWidth, 28);
    state.mansion = mansion + 1;
    if (!(kept.hasMansion && kept.mansion == mansion && days >= kept.mansionFrom &&
          days < kept.mansionEnd)) {
        kept.hasMansion = true;
        kept.mansion = mansion;
        kept.mansionFrom = days;
        kept.mansionEnd = nextCrossing(ephemeris, moonLongitude, longitude, days,
                                       ((mansion + 1) % 28) * mansionWidth, longestMansion)
                              .days;
    }
    state.mansionEnd = astro::instantOfDynamicalDays(kept.mansionEnd);

    state.voidInSign = kept.voidInSign;
    if (instant >= state.voidInSign.start) {
        if (!kept.voidOfNextSign) {
            const Crossing nextSignEnd =
                nextCrossing(ephemeris, moonLongitude,
                             {((sign + 1) % 12) * signWidth, kept.signEnd.reading.rate},
                             kept.signEnd.days, ((sign + 2) % 12) * signWidth, longestSign);
            kept.voidOfNextSign = voidOfSign(ephemeris, ephemeris.at(kept.signEnd.days),
                                             ephemeris.at(nextSignEnd.days));
        }
        state.nextVoid = *kept.voidOfNextSign;
    } else {
        state.nextVoid = state.voidInSign;
    }
    return state;
}

} // namespace

MoonState moonAt(double instant) {
    MoonTrack::Kept kept;
    return stateAt(kept, instant);
}

MoonTrack::MoonTrack() = default;
MoonTrack::~MoonTrack() = default;
MoonTrack::MoonTrack(MoonTrack&&) noexcept = default;
MoonTrack& MoonTrack::operator=(MoonTrack&&) noexcept = default;

MoonState MoonTrack::at(double instant) {
    const double days = astro::dynamicalDays(instant);
    if (!kept_) {
        kept_ = std::make_unique<Kept>();
        kept_->anchor = days;
    } else if (std::abs(days - kept_->anchor) > trackDays) {
        // The windows stay right whatever ephemeris computed them.
        kept_->ephemeris = astro::Ephemeris{};
        kept_->anchor = days;
    }
    return stateAt(*kept_, instant);
}

std::vector<SignIngress> signIngresses(double from, double to) {
    return eventsBetween<SignIngress>(moonLongitude, signWidth, 12, longestSign, from, to,
                                      [](int index) { return static_cast<ZodiacSign>(index); });
}

std::vector<PhaseEvent> principalPhases(double from, double to) {
    return eventsBetween<PhaseEvent>(elongation, quarterWidth, 4, longestQuarter, from, to,
                                     [](int index) { return static_cast<PrincipalPhase>(index); });
}

std::vector<MansionIngress> mansionIngresses(double from, double to) {
    return eventsBetween<MansionIngress>(moonLongitude, mansionWidth, 28, longestMansion, from, to,
                                         [](int index) { return index + 1; });
}

std::vector<VoidOfCourse> voidPeriods(double from, double to) {
    // Every sign the Moon holds at some time in [from, to) lies between two of these ingresses.
    Ephemeris ephemeris;
    const auto ingresses = crossingsBetween(ephemeris, moonLongitude, signWidth, 12, longestSign,
                                            astro::dynamicalDays(from) - longestSign,
                                            astro::dynamicalDays(to) + longestSign);
    std::vector<VoidOfCourse> periods;
    if (ingresses.empty()) {
        return periods;
    }
    SkyAt start = ephemeris.at(ingresses.front().first);
    for (std::size_t i = 1; i < ingresses.size(); ++i) {
        const SkyAt end = ephemeris.at(ingresses[i].first);
        VoidOfCourse period = voidOfSign(ephemeris, start, end);
        if (period.start < to && period.end > from) {
            periods.push_back(period);
        }
        start = end;
    }
    return periods;
}

} // namespace orvaline
