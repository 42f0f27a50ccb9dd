// The other names a French user gives some countries, beside the name the place list uses.
#pragma once

#include <QStringList>
#include <QStringView>

namespace orvaline {

// "Biélorussie" for "Bélarus"...; empty for a country known by one name.
QStringList otherCountryNames(QStringView country);

} // namespace orvaline
