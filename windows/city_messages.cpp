// The line that sums up a calculation in the city window, and its table's caption.
#include "city_messages.h"

#include "orvaline/city_refusals.h"
#include "orvaline/sky_hour_table.h"

#include <QDate>

namespace orvaline {

namespace {

// The name comes as a view, which need not end in a null, so its length is passed along with the
// pointer.
QString lowerCaseWeekday(Weekday weekday) {
    const std::u16string_view name = weekdayName(weekday);
    return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

} // namespace

// All three texts go into one arg call, which replaces the markers in a single pass: a place name
// that holds "%2" stays as it is.
QString tableCaption(const SkyHourTable& sky, const QString& placeName, QDate date) {
    return QStringLiteral("%1, %2 %3")
        .arg(placeName, lowerCaseWeekday(sky.weekday), dateText(date));
}

QString summaryLine(const SkyHourTable& sky, const QString& placeName, QDate date,
                    const QString& zoneId) {
    // The first day boundary is sunrise, the last day boundary sunset, and the last night boundary
    // the next sunrise.
    return QStringLiteral("%1 : lever %2, coucher %3, lever suivant %4 (%5)")
        .arg(tableCaption(sky, placeName, date), clockText(sky.table.dayBoundaries.front()),
             clockText(sky.table.dayBoundaries.back()), clockText(sky.table.nightBoundaries.back()),
             zoneId);
}

} // namespace orvaline
