// The planet's name takes the article French gives it: the Sun and the Moon are "le Soleil" and
// "la Lune", the other five are names without one.
#include "requests/running_hour_texts.h"

#include "hours/running_hour.h"
#include "orvaline/rulers.h"
#include "requests/city_messages.h"
#include "requests/city_refusals.h"
#include "requests/planet_hour_texts.h"

namespace orvaline {

namespace {

QString noHourReason(const RunningHour& running) {
    switch (running.sky.verdict) {
    case SunDayVerdict::SunStaysUp:
    case SunDayVerdict::NoSunset:
        return QStringLiteral("le soleil ne se couche pas");
    case SunDayVerdict::SunStaysDown:
        return QStringLiteral("le soleil ne se l\u00e8ve pas");
    case SunDayVerdict::NoNextSunrise:
        return QStringLiteral("le soleil ne se l\u00e8ve plus apr\u00e8s son coucher");
    case SunDayVerdict::Found:
        break;
    }
    return {};
}

} // namespace

QString hourOfPlanet(const QString& planet) {
    if (planet == QLatin1String("Soleil")) {
        return QStringLiteral("heure du Soleil");
    }
    if (planet == QLatin1String("Lune")) {
        return QStringLiteral("heure de la Lune");
    }
    return QStringLiteral("heure de ") + planet;
}

QString timeLeftText(int minutesLeft) {
    if (minutesLeft < 60) {
        return QStringLiteral("encore %1 min").arg(minutesLeft);
    }
    return QStringLiteral("encore %1 h %2 min")
        .arg(minutesLeft / 60)
        .arg(minutesLeft % 60, 2, 10, QLatin1Char('0'));
}

QString runningHourTitle(const QString& placeName, const QString& planet, int minutesLeft) {
    return QStringLiteral("Orvaline \u2014 %1 \u2014 %2, %3")
        .arg(placeName, hourOfPlanet(planet), timeLeftText(minutesLeft));
}

// The end as the table's next cell shows it, on the calendar date that cell is on.
QString hourEndText(const RunningHour& running, QDate shownDay) {
    const std::size_t next = static_cast<std::size_t>(running.hour) + 1;
    const auto& side =
        next <= hoursPerSide ? running.sky.table.dayBoundaries : running.sky.table.nightBoundaries;
    const HourBoundary& ends = side[next <= hoursPerSide ? next : next - hoursPerSide];
    return QStringLiteral("jusqu'\u00e0 ") +
           timeOnDay(ends, running.sky.boundaryDates[next], shownDay);
}

QString runningHourSummary(const RunningHour& running, const QString& placeName,
                           const QString& zoneId) {
    if (running.sky.verdict != SunDayVerdict::Found) {
        return QStringLiteral("%1 : pas d'heures plan\u00e9taires aujourd'hui en ce lieu, %2 (%3)")
            .arg(tableCaption(running.sky, placeName, running.date), noHourReason(running), zoneId);
    }
    QString line = summaryLine(running.sky, placeName, running.date, zoneId);
    if (running.found) {
        const bool night = running.hour >= hoursPerSide;
        line +=
            QStringLiteral(" \u2014 maintenant : %1 (%2 %3), %4")
                .arg(hourOfPlanet(running.planet), hourOrdinalText(running.hour % hoursPerSide + 1),
                     night ? QStringLiteral("de la nuit") : QStringLiteral("du jour"),
                     hourEndText(running, running.date));
    } else if (running.retryAt.isValid() &&
               running.retryAt.toMSecsSinceEpoch() == running.sky.sunrise.toMSecsSinceEpoch()) {
        line += QStringLiteral(" \u2014 maintenant : pas encore d'heure plan\u00e9taire, la "
                               "premi\u00e8re commence au lever");
    }
    return line;
}

} // namespace orvaline
