// One row of GeoNames' place lists as the converter reads it, from Debian's cities15000 (GeoNames'
// own 19 columns) or from the committed extract of cities500 (the 14 columns generate.mjs keeps),
// and the merge of the two lists where they hold the same place.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace orvaline {

struct GeoNamesPlace {
    qint64 id = 0;
    QString name, asciiName;
    QStringList otherNames; // GeoNames' alternate names, as listed
    double latitude = 0, longitude = 0;
    QString feature; // "PPL", "PPLX" (a district of a city)...
    QString country, admin1, admin2;
    QString admin4; // in France, the commune's INSEE code ("44109")
    qint64 population = 0;
    QString zone;
    QDate modified;
};

// A row of cities15000 or of the extract, or an error saying what is wrong with it.
struct GeoNamesRow {
    GeoNamesPlace place;
    QString error;
};
GeoNamesRow readCities15000Row(const QList<QByteArray>& fields);
GeoNamesRow readExtractRow(const QList<QByteArray>& fields);

// Both lists in one, each place once: where both hold a geonameid, the row modified last (the
// newer list's on a tie), since GeoNames moves, renames and re-counts places over the years.
std::vector<GeoNamesPlace> mergeNewer(std::vector<GeoNamesPlace> older,
                                      std::vector<GeoNamesPlace> newer);

} // namespace orvaline
