// What a printed week or month of planetary hours says, day by day, before anything is drawn:
// each day's date, sunrise and sunset, its 24 hours with their rulers (those after midnight with
// their calendar day), the Moon at sunrise, and a clock change on the day it happens.
#pragma once

#include "hours/computed_place.h"
#include "orvaline/planet.h"
#include "requests/hour_event_texts.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace orvaline {

enum class PrintSpan { Week, Month };

struct PrintedHour {
    QString start; // "8 h 44", on the place's clock as the table shows it
    Planet ruler = Planet::Saturne;
    QDate calendarDay;     // the date of its start on the place's clock
    bool otherDay = false; // on another calendar day than the planetary day's date
};

struct PrintedDay {
    QDate date;          // the planetary day, from its sunrise
    QString heading;     // "vendredi 01/01/2027 — jour de Vénus"
    QString sun;         // "lever 8 h 22 · coucher 17 h 06 · lever suivant 8 h 22"; a sunset
                         // not on the date, or a next sunrise not the date after, names its day
                         // ("coucher mardi 18/05 0 h 19")
    QString moon;        // "Lune au lever : …" ("Lune à minuit : …" on a day without sunrise)
    QString clockChange; // "passage à l'heure d'été (2 h 00 → 3 h 00)"; empty on most days
    QString noHours;     // why there are no hours that day (polar day or night); empty otherwise
    bool hasHours = false;
    std::array<PrintedHour, 24> hours{}; // 0..11 the day's, 12..23 the night's
    // "après minuit : samedi 02/01/2027": the calendar day the shaded hours are on; empty when
    // every hour is on the planetary day's date.
    QString afterMidnight;
};

struct PrintedPeriod {
    QString title; // "Heures planétaires — Lyon"
    QString
        subtitle; // "du vendredi 01/01/2027 au jeudi 07/01/2027 · 45,75° N, 4,85° E · Europe/Paris"
    QList<PrintedDay> days;
};

// The days a week (7) or a month (to the same day of the next month) hold from the first.
int printedDayCount(QDate first, PrintSpan span);

inline constexpr int daysPerPage = 7;
// Pages a period takes: a week on one, a month on at most five.
int printedPageCount(const PrintedPeriod& period);

// The name a save dialog offers: "orvaline-lyon-semaine-2027-01-01.pdf", in plain ASCII.
QString printedFileName(const QString& placeName, QDate first, PrintSpan span);

// moonText words the Moon at a sunrise, or at the date's start on a day without one (a POSIX
// instant); none when empty. Days past the last
// date the program computes are left out.
PrintedPeriod printedPeriod(const ComputedPlace& place, QDate first, PrintSpan span,
                            const std::function<QString(double)>& moonText = moonPhaseAndSignText);

} // namespace orvaline
