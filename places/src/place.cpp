// See place.h.
#include "orvaline/place.h"

#include "orvaline/place_text.h"

namespace orvaline {

QString Place::label() const {
    return placeLabel(name, region, country);
}

} // namespace orvaline
