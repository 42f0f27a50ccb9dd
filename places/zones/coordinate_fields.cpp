// QTimeZone alone accepts any text that reads as a POSIX rule ("Foo" is a zone at UTC), so a
// zone is taken only when its id is one of the tz database's.
#include "zones/coordinate_fields.h"

#include "base/engine_text.h"
#include "orvaline/time_text.h"
#include "zones/time_zone_catalog.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

std::optional<double> readDegrees(const QString& text, double limit) {
    const std::optional<double> value = readTimeText(text.toStdU16String());
    if (!value || !std::isfinite(*value) || std::fabs(*value) > limit) {
        return std::nullopt;
    }
    return *value;
}

} // namespace

std::optional<double> readLatitude(const QString& text) {
    return readDegrees(text, 90);
}

std::optional<double> readLongitude(const QString& text) {
    return readDegrees(text, 180);
}

std::optional<QTimeZone> readTimeZone(const QString& text) {
    const QString id = TimeZoneCatalog::systemCanonicalId(text);
    if (id.isEmpty()) {
        return std::nullopt;
    }
    QTimeZone zone(id.toUtf8());
    if (!zone.isValid()) {
        return std::nullopt;
    }
    return zone;
}

QString degreesText(double degrees) {
    return toQString(formatClockNumber(degrees));
}

} // namespace orvaline
