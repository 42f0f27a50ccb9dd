// How a place and a point on the Earth are written: one spelling for the list and the summary.
#include "base/place_text.h"

#include "base/engine_text.h"
#include "orvaline/time_text.h"

#include <cmath>

namespace orvaline {

// Joins the parts of a place's label and writes coordinates in French style, with coordinatesText
// passing both axes through coordinateText at full digits.
QString placeLabel(QStringView name, QStringView region, QStringView country) {
    QString text = name.toString();
    text += placeLabelSeparator;
    if (!region.isEmpty()) {
        text += region;
        text += QStringLiteral(", ");
    }
    text += country;
    return text;
}

// The letter carries the sign, so -0.789 on the longitude axis with 2 decimals gives "0,79° O". It
// is chosen from the unrounded value: -0.001 as a latitude gives "0,00° S", while zero itself
// takes N or E.
QString coordinateText(double degrees, CoordinateAxis axis, int decimals) {
    const double size = std::fabs(degrees);
    QString text = decimals < 0 ? toQString(formatClockNumber(size))
                                : QString::number(size, 'f', decimals).replace(u'.', u',');
    text += QStringLiteral("\u00b0 ");
    if (axis == CoordinateAxis::Latitude) {
        text += degrees < 0 ? u'S' : u'N';
    } else {
        text += degrees < 0 ? u'O' : u'E';
    }
    return text;
}

QString coordinatesText(double north, double east) {
    return coordinateText(north, CoordinateAxis::Latitude) + QStringLiteral(", ") +
           coordinateText(east, CoordinateAxis::Longitude);
}

} // namespace orvaline
