// Dates and times come from the same rounding as the table's cells (localClockBoundary) and the
// same date format as every other line, so that a Moon time and an hour's start read alike.
#include "requests/moon_texts.h"

#include "base/engine_text.h"
#include "hours/sky_hour_table.h"
#include "orvaline/planet.h"
#include "requests/date_texts.h"
#include "requests/planet_hour_texts.h"
#include "zones/local_clock.h"

#include <QDate>

namespace orvaline {

namespace {

// "à Vénus", "au Soleil": the planet an aspect is made to.
QString toPlanet(Planet planet) {
    const QString name = toQString(planetName(planet));
    // Only "le" merges with the preposition, giving "au Soleil"; otherwise the name follows "à"
    // without an article.
    return planetArticle(planet) == u"le" ? QStringLiteral("au ") + name
                                          : QStringLiteral("\u00e0 ") + name;
}

} // namespace

QString moonMomentText(double instant, const QTimeZone& zone) {
    const std::optional<QDate> date = localClockDate(instant, zone);
    const std::optional<HourBoundary> time = localClockBoundary(instant, zone);
    // Date and time are converted separately, and if either has no value the whole moment is
    // empty, never a date without its time.
    if (!date || !time) {
        return {};
    }
    return QStringLiteral("%1 %2 \u00e0 %3")
        .arg(weekdayText(weekdayOf(*date)), dateText(*date), clockText(*time));
}

QString waxingText(bool waxing) {
    return waxing ? QStringLiteral("croissante") : QStringLiteral("d\u00e9croissante");
}

QString signText(ZodiacSign sign) {
    return toQString(signName(sign));
}

QString moonPhaseText(const MoonState& moon, const QTimeZone& zone) {
    // The percentage is a number and needs its own arg call, so the markers are filled in steps;
    // the last call takes %3 and %4 together. The lone percent sign before the dash is not a
    // marker and stays.
    return QStringLiteral("%1, \u00e9clair\u00e9e \u00e0 %2 % \u2014 %3 le %4")
        .arg(waxingText(moon.waxing))
        .arg(moon.illuminatedPercent)
        .arg(toQString(phaseName(moon.nextPhase)), moonMomentText(moon.nextPhaseAt, zone));
}

QString moonSignText(const MoonState& moon, const QTimeZone& zone) {
    return QStringLiteral("%1, jusqu'au %2 (puis %3)")
        .arg(signText(moon.sign), moonMomentText(moon.signEnd, zone),
             signText(signAfter(moon.sign)));
}

QString moonMansionText(const MoonState& moon, const QTimeZone& zone) {
    // The mansion's number borrows the hours' ordinal, whose feminine "1re" suits "demeure" as it
    // does "heure".
    return QStringLiteral("%1 demeure, jusqu'au %2")
        .arg(hourOrdinalText(moon.mansion), moonMomentText(moon.mansionEnd, zone));
}

QString moonVoidText(const MoonState& moon, const QTimeZone& zone) {
    const VoidOfCourse& now = moon.voidInSign;
    // This test must come first: voidInSign describes the void of the present sign even before it
    // begins, so without it a void still to come would read as "oui". The dates shown here come
    // from nextVoid instead.
    if (moon.instant < now.start) {
        return QStringLiteral("non \u2014 prochaine fois du %1 au %2")
            .arg(moonMomentText(moon.nextVoid.start, zone),
                 moonMomentText(moon.nextVoid.end, zone));
    }
    if (!now.lastAspect) {
        // No aspect in this sign: the void began with the sign itself.
        return QStringLiteral("oui, depuis son entr\u00e9e en %1 le %2, sans aspect dans ce signe, "
                              "jusqu'au %3")
            .arg(signText(moon.sign), moonMomentText(now.start, zone),
                 moonMomentText(now.end, zone));
    }
    // The return above has dealt with a missing last aspect, so it can be dereferenced here. The
    // void starts at that aspect, which is why its name and planet stand in brackets after the
    // start.
    return QStringLiteral("oui, depuis le %1 (%2 %3), jusqu'au %4")
        .arg(moonMomentText(now.start, zone), toQString(aspectName(now.lastAspect->aspect)),
             toPlanet(now.lastAspect->planet), moonMomentText(now.end, zone));
}

QString moonInstantText(MoonInstantKind kind, double instant, const QTimeZone& zone) {
    QString moment = moonMomentText(instant, zone);
    switch (kind) {
    // This case leaves the moment computed above unused and takes the date alone, with an empty
    // text when the zone conversion gives none.
    case MoonInstantKind::Now: {
        // The present's minute is not named: the section would have to change every minute.
        const std::optional<QDate> date = localClockDate(instant, zone);
        return date ? QStringLiteral("Maintenant, %1 %2")
                          .arg(weekdayText(weekdayOf(*date)), dateText(*date))
                    : QString();
    }
    case MoonInstantKind::ChosenHour:
        return QStringLiteral("Au d\u00e9but de l'heure choisie, ") + moment;
    case MoonInstantKind::Sunrise:
        return QStringLiteral("Au lever du soleil, ") + moment;
    case MoonInstantKind::LocalMidnight:
        return QStringLiteral("\u00c0 minuit (pas de lever ce jour-l\u00e0), ") + moment;
    }
    // Each kind returns inside the switch, so only a value outside the enum gets here, and it
    // yields the bare moment. A new kind needs its own case, or its line would lack an
    // introduction.
    return moment;
}

// Taking three plain values rather than a MoonState lets moonText and foundHourEntryText share
// this wording, the latter from an HourMoon whose void flag is already settled.
QString foundHourMoonText(bool waxing, ZodiacSign sign, bool voidOfCourse) {
    QString text = QStringLiteral("Lune %1 en %2").arg(waxingText(waxing), signText(sign));
    if (voidOfCourse) {
        text += QStringLiteral(" \u00b7 vide de course");
    }
    return text;
}

} // namespace orvaline
