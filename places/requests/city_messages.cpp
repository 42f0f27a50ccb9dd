// The line that sums up a calculation in the city window, and the caption of its table.
#include "requests/city_messages.h"

#include "hours/sky_hour_table.h"
#include "requests/city_refusals.h"
#include "requests/date_texts.h"
#include "requests/planet_hour_texts.h"

#include <QDate>

namespace orvaline {

QString tableCaption(const SkyHourTable& sky, const QString& placeName, QDate date) {
    return QStringLiteral("%1, %2 %3")
        .arg(placeName, weekdayText(sky.table.weekday), dateText(date));
}

// Read without a day, the sunset is on the line's date and the next sunrise on the date after it,
// as on almost every day; near the poles, where the sunset passes midnight or a second sunrise
// begins a day late in the evening, the time that leaves that reading names its calendar day.
QString summaryLine(const SkyHourTable& sky, const QString& placeName, QDate date,
                    const QString& zoneId) {
    const auto& dayDates = sky.boundaryDates;
    return QStringLiteral("%1 : lever %2, coucher %3, lever suivant %4 (%5)")
        .arg(tableCaption(sky, placeName, date),
             timeOnDay(sky.table.dayBoundaries.front(), dayDates.front(), date),
             timeOnDay(sky.table.dayBoundaries.back(), dayDates[hoursPerSide], date),
             timeOnDay(sky.table.nightBoundaries.back(), dayDates.back(), date.addDays(1)), zoneId);
}

} // namespace orvaline
