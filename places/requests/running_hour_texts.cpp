// The running hour as the summary line and the title tell it, in the words of a found hour: the
// planet with its article, the hour's place within its day or night.
#include "requests/running_hour_texts.h"

#include "hours/running_hour.h"
#include "orvaline/rulers.h"
#include "requests/city_messages.h"
#include "requests/city_refusals.h"
#include "requests/date_texts.h"
#include "requests/hour_event_texts.h"
#include "requests/planet_hour_texts.h"
#include "requests/program_name.h"

namespace orvaline {

QString hourOfPlanet(Planet planet) {
    return QStringLiteral("heure ") + ofPlanet(planet);
}

QString timeLeftText(int minutesLeft) {
    if (minutesLeft < 60) {
        return QStringLiteral("encore %1 min").arg(minutesLeft);
    }
    return QStringLiteral("encore %1 h %2 min")
        .arg(minutesLeft / 60)
        .arg(minutesLeft % 60, 2, 10, QLatin1Char('0'));
}

QString runningHourTitle(const QString& placeName, Planet planet, int minutesLeft) {
    return QStringLiteral("%1 \u2014 %2 \u2014 %3, %4")
        .arg(programName(), placeName, hourOfPlanet(planet), timeLeftText(minutesLeft));
}

QString untilText(const RunningHour& running, QDate shownDay) {
    // The end as the table's next cell shows it, on the calendar date that cell is on.
    const auto& side = isNightHour(running.hour) ? running.sky.table.nightBoundaries
                                                 : running.sky.table.dayBoundaries;
    const HourBoundary& ends = side[static_cast<std::size_t>(hourOrdinal(running.hour))];
    const QDate endDate = running.sky.boundaryDates[static_cast<std::size_t>(running.hour) + 1];
    return QStringLiteral("jusqu'\u00e0 ") + timeOnDay(ends, endDate, shownDay);
}

// A title left unread for hours cannot lean on the present's date: the day named is the one the
// hour began on.
QString runningHourUntilTitle(const QString& placeName, const RunningHour& running) {
    const QDate began = running.sky.boundaryDates[static_cast<std::size_t>(running.hour)];
    return QStringLiteral("Orvaline \u2014 %1 \u2014 %2 %3")
        .arg(placeName, hourOfPlanet(running.planet), untilText(running, began));
}

QString runningHourSummary(const RunningHour& running, const QString& placeName,
                           const QString& zoneId) {
    if (running.sky.verdict != SunDayVerdict::Found) {
        return QStringLiteral("%1 : pas d'heures plan\u00e9taires aujourd'hui en ce lieu, %2 (%3)")
            .arg(tableCaption(running.sky, placeName, running.date),
                 noHourReason(running.sky.verdict), zoneId);
    }
    QString line = summaryLine(running.sky, placeName, running.date, zoneId);
    if (running.found) {
        const bool night = isNightHour(running.hour);
        line += QStringLiteral(" \u2014 maintenant : %1 (%2 %3), %4")
                    .arg(hourOfPlanet(running.planet), hourOrdinalText(hourOrdinal(running.hour)),
                         night ? QStringLiteral("de la nuit") : QStringLiteral("du jour"),
                         untilText(running, running.date));
    } else if (running.retryAt.isValid() &&
               running.retryAt.toMSecsSinceEpoch() == running.sky.sunrise.toMSecsSinceEpoch()) {
        line += QStringLiteral(" \u2014 maintenant : pas encore d'heure plan\u00e9taire, la "
                               "premi\u00e8re commence au lever");
    }
    return line;
}

} // namespace orvaline
