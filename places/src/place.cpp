// See place.h.
#include "orvaline/place.h"

namespace orvaline {

QString Place::label() const {
    QString text = name;
    text += placeLabelSeparator;
    if (!region.isEmpty()) {
        text += region + QStringLiteral(", ");
    }
    return text + country;
}

} // namespace orvaline
