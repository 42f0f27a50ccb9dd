// French puts the article before the two lights and not before the planets: "du Soleil", "de la
// Lune", but "de Vénus".
#include "requests/hour_event_texts.h"

#include "base/engine_text.h"
#include "hours/planet_hour_search.h"
#include "requests/city_refusals.h"
#include "requests/date_texts.h"
#include "requests/moon_texts.h"
#include "requests/planet_hour_texts.h"

namespace orvaline {

// The article picks the prefix: "le" contracts to "du ", an empty one leaves a bare "de ", and
// whatever else stays whole, so "la" gives "de la ". Each prefix ends in its own space because the
// name is appended straight after it.
QString ofPlanet(Planet planet) {
    const std::u16string_view article = planetArticle(planet);
    // "de" and "le" make "du".
    const QString of = article == u"le"  ? QStringLiteral("du ")
                       : article.empty() ? QStringLiteral("de ")
                                         : QStringLiteral("de ") + toQString(article) + u' ';
    return of + toQString(planetName(planet));
}

QString planetHourHeading(Planet planet) {
    return QStringLiteral("Heure ") + ofPlanet(planet);
}

QString planetHourAtPlace(Planet planet, const QString& placeName) {
    // Both texts go in through one arg call, which fills the markers in a single pass, so a place
    // name that itself holds "%1" or "%2" is kept as written.
    return QStringLiteral("%1 \u00e0 %2").arg(planetHourHeading(planet), placeName);
}

QString hourInSideText(const FoundHour& hour) {
    return QStringLiteral("%1 heure %2")
        .arg(hourOrdinalText(hour.ordinal),
             hour.night ? QStringLiteral("de la nuit") : QStringLiteral("du jour"));
}

// A sentence names a day before its time with "le", "du" or "au" ("le samedi 09/01 de 4 h 34"),
// where a list entry's short form puts it bare before the time.
QString hourSpanText(const FoundHour& hour) {
    // An invalid date counts as no change of day, so the span then shows bare times.
    const bool startsOnAnotherDay = hour.startDate.isValid() && hour.startDate != hour.day;
    // The end is measured against the start's date, not the planetary day: for day 08/01 with both
    // times on 09/01, the start names 09/01 and the end does not repeat it.
    const bool endsOnAnotherDay =
        hour.endDate.isValid() && hour.startDate.isValid() && hour.endDate != hour.startDate;
    const QString start = clockText(hour.start);
    const QString end = clockText(hour.end);
    if (endsOnAnotherDay) {
        const QString endText =
            QStringLiteral("au %1 \u00e0 %2").arg(shortCalendarDayText(hour.endDate), end);
        return startsOnAnotherDay ? QStringLiteral("du %1 \u00e0 %2 %3")
                                        .arg(shortCalendarDayText(hour.startDate), start, endText)
                                  : QStringLiteral("de %1 %2").arg(start, endText);
    }
    const QString span = QStringLiteral("de %1 \u00e0 %2").arg(start, end);
    return startsOnAnotherDay
               ? QStringLiteral("le %1 %2").arg(shortCalendarDayText(hour.startDate), span)
               : span;
}

QString alertSummary(Planet planet, const QString& placeName, int minutesBefore, bool late) {
    QString text = planetHourAtPlace(planet, placeName);
    if (minutesBefore > 0) {
        text += QStringLiteral(" dans %1 min").arg(minutesBefore);
    }
    if (late) {
        text += QStringLiteral(" (alerte en retard)");
    }
    return text;
}

QString alertBody(const FoundHour& hour) {
    return QStringLiteral("%1, %2 %3, %4")
        .arg(hourInSideText(hour), weekdayText(hour.weekday), dateText(hour.day),
             hourSpanText(hour));
}

QString moonText(const MoonState& moon) {
    // An instant equal to the void's start is already void; moonVoidText draws the line at the
    // same point, so the two texts agree.
    return foundHourMoonText(moon.waxing, moon.sign, moon.instant >= moon.voidInSign.start);
}

QString moonAtText(double instant) {
    return moonText(moonAt(instant));
}

QString moonPhaseAndSignText(double instant) {
    const MoonState moon = moonAt(instant);
    // The percent sign before the comma has no digit after it, so arg leaves it in the text.
    return QStringLiteral("%1, \u00e9clair\u00e9e \u00e0 %2 %, en %3")
        .arg(waxingText(moon.waxing))
        .arg(moon.illuminatedPercent)
        .arg(signText(moon.sign));
}

QString alertsLifeText() {
    return QStringLiteral("Une alerte ne vit que tant qu'Orvaline est ouvert.");
}

QString noNotificationServiceText() {
    return QStringLiteral("Aucun service de notification du bureau ne r\u00e9pond : les alertes "
                          "s'afficheront dans une fen\u00eatre d'Orvaline.");
}

QString exportDoneText(qsizetype hours, const QString& fileName) {
    // The count is filled first, which leaves %2 as the lowest marker in the plural; the shared
    // arg below therefore puts the file name in the right place in both forms. Zero takes the
    // plural.
    return (hours == 1 ? QStringLiteral("1 heure export\u00e9e dans %1.")
                       : QStringLiteral("%1 heures export\u00e9es dans %2.").arg(hours))
        .arg(fileName);
}

} // namespace orvaline
