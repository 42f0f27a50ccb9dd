// French ordinals and agreements: "1re heure", "2e heure"; "1 heure trouvée", "2 heures
// trouvées"; nothing at all is "Aucune heure trouvée".
#include "requests/planet_hour_texts.h"

#include "hours/planet_hour_search.h"
#include "hours/sky_hour_table.h"
#include "requests/city_refusals.h"
#include "requests/date_texts.h"
#include "requests/moon_texts.h"

namespace orvaline {

namespace {

QString hoursFoundText(qsizetype count) {
    if (count == 0) {
        return QStringLiteral("Aucune heure trouv\u00e9e");
    }
    return count == 1 ? QStringLiteral("1 heure trouv\u00e9e")
                      : QStringLiteral("%1 heures trouv\u00e9es").arg(count);
}

QString daysPassedText(int count) {
    return count == 1 ? QStringLiteral("1 jour sans table (jour ou nuit polaire) pass\u00e9")
                      : QStringLiteral("%1 jours sans table (jour ou nuit polaire) pass\u00e9s")
                            .arg(count);
}

} // namespace

QString timeOnDay(const HourBoundary& time, QDate date, QDate shownDay) {
    if (!date.isValid() || date == shownDay) {
        return clockText(time);
    }
    return shortCalendarDayText(date) + QLatin1Char(' ') + clockText(time);
}

QString cellDayText(const SkyHourTable& sky, int boundary) {
    if (boundary < 0 || boundary >= static_cast<int>(sky.boundaryDates.size())) {
        return {};
    }
    const QDate date = sky.boundaryDates[static_cast<std::size_t>(boundary)];
    return date.isValid() && date != sky.date ? calendarDayText(date) : QString();
}

QString hourOrdinalText(int ordinal) {
    return ordinal == 1 ? QStringLiteral("1re") : QStringLiteral("%1e").arg(ordinal);
}

// The planetary day comes first, as it is what an hour is chosen by; a time on another calendar
// day names that day, lest an alarm be set a day early.
QString foundHourText(const FoundHour& hour) {
    return QStringLiteral("%1 %2 \u00b7 %3 \u00b7 %4 heure \u00b7 %5 \u2013 %6")
        .arg(weekdayText(hour.weekday), dateText(hour.day),
             hour.night ? QStringLiteral("nuit") : QStringLiteral("jour"),
             hourOrdinalText(hour.ordinal), timeOnDay(hour.start, hour.startDate, hour.day),
             timeOnDay(hour.end, hour.endDate, hour.startDate));
}

QString foundHourEntryText(const FoundHour& hour) {
    return foundHourEntryText(hour, hour.moon);
}

QString foundHourEntryText(const FoundHour& hour, const HourMoon& moon) {
    return foundHourText(hour) + QStringLiteral(" \u00b7 ") +
           foundHourMoonText(moon.waxing, moon.sign, moon.voidOfCourse);
}

QString searchOutcomeText(const PlanetHourSearch& search) {
    QString text = hoursFoundText(search.hours.size());
    if (search.daysWithoutTable > 0) {
        text += QStringLiteral(", ") + daysPassedText(search.daysWithoutTable);
    }
    text += QLatin1Char('.');
    if (search.stoppedAtLastDate) {
        text += QStringLiteral(" Recherche arr\u00eat\u00e9e au %1.").arg(dateText(lastSkyDate()));
    }
    return text;
}

} // namespace orvaline
