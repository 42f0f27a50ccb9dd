// A place's label, written as the place text writes every place.
#include "list/place.h"

#include "base/place_text.h"

namespace orvaline {

QString Place::label() const {
    return placeLabel(name, region, country);
}

} // namespace orvaline
