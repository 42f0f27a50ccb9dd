// The engine gives the Moon's state and the instants of its events; only the moment its rounded
// illuminated percent turns is found here, by stepping its state forward and halving the step.
#include "moon/moon_view.h"

#include "zones/local_clock.h"
#include "zones/local_midnight.h"

#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

// The percent turns at the latest every few hours near the quarters, and stays at 0 or 100 for
// up to a day near new and full moon: a day's look ahead with steps of a quarter of an hour, then
// halved to the second.
constexpr double lookAheadSeconds = 86400;
constexpr double stepSeconds = 900;

double nextPercentChange(const MoonState& moon) {
    constexpr int steps = static_cast<int>(lookAheadSeconds / stepSeconds);
    double before = moon.instant;
    for (int step = 1; step <= steps; ++step) {
        double after = moon.instant + step * stepSeconds;
        if (moonAt(after).illuminatedPercent != moon.illuminatedPercent) {
            while (after - before > 1) {
                const double middle = (before + after) / 2;
                (moonAt(middle).illuminatedPercent != moon.illuminatedPercent ? after : before) =
                    middle;
            }
            return after;
        }
        before = after;
    }
    return moon.instant + lookAheadSeconds;
}

} // namespace

MoonInstant moonInstantNow(const QDateTime& now) {
    return {MoonInstantKind::Now, static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0};
}

MoonInstant moonInstantOfHour(const SkyHourTable& sky, int hour) {
    return {MoonInstantKind::ChosenHour,
            sky.boundaryInstants[static_cast<std::size_t>(std::clamp(hour, 0, 23))]};
}

std::optional<MoonInstant> moonInstantOfDay(const SkyHourTable& sky, QDate date,
                                            const QTimeZone& zone) {
    if (sky.refused || sky.dateSkipped) {
        return std::nullopt;
    }
    if (sky.verdict == SunDayVerdict::Found) {
        return MoonInstant{MoonInstantKind::Sunrise, sky.boundaryInstants[0]};
    }
    const std::optional<qint64> start = localDateStart(date, zone);
    if (!start) {
        return std::nullopt;
    }
    return MoonInstant{MoonInstantKind::LocalMidnight, static_cast<double>(*start)};
}

MoonView moonViewAt(const MoonInstant& at, const QTimeZone& zone) {
    const MoonState moon = moonAt(at.instant);
    MoonView view;
    view.at = at;
    view.instantLine = moonInstantText(at.kind, at.instant, zone);
    view.phase = moonPhaseText(moon, zone);
    view.sign = moonSignText(moon, zone);
    view.mansion = moonMansionText(moon, zone);
    view.voidOfCourse = moonVoidText(moon, zone);
    // Void now, its end is the sign's end; not void, its start turns "non" into "oui".
    const double voidTurn =
        moon.instant < moon.voidInSign.start ? moon.voidInSign.start : moon.voidInSign.end;
    double next = std::min(
        {moon.nextPhaseAt, moon.signEnd, moon.mansionEnd, voidTurn, nextPercentChange(moon)});
    if (at.kind == MoonInstantKind::Now) {
        const std::optional<QDate> today = localClockDate(at.instant, zone);
        const std::optional<qint64> tomorrow =
            today ? localDateStart(today->addDays(1), zone) : std::nullopt;
        if (tomorrow) {
            next = std::min(next, static_cast<double>(*tomorrow));
        }
    }
    view.nextChange = next;
    return view;
}

} // namespace orvaline
