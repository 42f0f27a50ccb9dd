// How a place and a point on the Earth are written, in the list of places (which the converter
// fills at build time) and in the city window's summary: one spelling for both.
#pragma once

#include <QString>
#include <QStringView>

namespace orvaline {

// Between a place's name and its region and country in an entry of the list.
inline constexpr QStringView placeLabelSeparator = u" \u2014 ";

// "Saint-Denis — La Réunion, France"; the region and its comma are left out when it is empty.
QString placeLabel(QStringView name, QStringView region, QStringView country);

enum class CoordinateAxis { Latitude, Longitude };

// "45,76° N", "0,79° O" (French writes O for ouest): the value without its sign, a comma before
// the fraction. decimals < 0 writes as many digits as the value has, as the fields show it.
QString coordinateText(double degrees, CoordinateAxis axis, int decimals = -1);
// "45,76° N, 4,84° E": a point that is no known place.
QString coordinatesText(double north, double east);

} // namespace orvaline
