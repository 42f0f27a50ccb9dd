// How the program writes a date, a weekday and a clock time in its lines: the summary of a
// calculation, its refusals and the hours a search finds all write them alike.
#pragma once

#include "orvaline/weekday.h"

#include <QString>

class QDate;
class QDateTime;

namespace orvaline {

struct HourBoundary;

// "21/06/2027"
QString dateText(QDate date);
// "vendredi": inside a line, where French writes the weekday in lower case.
QString weekdayText(Weekday weekday);
// "5 h 47": a boundary of the table as its cells show it, the minutes on two digits.
QString clockText(const HourBoundary& boundary);
// The local clock time of an instant, rounded as the main window's cells are.
QString clockText(const QDateTime& instant);

} // namespace orvaline
