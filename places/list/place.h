// One place of the built-in list, as the city window shows and uses it.
#pragma once

#include <QString>
#include <QStringView>

namespace orvaline {

struct Place {
    QString name;           // French name where one exists, else GeoNames' name
    QString region;         // may be empty
    QString country;        // French name
    QString department;     // in France, the department's name ("Isère"); else empty
    QString departmentCode; // in France, its number ("38", "2A", "974"); else empty
    QString postalCodes;    // in France, the commune's, separated by blanks ("44000 44100")
    double latitude = 0, longitude = 0;
    QString timeZoneId; // current IANA id, e.g. "Europe/Paris"
    qint64 population = 0;
    QString label() const; // "Saint-Denis — La Réunion, France" (region omitted when empty)
};

} // namespace orvaline
