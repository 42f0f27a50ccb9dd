// How the hours a search found are written: one line for each, and the line that says how the
// search went.
#pragma once

#include <QDate>
#include <QString>

namespace orvaline {

struct FoundHour;
struct HourMoon;
struct HourBoundary;
struct SkyHourTable;
struct PlanetHourSearch;

// The French ordinal of an hour of the day or of the night: "1re", "2e" … "12e".
QString hourOrdinalText(int ordinal);

// "5 h 49", or "samedi 09/01 5 h 49" when the time is on another calendar date than the one the
// text around it already names.
QString timeOnDay(const HourBoundary& time, QDate date, QDate shownDay);

// What a screen reader hears of a table's cell beside its time (boundary 0..24, as in the sky's
// boundaryInstants): its calendar day, "samedi 09/01/2027", when it is not the planetary day's;
// else nothing.
QString cellDayText(const SkyHourTable& sky, int boundary);

// "vendredi 01/01/2027 · jour · 1re heure · 8 h 44 – 9 h 26"; the start names its calendar day
// when it is not the planetary day's, the end when it is not the start's: "vendredi 08/01/2027 ·
// nuit · 10e heure · samedi 09/01 4 h 34 – 5 h 49".
QString foundHourText(const FoundHour& hour);

// An entry of the list: the hour, then the Moon at its start, "… · Lune croissante en Taureau",
// with " · vide de course" when it is.
QString foundHourEntryText(const FoundHour& hour);
// The same with the Moon given apart, for an hour found without its Moon.
QString foundHourEntryText(const FoundHour& hour, const HourMoon& moon);

// "4 heures trouvées, 2 jours sans table (jour ou nuit polaire) passés. Recherche arrêtée au
// 31/12/2100.": the days part only when there were such days, the last sentence only when the
// search stopped there.
QString searchOutcomeText(const PlanetHourSearch& search);

} // namespace orvaline
