// Whose places come first in the place search: the country of the user's locale.
#pragma once

#include <QLocale>
#include <QString>

namespace orvaline {

// The country, as the place list names it, of a French locale's territory (fr_CA: "Canada");
// "France" for a locale that is not French or names no territory, and for France's overseas
// territories, which the list holds as regions of France.
QString homeCountryFor(const QLocale& locale);

} // namespace orvaline
