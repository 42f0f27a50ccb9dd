// The line that sums up a calculation in the city window.
#include "city_messages.h"

#include "orvaline/city_refusals.h"
#include "orvaline/sky_hour_table.h"

#include <QDate>

namespace orvaline {

QString summaryLine(const SkyHourTable& sky, const QString& placeName, QDate date,
                    const QString& zoneId) {
    return QStringLiteral("%1, %2 %3 : lever %4, coucher %5, lever suivant %6 (%7)")
        .arg(placeName, weekdayText(sky.weekday), dateText(date),
             clockText(sky.table.dayBoundaries.front()), clockText(sky.table.dayBoundaries.back()),
             clockText(sky.table.nightBoundaries.back()), zoneId);
}

} // namespace orvaline
