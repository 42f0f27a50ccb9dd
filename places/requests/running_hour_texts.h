// The French texts that tell of the running planetary hour: what the city window's summary line
// adds, and the main window's title while the hour is shown (counting down, or while the window is
// minimised, in words that stay true without ticks).
#pragma once

#include "orvaline/planet.h"

#include <QDate>
#include <QString>

namespace orvaline {

struct RunningHour;

// "heure de Jupiter", "heure du Soleil", "heure de la Lune".
QString hourOfPlanet(Planet planet);

// What is left of the hour, rounded up to the minute: "encore 23 min", "encore 1 h 05 min".
QString timeLeftText(int minutesLeft);

// "Orvaline — Pau — heure de Vénus, encore 23 min".
QString runningHourTitle(const QString& placeName, Planet planet, int minutesLeft);

// "jusqu'à 3 h 10": the running hour's end, as the table's next cell shows it; "jusqu'à samedi
// 09/01 0 h 55" when that cell is on another calendar date than shownDay. Found hours only.
QString untilText(const RunningHour& running, QDate shownDay);

// "Orvaline — Paris — heure de Vénus jusqu'à 14 h 37": true until the hour ends, however long no
// one looks, so the end names its calendar day whenever the hour began on another one ("jusqu'à
// samedi 09/01 0 h 55"). Found hours only.
QString runningHourUntilTitle(const QString& placeName, const RunningHour& running);

// The summary line of the planetary day that the running hour belongs to, followed, while an
// hour of it runs, by " — maintenant : heure de Jupiter (8e de la nuit), jusqu'à 3 h 10" (the
// end's calendar day named when it is not the planetary day's); or, on a day without a table,
// why there are no planetary hours there.
QString runningHourSummary(const RunningHour& running, const QString& placeName,
                           const QString& zoneId);

} // namespace orvaline
