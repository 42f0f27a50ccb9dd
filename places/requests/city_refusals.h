// The French texts of a refused press in the city window, and the pieces of text they share with
// its summary line and the hours a search finds: a quoted user text, a date, a weekday, a clock
// time, a point's coordinates.
#pragma once

#include "orvaline/weekday.h"

#include <QString>
#include <QStringList>

class QDate;
class QDateTime;

namespace orvaline {

struct HourBoundary;
struct SkyHourTable;

// A user's text as a message quotes it: between guillemets, on one line, and cut with "…"
// when long, so that a pasted page never makes a huge box.
QString quotedText(const QString& text);

QString noMatchingPlaceMessage(const QString& typedPlace);
QString missingPlaceMessage();
QString latitudeMessage();
QString longitudeMessage();
// "Le fuseau horaire « Europe/Pari » est inconnu. Vouliez-vous dire Europe/Paris ?", the
// question only when some ids are close, several joined by "ou".
QString unknownTimeZoneMessage(const QString& typedZone, const QStringList& closestIds);
QString dateRangeMessage();
// A text that is no date written day/month/year.
QString unreadableDateMessage(const QString& typedDate);
// Day and month read, but the calendar has no such day: "Le 31/04/2027 n'existe pas."
QString nonexistentDateMessage(const QString& typedDate);
// A date that the zone's calendar skipped: "Le 30/12/2011 n'existe pas dans le fuseau horaire
// Pacific/Apia."
QString skippedDateMessage(QDate date, const QString& zoneId);

// Why the sky gives no table for that day; an empty place name stands for the typed coordinates.
QString skyRefusalMessage(const SkyHourTable& sky, const QString& placeName, QDate date);

// "45,76° N, 4,84° E": a point that is no known place.
QString coordinatesText(double north, double east);
// "5 h 47": the local clock time of an instant, rounded as the main window's cells are.
QString clockText(const QDateTime& instant);
QString clockText(const HourBoundary& boundary);
// "21/06/2027"
QString dateText(QDate date);
// "vendredi": a weekday inside a line, in lower case as French writes it there.
QString weekdayText(Weekday weekday);
// "samedi 09/01/2027": a calendar day named in full.
QString calendarDayText(QDate date);
// "samedi 09/01": the calendar day of a time, beside the planetary day it belongs to.
QString shortCalendarDayText(QDate date);

} // namespace orvaline
