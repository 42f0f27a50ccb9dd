// What the Moon allows in "Prochaines heures": a phase, a sign, no void of course, each to hold
// over the whole of an hour; and the Moon an hour begins with, which each entry ends with.
#pragma once

#include "orvaline/moon.h"

#include <optional>
#include <vector>

namespace orvaline {

enum class MoonPhaseCondition { Any, Waxing, Waning };

struct MoonConditions {
    MoonPhaseCondition phase = MoonPhaseCondition::Any;
    std::optional<ZodiacSign> sign; // none: any sign
    bool withoutVoid = false;       // "Sans Lune vide de course"

    bool any() const { return phase != MoonPhaseCondition::Any || sign || withoutVoid; }
};

// The Moon at an instant, as an entry words it.
struct HourMoon {
    bool waxing = false;
    ZodiacSign sign = ZodiacSign::Belier;
    bool voidOfCourse = false;
};

// What an entry words of a state the engine gives.
HourMoon hourMoon(const MoonState& state);

// The Moon's phases, signs and voids over a span of time, read once from the engine's lists of
// events, for a search that asks about thousands of hours.
class MoonSpan {
public:
    // Instants are POSIX seconds; the questions below are for instants within [from, to).
    MoonSpan(double from, double to);
    // Only the events those conditions are judged by, for holdsOver() alone: a year's voids
    // cost more than the hours themselves, and are read only when asked about.
    MoonSpan(double from, double to, const MoonConditions& asked);

    HourMoon at(double instant) const;

    // Whether each condition holds over the whole of [start, end): the Moon waxing (or waning)
    // throughout, in the sign throughout, and void at no moment of it.
    bool holdsOver(const MoonConditions& conditions, double start, double end) const;

private:
    struct PhaseTurn {
        double instant;
        bool waxingAfter;
    };
    bool waxingAt(double instant) const;
    ZodiacSign signAt(double instant) const;
    bool voidAt(double instant) const;

    bool waxingBefore_ = false;
    ZodiacSign signBefore_ = ZodiacSign::Belier;
    std::vector<PhaseTurn> turns_;       // new and full moons, in time order
    std::vector<SignIngress> ingresses_; // in time order
    std::vector<VoidOfCourse> voids_;    // in time order, none overlapping another
};

} // namespace orvaline
