// The Moon's state changes only at its events: between two of them, what holds at an hour's
// start holds until the next one. One state at the span's start and the three lists of events
// answer every hour by a binary search.
#include "moon/moon_conditions.h"

#include <algorithm>

namespace orvaline {

namespace {

// The last element at or before the instant, or end() when there is none.
template <typename Events> auto lastAtOrBefore(const Events& events, double instant) {
    auto after = std::upper_bound(events.begin(), events.end(), instant,
                                  [](double t, const auto& event) { return t < event.instant; });
    return after == events.begin() ? events.end() : std::prev(after);
}

// Whether an event falls strictly inside (start, end).
template <typename Events> bool eventWithin(const Events& events, double start, double end) {
    auto after = std::upper_bound(events.begin(), events.end(), start,
                                  [](double t, const auto& event) { return t < event.instant; });
    return after != events.end() && after->instant < end;
}

} // namespace

HourMoon hourMoon(const MoonState& state) {
    return {state.waxing, state.sign, state.instant >= state.voidInSign.start};
}

MoonSpan::MoonSpan(double from, double to)
    : MoonSpan(from, to, MoonConditions{MoonPhaseCondition::Waxing, ZodiacSign::Belier, true}) {}

MoonSpan::MoonSpan(double from, double to, const MoonConditions& asked) {
    if (asked.phase != MoonPhaseCondition::Any || asked.sign) {
        const MoonState first = moonAt(from);
        waxingBefore_ = first.waxing;
        signBefore_ = first.sign;
    }
    if (asked.phase != MoonPhaseCondition::Any) {
        for (const PhaseEvent& phase : principalPhases(from, to)) {
            if (phase.phase == PrincipalPhase::NouvelleLune) {
                turns_.push_back({phase.instant, true});
            } else if (phase.phase == PrincipalPhase::PleineLune) {
                turns_.push_back({phase.instant, false});
            }
        }
    }
    if (asked.sign) {
        ingresses_ = signIngresses(from, to);
    }
    if (asked.withoutVoid) {
        voids_ = voidPeriods(from, to);
    }
}

bool MoonSpan::waxingAt(double instant) const {
    const auto turn = lastAtOrBefore(turns_, instant);
    return turn == turns_.end() ? waxingBefore_ : turn->waxingAfter;
}

ZodiacSign MoonSpan::signAt(double instant) const {
    const auto ingress = lastAtOrBefore(ingresses_, instant);
    return ingress == ingresses_.end() ? signBefore_ : ingress->sign;
}

bool MoonSpan::voidAt(double instant) const {
    // The last void that began at or before the instant is the only one that may hold it.
    auto after = std::upper_bound(voids_.begin(), voids_.end(), instant,
                                  [](double t, const VoidOfCourse& v) { return t < v.start; });
    return after != voids_.begin() && instant < std::prev(after)->end;
}

HourMoon MoonSpan::at(double instant) const {
    return {waxingAt(instant), signAt(instant), voidAt(instant)};
}

bool MoonSpan::holdsOver(const MoonConditions& conditions, double start, double end) const {
    if (conditions.phase != MoonPhaseCondition::Any) {
        if (waxingAt(start) != (conditions.phase == MoonPhaseCondition::Waxing) ||
            eventWithin(turns_, start, end)) {
            return false;
        }
    }
    if (conditions.sign &&
        (signAt(start) != *conditions.sign || eventWithin(ingresses_, start, end))) {
        return false;
    }
    if (conditions.withoutVoid) {
        // A void that began before the hour's end and had not ended by its start.
        auto after = std::lower_bound(voids_.begin(), voids_.end(), end,
                                      [](const VoidOfCourse& v, double t) { return v.start < t; });
        if (after != voids_.begin() && std::prev(after)->end > start) {
            return false;
        }
    }
    return true;
}

} // namespace orvaline
