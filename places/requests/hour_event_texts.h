// The words an alert, a calendar event and a printed page share for one found hour: the planet's
// hour with its article, the hour's place within its day or night, its span on the clock.
#pragma once

#include "orvaline/moon.h"
#include "orvaline/planet.h"

#include <QString>

namespace orvaline {

struct FoundHour;

// "Heure de Vénus", "Heure du Soleil", "Heure de la Lune".
QString planetHourHeading(Planet planet);

// "Heure de Vénus à Lyon".
QString planetHourAtPlace(Planet planet, const QString& placeName);

// "de Vénus", "du Soleil", "de la Lune": the planet after "jour" or "heure".
QString ofPlanet(Planet planet);

// "1re heure du jour", "10e heure de la nuit".
QString hourInSideText(const FoundHour& hour);

// "de 8 h 44 à 9 h 26" on the place's clock; a time on another calendar day than the one before
// it names that day: "le samedi 09/01 de 4 h 34 à 5 h 49", "de 23 h 40 au samedi 09/01 à 0 h 55".
QString hourSpanText(const FoundHour& hour);

// "Lune croissante en Taureau", as a found hour's entry ends, with " · vide de course" when it
// is: the Moon of that state, or at the instant (POSIX seconds).
QString moonText(const MoonState& moon);
QString moonAtText(double instant);

// "croissante, éclairée à 42 %, en Taureau": the Moon's phase and sign at the instant.
QString moonPhaseAndSignText(double instant);

// A desktop alert's summary: "Heure de Vénus à Lyon" at the hour's start, "Heure de Vénus à Lyon
// dans 5 min" before it, and " (alerte en retard)" after either when the machine slept through
// its moment.
QString alertSummary(Planet planet, const QString& placeName, int minutesBefore, bool late);

// "1re heure du jour, vendredi 01/01/2027, de 8 h 44 à 9 h 26": the planetary day's date.
QString alertBody(const FoundHour& hour);

// The line beside "M'avertir": an alert lives while the program runs, and nothing is kept.
QString alertsLifeText();
// When no desktop notification service answers.
QString noNotificationServiceText();
// After "Exporter vers l'agenda…": "12 heures exportées dans orvaline-venus-lyon.ics."
QString exportDoneText(qsizetype hours, const QString& fileName);

} // namespace orvaline
