// What the acting benchmarks measure, shared by the timed benchmark and the instruction counter:
// a month of Paris as the PDF "Enregistrer en PDF…" writes, and the calendar file of a year's
// hours of Vénus there, the search itself done beforehand.
#pragma once

#include "city/hour_pages.h"
#include "exports/calendar_file.h"
#include "hours/planet_hour_search.h"

namespace actingbench {

inline const orvaline::ComputedPlace paris{
    QStringLiteral("Paris"), {48.8534, 2.3488}, QTimeZone(QByteArrayLiteral("Europe/Paris"))};

// January 2027: 31 days, five pages.
inline QByteArray monthPdf() {
    return orvaline::pdfDocument(
        orvaline::printedPeriod(paris, QDate(2027, 1, 1), orvaline::PrintSpan::Month));
}

inline orvaline::CalendarExport yearOfVenus() {
    orvaline::PlanetHourRequest request;
    request.where = paris.where;
    request.zone = paris.zone;
    request.firstDay = QDate(2027, 1, 1);
    request.planet = orvaline::Planet::Venus;
    request.span = orvaline::SearchSpan::OneYear;
    orvaline::CalendarExport file;
    file.place = paris;
    file.planet = orvaline::Planet::Venus;
    file.hours = orvaline::searchPlanetHours(request).hours;
    file.alarmMinutesBefore = 5;
    file.stamp = QDateTime(QDate(2027, 1, 1), QTime(0, 0), QTimeZone::utc());
    return file;
}

} // namespace actingbench
