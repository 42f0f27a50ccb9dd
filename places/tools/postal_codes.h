// The postal codes of the French communes (places/data/postal_codes/postal_codes.tsv, from
// codes-postaux), and which places of the list get them.
#pragma once

#include "tools/geonames_place.h"

#include <QHash>
#include <QString>
#include <vector>

namespace orvaline {

struct PostalCodes {
    QHash<QString, QString> byCommune; // INSEE code -> its postal codes, separated by blanks
    QString error;                     // what is wrong with the text, if anything
};

// Lines "INSEE code<TAB>codes separated by blanks", '#' comments; each code five digits.
PostalCodes readPostalCodes(const QString& text);

// Each French place's codes, found by its commune's INSEE code (GeoNames' admin4), or empty.
// Where several places share an INSEE code, only the most populous gets them: a quarter of the
// commune (PPLX: Mazargues, Montfavet), a former commune merged into it (Seynod, now of Annecy),
// or a row GeoNames files under a wrong code (Tassin-la-Demi-Lune under Lyon's) would otherwise
// take the commune's codes: "13009" is Marseille, "69003" Lyon alone.
std::vector<QString> postalCodesOf(const std::vector<GeoNamesPlace>& places,
                                   const PostalCodes& codes);

} // namespace orvaline
