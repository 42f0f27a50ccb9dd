// QTimeZone alone accepts any text that reads as a POSIX rule ("Foo" is a zone at UTC), so a
// zone is taken only when its id is on a list of real ones.
#include "orvaline/coordinate_fields.h"

#include "orvaline/time_text.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

// Longer than any id in the tz database; a longer text is refused before Qt parses it.
constexpr qsizetype longestZoneId = 64;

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

std::optional<QTimeZone> readTimeZone(const QString& text, const QStringList& knownIds) {
    const QString id = text.trimmed();
    if (id.isEmpty() || id.size() > longestZoneId) {
        return std::nullopt;
    }
    const QByteArray utf8 = id.toUtf8();
    const bool known = std::binary_search(knownIds.cbegin(), knownIds.cend(), id) ||
                       QTimeZone::isTimeZoneIdAvailable(utf8);
    if (!known) {
        return std::nullopt;
    }
    QTimeZone zone(utf8);
    if (!zone.isValid()) {
        return std::nullopt;
    }
    return zone;
}

QString degreesText(double degrees) {
    const std::u16string text = formatClockNumber(degrees);
    return QString::fromStdU16String(text);
}

} // namespace orvaline
