// The texts that only the city window shows: the line that sums up a calculation, and the caption
// of its table for the main window's title. Its refusals are the places layer's.
#pragma once

#include <QString>

class QDate;

namespace orvaline {

struct SkyHourTable;

// "Paris, lundi 21/06/2027": what a table from the sky shows, for the main window's title.
QString tableCaption(const SkyHourTable& sky, const QString& placeName, QDate date);
// "Paris, lundi 21/06/2027 : lever 5 h 47, coucher 21 h 58, lever suivant 5 h 47 (Europe/Paris)";
// a sunset on another date than the line's, or a next sunrise on another than the date after it,
// names its day as a found hour does: "coucher mardi 18/05 0 h 19", "lever suivant samedi 22/05
// 23 h 59".
QString summaryLine(const SkyHourTable& sky, const QString& placeName, QDate date,
                    const QString& zoneId);

} // namespace orvaline
