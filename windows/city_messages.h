// The French texts of the city window: its refusals and the line that sums up a calculation.
#pragma once

#include "orvaline/day_texts.h"

#include <QString>

class QDate;

namespace orvaline {

struct SkyHourTable;

// A user's text as a message quotes it: between guillemets, on one line, and cut with "…"
// when long, so that a pasted page never makes a huge box.
QString quotedText(const QString& text);

QString noMatchingPlaceMessage(const QString& typedPlace);
QString missingPlaceMessage();
QString latitudeMessage();
QString longitudeMessage();
QString unknownTimeZoneMessage(const QString& typedZone);
QString dateRangeMessage();
// A date that the zone's calendar skipped: "Le 30/12/2011 n'existe pas dans le fuseau horaire
// Pacific/Apia."
QString skippedDateMessage(QDate date, const QString& zoneId);

// Why the sky gives no table for that day; an empty place name stands for the typed coordinates.
QString skyRefusalMessage(const SkyHourTable& sky, const QString& placeName, QDate date);
// "Paris, lundi 21/06/2027 : lever 5 h 47, coucher 21 h 58, lever suivant 5 h 47 (Europe/Paris)"
QString summaryLine(const SkyHourTable& sky, const QString& placeName, QDate date,
                    const QString& zoneId);

// "45,76° N, 4,84° E": a point that is no known place, for the summary line.
QString coordinatesText(double north, double east);

} // namespace orvaline
