// Qt 6.4's QDate::startOfDay(zone) misplaces the start of some dates where a clock change falls
// near midnight (Papeete 01/10/1912: 9:59 instead of 10:00 UTC) and, past the tz files' last
// explicit change, on the days after the change to summer time in 2038. Qt's conversion of an
// instant to the zone's offset is right on all of them, so the start is found from it alone:
// the offset is constant between clock changes, and within each stretch the local clock shows
// the date from a known instant on.
#include "zones/local_midnight.h"

#include <algorithm>
#include <vector>

namespace orvaline {

namespace {

constexpr qint64 hour = 3600;
constexpr qint64 day = 24 * hour;
// Every offset of the tz database since 1900 lies within these, mean solar times included.
constexpr qint64 mostBehind = 15 * hour;
constexpr qint64 mostAhead = 15 * hour;
// The Julian day number of 1970-01-01, where POSIX seconds start.
constexpr qint64 posixEpochJulianDay = 2440588;
// Clock changes come months apart, never two within a quarter of an hour.
constexpr qint64 sampleStep = qint64{15} * 60;

int offsetAt(qint64 second, const ZoneOffsets& zone) {
    return zone.at(second);
}

// The first second of (after, before] with another offset than at `after`, which has the offset
// `from`, knowing that `before` has another one.
qint64 changeBetween(qint64 after, qint64 before, int from, const ZoneOffsets& zone) {
    while (before - after > 1) {
        const qint64 middle = after + (before - after) / 2;
        if (offsetAt(middle, zone) == from) {
            after = middle;
        } else {
            before = middle;
        }
    }
    return before;
}

} // namespace

std::optional<qint64> localDateStart(QDate date, const QTimeZone& zone) {
    return localDateStart(date, ZoneOffsets(zone));
}

std::optional<qint64> localDateStart(QDate date, const ZoneOffsets& zone) {
    if (!date.isValid() || !zone.zone().isValid()) {
        return std::nullopt;
    }
    // The date's midnight as if the zone were UTC; local seconds are UTC seconds plus offset.
    const qint64 midnight = (date.toJulianDay() - posixEpochJulianDay) * day;
    // Most dates lie far from any clock change: one offset from the first instant that could
    // show the date to the last, and the date begins at its midnight on that offset. Three
    // conversions tell, where the search below takes some two hundred (a year's search for a
    // planet's hours asks for 366 starts). Clock changes never come and go back within the 30 h.
    const int offset = offsetAt(midnight, zone);
    if (offsetAt(midnight - mostAhead, zone) == offset &&
        offsetAt(midnight + mostBehind, zone) == offset) {
        return midnight - offset;
    }
    // The date's first instant is its midnight on some offset of the zone, or the end of a
    // stretch that came before it: in either case within these.
    const qint64 first = midnight - mostAhead;
    const qint64 last = midnight + mostBehind;

    // The stretches of constant offset that cover the instants the date could hold.
    struct Stretch {
        qint64 from; // first second
        int offset;
    };
    std::vector<Stretch> stretches{{first, offsetAt(first, zone)}};
    for (qint64 at = first + sampleStep; at <= last; at += sampleStep) {
        const int offset = offsetAt(at, zone);
        if (offset != stretches.back().offset) {
            const qint64 change =
                changeBetween(at - sampleStep, at, offsetAt(at - sampleStep, zone), zone);
            stretches.push_back({change, offsetAt(change, zone)});
            // A second change within the step is found from there on.
            at = change;
        }
    }
    for (std::size_t k = 0; k < stretches.size(); ++k) {
        const qint64 end = k + 1 < stretches.size() ? stretches[k + 1].from : last + 1;
        // In this stretch the clock shows the date from midnight - offset to the next midnight.
        const qint64 start = std::max(stretches[k].from, midnight - stretches[k].offset);
        if (start < end && start < midnight + day - stretches[k].offset) {
            return start;
        }
    }
    return std::nullopt;
}

} // namespace orvaline
