// The postal codes of the French communes (places/data/postal_codes/postal_codes.tsv, from
// codes-postaux), and which places of the list get them.
#pragma once

#include "tools/geonames_place.h"

#include <QHash>
#include <QString>

namespace orvaline {

struct PostalCodes {
    QHash<QString, QString> byCommune; // INSEE code -> its postal codes, separated by blanks
    QString error;                     // what is wrong with the text, if anything
};

// Lines "INSEE code<TAB>codes separated by blanks", '#' comments; each code five digits.
PostalCodes readPostalCodes(const QString& text);

// A French place's codes, found by its commune's INSEE code (GeoNames' admin4), or empty. A
// quarter of a commune (PPLX: Mazargues, Montfavet) shares its commune's INSEE code but not all
// its codes, and gets none: "13009" is Marseille.
QString postalCodesOf(const GeoNamesPlace& place, const PostalCodes& codes);

} // namespace orvaline
