// The French texts of the city window: its refusals and the line that sums up a calculation.
#pragma once

#include <QString>

class QDate;
class QDateTime;

namespace orvaline {

// A user's text as a message quotes it: between guillemets, on one line, and cut with "…"
// when long, so that a pasted page never makes a huge box.
QString quotedText(const QString& text);

QString noMatchingPlaceMessage(const QString& typedPlace);
QString missingPlaceMessage();
QString latitudeMessage();
QString longitudeMessage();
QString unknownTimeZoneMessage(const QString& typedZone);
QString dateRangeMessage();

// "5 h 47": the local clock time of an instant, to the nearest minute (30 s rounds up).
QString clockText(const QDateTime& instant);
// "21/06/2027"
QString dateText(QDate date);

} // namespace orvaline
