// Each day is the very table the main window shows for that date (computeSkyHourTable), so that a
// printed page and the screen never differ. A clock change is found from the zone's transitions
// over the calendar day, local midnight to local midnight.
#include "exports/printed_days.h"

#include "base/engine_text.h"
#include "base/place_text.h"
#include "exports/calendar_file.h"
#include "hours/sky_hour_table.h"
#include "orvaline/rulers.h"
#include "requests/city_refusals.h"
#include "requests/date_texts.h"
#include "requests/hour_event_texts.h"
#include "requests/planet_hour_texts.h"
#include "zones/local_midnight.h"
#include "zones/time_zone_catalog.h"

#include <QTimeZone>

namespace orvaline {

namespace {

// "2 h 00": the wall clock at an instant under a given offset, to the minute.
QString wallClock(qint64 instant, int offsetSeconds) {
    // Adding the offset and reading the sum as UTC gives the clock under whichever offset is
    // passed, even one the zone leaves at that very instant. 01:00 UTC reads "2 h 00" with 3600
    // and "3 h 00" with 7200.
    const QTime time =
        QDateTime::fromSecsSinceEpoch(instant + offsetSeconds, QTimeZone::utc()).time();
    return QStringLiteral("%1 h %2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

// The clock changes of a calendar day: ahead, summer time begins; back, it ends.
QString clockChangeText(QDate date, const QTimeZone& zone) {
    const std::optional<qint64> start = localDateStart(date, zone);
    std::optional<qint64> end = localDateStart(date.addDays(1), zone);
    if (!start) {
        return {};
    }
    // With no start for the next date to bound the search, two days are taken, which still covers
    // a change falling exactly at the end of a 24-hour day.
    if (!end) {
        end = *start + qint64{2} * 86400;
    }
    QStringList changes;
    // Both bounds of transitions() are inclusive, hence the second taken off the end: a change at
    // the next midnight belongs to the next date and is not told on both.
    const QTimeZone::OffsetDataList transitions =
        zone.transitions(QDateTime::fromSecsSinceEpoch(*start, QTimeZone::utc()),
                         QDateTime::fromSecsSinceEpoch(*end - 1, QTimeZone::utc()));
    for (const QTimeZone::OffsetData& transition : transitions) {
        const qint64 at = transition.atUtc.toSecsSinceEpoch();
        // The transition carries only the offset that follows it, so the one it replaces is read a
        // second earlier.
        const int before = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at - 1, zone));
        const int after = transition.offsetFromUtc;
        if (before == after) {
            continue; // a new name or a new rule, the clock unmoved
        }
        changes.append(QStringLiteral("%1 (%2 \u2192 %3)")
                           .arg(after > before
                                    ? QStringLiteral("passage \u00e0 l'heure d'\u00e9t\u00e9")
                                    : QStringLiteral("passage \u00e0 l'heure d'hiver"),
                                wallClock(at, before), wallClock(at, after)));
    }
    return changes.join(QStringLiteral(" ; "));
}

// Date, heading and clock change are filled before the table is computed, so a day without hours
// has them too. Such a day then returns early with its reason and perhaps a Moon at midnight.
PrintedDay printedDay(const ComputedPlace& place, QDate date,
                      const std::function<QString(double)>& moonText) {
    PrintedDay day;
    day.date = date;
    const Weekday weekday = weekdayOf(date);
    day.heading =
        QStringLiteral("%1 \u2014 jour %2").arg(calendarDayText(date), ofPlanet(dayRuler(weekday)));
    day.clockChange = clockChangeText(date, place.zone);
    const SkyHourTable sky = computeSkyHourTable(place.where, place.zone, date);
    if (sky.verdict != SunDayVerdict::Found) {
        day.noHours = sky.dateSkipped
                          ? QStringLiteral("ce jour n'existe pas dans le fuseau horaire")
                          : QStringLiteral("pas d'heures plan\u00e9taires : %1")
                                .arg(noHourReason(sky.verdict));
        // Without a sunrise the Moon is given at the date's start, as the city window gives it.
        const std::optional<qint64> start =
            sky.dateSkipped ? std::nullopt : localDateStart(date, place.zone);
        // Calling an empty std::function throws, so the callback is tested first; a skipped date
        // has no start to ask about.
        if (moonText && start) {
            const QString moon = moonText(static_cast<double>(*start));
            if (!moon.isEmpty()) {
                day.moon = QStringLiteral("Lune \u00e0 minuit : ") + moon;
            }
        }
        // The hours keep their defaults here (null dates, Saturne as ruler), so a reader must look
        // at hasHours before using them.
        return day;
    }
    day.hasHours = true;
    // Read as the summary line is: a sunset off the day's date or a next sunrise off the date
    // after it names its calendar day.
    const auto& dates = sky.boundaryDates;
    // The next sunrise is compared with the following date, the other two with this one, so that
    // an ordinary day names no date at all.
    day.sun = QStringLiteral("lever %1 \u00b7 coucher %2 \u00b7 lever suivant %3")
                  .arg(timeOnDay(sky.table.dayBoundaries.front(), dates.front(), date),
                       timeOnDay(sky.table.dayBoundaries.back(), dates[hoursPerSide], date),
                       timeOnDay(sky.table.nightBoundaries.back(), dates.back(), date.addDays(1)));
    if (moonText) {
        const QString moon = moonText(sky.boundaryInstants.front());
        if (!moon.isEmpty()) {
            day.moon = QStringLiteral("Lune au lever : ") + moon;
        }
    }
    // A null date differs from every valid one, so the first hour on another day is always named;
    // later hours on that same day are not named again.
    QDate lastOther;
    // Hours count through day and night while the boundaries start anew on each side: hour 15 is a
    // night hour with k = 3. The ruler and the boundary date take the full count, not k.
    for (int hour = 0; hour < 2 * hoursPerSide; ++hour) {
        PrintedHour& printed = day.hours[static_cast<std::size_t>(hour)];
        const bool night = hour >= hoursPerSide;
        const auto k = static_cast<std::size_t>(hour % hoursPerSide);
        printed.start =
            clockText(night ? sky.table.nightBoundaries[k] : sky.table.dayBoundaries[k]);
        printed.ruler = hourRuler(weekday, hour);
        printed.calendarDay = sky.boundaryDates[static_cast<std::size_t>(hour)];
        printed.otherDay = printed.calendarDay != date;
        if (printed.otherDay && printed.calendarDay != lastOther) {
            lastOther = printed.calendarDay;
            if (!day.afterMidnight.isEmpty()) {
                day.afterMidnight += QStringLiteral(", puis ");
            }
            day.afterMidnight += calendarDayText(printed.calendarDay);
        }
    }
    // The prefix waits until the loop is over, because an empty text is what tells that no hour
    // left the date.
    if (!day.afterMidnight.isEmpty()) {
        day.afterMidnight =
            QStringLiteral("apr\u00e8s minuit (cases gris\u00e9es) : ") + day.afterMidnight;
    }
    return day;
}

} // namespace

// A place name that folds to nothing drops out with its hyphen: "orvaline-semaine-2027-01-01.pdf".
QString printedFileName(const QString& placeName, QDate first, PrintSpan span) {
    QString name = QStringLiteral("orvaline-");
    const QString place = fileNameWords(placeName);
    if (!place.isEmpty()) {
        name += place + QLatin1Char('-');
    }
    return name + (span == PrintSpan::Week ? QStringLiteral("semaine-") : QStringLiteral("mois-")) +
           first.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}

// addMonths falls back to the month's last day when the same day is lacking: from 31 January 2027
// it gives 28 February, hence 28 days.
int printedDayCount(QDate first, PrintSpan span) {
    return span == PrintSpan::Week ? daysPerPage
                                   : static_cast<int>(first.daysTo(first.addMonths(1)));
}

// Rounds up: 28 days take 4 pages, 31 take (31 + 6) / 7 = 5. A period without days still counts as
// one page.
int printedPageCount(const PrintedPeriod& period) {
    return std::max<int>(1, static_cast<int>((period.days.size() + daysPerPage - 1) / daysPerPage));
}

PrintedPeriod printedPeriod(const ComputedPlace& place, QDate first, PrintSpan span,
                            const std::function<QString(double)>& moonText) {
    PrintedPeriod period;
    const int count = printedDayCount(first, span);
    for (int i = 0; i < count; ++i) {
        const QDate date = first.addDays(i);
        // Dates only grow, so the first one past the limit ends the loop; a first date already
        // past it leaves the list empty.
        if (date > lastSkyDate()) {
            break;
        }
        period.days.append(printedDay(place, date, moonText));
    }
    period.title = QStringLiteral("Heures plan\u00e9taires \u2014 ") + place.name;
    // The subtitle ends at the last day really held, which may come before the end of the span
    // asked; back() must not be called on an empty list, so the first date stands in.
    const QDate last = period.days.isEmpty() ? first : period.days.back().date;
    period.subtitle =
        QStringLiteral("du %1 au %2 \u00b7 %3 \u00b7 %4")
            .arg(calendarDayText(first), calendarDayText(last),
                 coordinatesText(place.where.latitudeDegrees, place.where.longitudeDegrees),
                 zoneIdText(place.zone));
    return period;
}

} // namespace orvaline
