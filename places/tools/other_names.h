// Which of the names GeoNames lists for a place in other languages the built-in list keeps, so
// that "München", "Wien" or "Firenze" find their place without the table growing by every
// spelling of every language.
#pragma once

#include <QString>
#include <QStringList>

namespace orvaline {

// Keeps, in GeoNames' order and at most `limit` of them, the candidates that a user of a French
// program could type and that the search would not already find: written in the Latin script,
// starting with a capital (GeoNames' lower-case entries are transliterations of other scripts,
// "pari" for Paris), with a lower-case letter (not a code such as "MUC") and no digit, and whose
// folded text is neither that of one of the place's own names nor that of a name kept before
// it. A spelling close to the place's own name stays: "Marseilles" is how many write Marseille,
// and without it the text would find Marseilles-lès-Aubigny.
QStringList chooseOtherNames(const QStringList& candidates, const QStringList& ownNames,
                             qsizetype limit);

} // namespace orvaline
