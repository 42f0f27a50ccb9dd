// How the hours a search found are written: one line for each, and the line that says how the
// search went.
#pragma once

#include <QString>

namespace orvaline {

struct FoundHour;
struct PlanetHourSearch;

// The French ordinal of an hour of the day or of the night: "1re", "2e" … "12e".
QString hourOrdinalText(int ordinal);

// "vendredi 01/01/2027 · jour · 1re heure · 8 h 44 – 9 h 26"
QString foundHourText(const FoundHour& hour);

// "4 heures trouvées, 2 jours sans table (jour ou nuit polaire) passés. Recherche arrêtée au
// 31/12/2100.": the days part only when there were such days, the last sentence only when the
// search stopped there.
QString searchOutcomeText(const PlanetHourSearch& search);

} // namespace orvaline
