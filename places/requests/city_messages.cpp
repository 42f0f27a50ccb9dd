// The line that sums up a calculation in the city window, and the caption of its table.
#include "requests/city_messages.h"

#include "hours/sky_hour_table.h"
#include "requests/city_refusals.h"
#include "requests/date_texts.h"

#include <QDate>

namespace orvaline {

QString tableCaption(const SkyHourTable& sky, const QString& placeName, QDate date) {
    return QStringLiteral("%1, %2 %3")
        .arg(placeName, weekdayText(sky.table.weekday), dateText(date));
}

QString summaryLine(const SkyHourTable& sky, const QString& placeName, QDate date,
                    const QString& zoneId) {
    return QStringLiteral("%1 : lever %2, coucher %3, lever suivant %4 (%5)")
        .arg(tableCaption(sky, placeName, date), clockText(sky.table.dayBoundaries.front()),
             clockText(sky.table.dayBoundaries.back()), clockText(sky.table.nightBoundaries.back()),
             zoneId);
}

} // namespace orvaline
