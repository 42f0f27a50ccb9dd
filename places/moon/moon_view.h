// What the "Lune" section of the city window shows: the instant it is for, chosen from what the
// window shows (the present, an hour chosen, a planetary day), and the Moon's texts there, with
// the first instant after it at which any of them reads otherwise.
#pragma once

#include "hours/sky_hour_table.h"
#include "requests/moon_texts.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace orvaline {

struct MoonInstant {
    MoonInstantKind kind = MoonInstantKind::Now;
    double instant = 0; // POSIX seconds
};

// The present, while "Maintenant" follows.
MoonInstant moonInstantNow(const QDateTime& now);

// The start of hour 0..23 of a table found by the sky (0..11 the day's, 12..23 the night's).
MoonInstant moonInstantOfHour(const SkyHourTable& sky, int hour);

// A planetary day shown: its sunrise; on a day without a table (polar day or night), the start of
// its date on the place's clock, since there is no sunrise to give. None for a date the zone's
// calendar skipped or a table that was refused.
std::optional<MoonInstant> moonInstantOfDay(const SkyHourTable& sky, QDate date,
                                            const QTimeZone& zone);

struct MoonView {
    MoonInstant at;
    QString instantLine; // "Maintenant, dimanche 03/01/2027", "Au lever du soleil, …"
    QString phase;
    QString sign;
    QString mansion;
    QString voidOfCourse;
    // The first instant after at.instant at which one of the texts would read otherwise: an
    // event the texts name is passed, the illuminated percent turns, or, for the present, its
    // date on the place's clock changes.
    double nextChange = 0;
};

MoonView moonViewAt(const MoonInstant& at, const QTimeZone& zone);

} // namespace orvaline
