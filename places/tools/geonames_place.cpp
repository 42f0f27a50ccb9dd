// Reads a row of either GeoNames list, and merges the two lists where they hold the same place.
#include "tools/geonames_place.h"

#include <QHash>
#include <cmath>

namespace orvaline {

namespace {

// Where each field sits in a row, so that readRow serves both layouts; count is the least number
// of fields a row must have, one more than the highest position.
struct Columns {
    int id, name, ascii, others, latitude, longitude, feature, country, admin1, admin2, admin4,
        population, zone, modified, count;
};
constexpr Columns cities15000{0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 17, 18, 19};
constexpr Columns extract{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Fills the place first and checks it after, so that a refused row still carries its name for the
// message; only a row that is too short comes back with an empty place.
GeoNamesRow readRow(const QList<QByteArray>& f, const Columns& c) {
    GeoNamesRow row;
    if (f.size() < c.count) {
        row.error = QStringLiteral("%1 fields, %2 expected").arg(f.size()).arg(c.count);
        return row;
    }
    GeoNamesPlace& p = row.place;
    bool idOk = false, latOk = false, lonOk = false, popOk = false;
    p.id = f[c.id].toLongLong(&idOk);
    p.name = QString::fromUtf8(f[c.name]);
    p.asciiName = QString::fromUtf8(f[c.ascii]);
    // Splitting an empty field would give a list of one empty name rather than an empty list.
    if (!f[c.others].isEmpty()) {
        p.otherNames = QString::fromUtf8(f[c.others]).split(u',');
    }
    p.latitude = f[c.latitude].toDouble(&latOk);
    p.longitude = f[c.longitude].toDouble(&lonOk);
    p.feature = QString::fromUtf8(f[c.feature]);
    p.country = QString::fromUtf8(f[c.country]);
    p.admin1 = QString::fromUtf8(f[c.admin1]);
    p.admin2 = QString::fromUtf8(f[c.admin2]);
    p.admin4 = QString::fromUtf8(f[c.admin4]);
    p.population = f[c.population].toLongLong(&popOk);
    p.zone = QString::fromUtf8(f[c.zone]);
    p.modified = QDate::fromString(QString::fromUtf8(f[c.modified].trimmed()), Qt::ISODate);
    // Only the first failing check is reported. The range tests are written as a negated <= so
    // that a NaN, for which such a comparison is false, is refused too.
    if (!idOk || p.id <= 0) {
        row.error = QStringLiteral("no geonameid");
    } else if (p.name.isEmpty()) {
        row.error = QStringLiteral("no name");
    } else if (!latOk || !lonOk || !(std::abs(p.latitude) <= 90) ||
               !(std::abs(p.longitude) <= 180)) {
        row.error = QStringLiteral("bad coordinates");
    } else if (!popOk || p.population < 0) {
        row.error = QStringLiteral("bad population");
    } else if (p.country.size() != 2) {
        row.error = QStringLiteral("bad country code");
    } else if (!p.modified.isValid()) {
        row.error = QStringLiteral("bad modification date");
    }
    return row;
}

} // namespace

GeoNamesRow readCities15000Row(const QList<QByteArray>& fields) {
    return readRow(fields, cities15000);
}

GeoNamesRow readExtractRow(const QList<QByteArray>& fields) {
    return readRow(fields, extract);
}

// Places of older keep their positions, and those found only in newer go behind them in their own
// order.
std::vector<GeoNamesPlace> mergeNewer(std::vector<GeoNamesPlace> older,
                                      std::vector<GeoNamesPlace> newer) {
    QHash<qint64, std::size_t> at;
    std::vector<GeoNamesPlace> merged = std::move(older);
    for (std::size_t i = 0; i < merged.size(); ++i) {
        at.insert(merged[i].id, i);
    }
    for (GeoNamesPlace& place : newer) {
        const auto found = at.constFind(place.id);
        if (found == at.cend()) {
            // Recorded before the push, while size() is still the position the place will take; a
            // second row of newer with this id is then compared with it rather than added.
            at.insert(place.id, merged.size());
            merged.push_back(std::move(place));
        } else if (merged[found.value()].modified <= place.modified) {
            merged[found.value()] = std::move(place);
        }
    }
    return merged;
}

} // namespace orvaline
