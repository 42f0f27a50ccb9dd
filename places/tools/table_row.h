// One place as the converter writes it into the table: GeoNames' row with its French names, its
// region, country and department as the list shows them, and its postal codes.
#pragma once

#include "base/place_text.h"

#include <QString>
#include <QStringList>

namespace orvaline {

struct TableRow {
    QString name, geoName, asciiName;
    QStringList otherNames;
    QString region, country, departmentCode, department;
    QString postalCodes; // in France, the commune's, separated by blanks ("44000 44100")
    double latitude = 0, longitude = 0;
    QString zone;
    qint64 population = 0;
    qint64 geonameId = 0;
    QString label() const { return placeLabel(name, region, country); }
};

} // namespace orvaline
