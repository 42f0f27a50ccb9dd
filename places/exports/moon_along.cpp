// The events are read from well before the span's start, more than a lunation, so that every
// instant asked has a phase and an ingress before it; each answer is then a binary search.
#include "exports/moon_along.h"

#include "requests/moon_texts.h"

#include <algorithm>

namespace orvaline {

namespace {

// More than a lunation (29.5 days) and than the longest stay in a sign (under 3 days).
constexpr double lookBack = 32.0 * 86400.0;

// The last event at or before the instant; null when there is none.
template <typename Event>
const Event* lastBefore(const std::vector<Event>& events, double instant) {
    const auto after =
        std::upper_bound(events.begin(), events.end(), instant,
                         [](double at, const Event& event) { return at < event.instant; });
    return after == events.begin() ? nullptr : &*(after - 1);
}

} // namespace

MoonAlong::MoonAlong(double from, double to)
    : phases_(principalPhases(from - lookBack, to + 1.0)),
      ingresses_(signIngresses(from - lookBack, to + 1.0)), voids_(voidPeriods(from, to + 1.0)) {}

bool MoonAlong::waxing(double instant) const {
    const PhaseEvent* last = lastBefore(phases_, instant);
    if (!last) {
        return moonAt(instant).waxing;
    }
    return last->phase == PrincipalPhase::NouvelleLune ||
           last->phase == PrincipalPhase::PremierQuartier;
}

ZodiacSign MoonAlong::sign(double instant) const {
    const SignIngress* last = lastBefore(ingresses_, instant);
    return last ? last->sign : moonAt(instant).sign;
}

bool MoonAlong::voidOfCourse(double instant) const {
    return std::any_of(voids_.begin(), voids_.end(), [instant](const VoidOfCourse& period) {
        return instant >= period.start && instant < period.end;
    });
}

QString MoonAlong::text(double instant) const {
    return foundHourMoonText(waxing(instant), sign(instant), voidOfCourse(instant));
}

} // namespace orvaline
