// The French texts of a refused press in the city window, and a user's text as they quote it.
#pragma once

#include "orvaline/sun_events.h"

#include <QString>
#include <QStringList>

class QDate;

namespace orvaline {

struct SkyHourTable;

// A user's text as a message quotes it: between guillemets, on one line, and cut with "…"
// when long, so that a pasted page never makes a huge box.
QString quotedText(const QString& text);

// "Aucune ville ne correspond à « Montpelier ». Vouliez-vous dire Montpellier ?", the question
// only when some names are close, several joined by "ou"; then how to give a place the list
// does not hold.
QString noMatchingPlaceMessage(const QString& typedPlace, const QStringList& closestNames = {});
// A town typed while the list of places was refused (its refusal(), as `listRefusal`): the
// search did not run, so no "Aucune ville ne correspond" is said; the list's refusal is, then
// how to give the place without it.
QString refusedPlaceListMessage(const QString& typedPlace, const QString& listRefusal);
// What the city window says once, above "Ville", of a refused list: its refusal and that only
// coordinates are read. Empty for a list accepted.
QString refusedPlaceListNotice(const QString& listRefusal);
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
// Why a day of that verdict has no planetary hours, as a line goes on after a comma: "le soleil
// ne se couche pas"; empty when Found.
QString noHourReason(SunDayVerdict verdict);

} // namespace orvaline
