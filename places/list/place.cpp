// See place.h.
#include "list/place.h"

#include "base/place_text.h"

namespace orvaline {

QString Place::label() const {
    return placeLabel(name, region, country);
}

} // namespace orvaline
