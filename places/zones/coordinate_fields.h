// How the city request reads its latitude, longitude and time-zone fields: with the engine's one
// number reader, then checked against the range of the Earth and the system's time zones.
#pragma once

#include <QStringList>
#include <QTimeZone>
#include <optional>

class QString;

namespace orvaline {

// Decimal degrees, comma or full stop, sign allowed; north positive, -90 to 90.
std::optional<double> readLatitude(const QString& text);
// Decimal degrees, east positive, -180 to 180.
std::optional<double> readLongitude(const QString& text);
// An id of the tz database, links and old names included, in any case, blanks around it ignored;
// the zone is that of its canonical id (see TimeZoneCatalog). No zone for any other text, a rule
// such as "CET-1" included.
std::optional<QTimeZone> readTimeZone(const QString& text);

// A coordinate as the fields show it: a comma before any fraction, no exponent.
QString degreesText(double degrees);

} // namespace orvaline
