// The districts of a city that GeoNames lists beside the city itself ("Zürich (Kreis 3) /
// Alt-Wiedikon" beside Zürich): the list shows the city once, since its districts share its
// sunrise within seconds and would push other places out of the first entries.
#pragma once

#include "tools/geonames_place.h"

#include <vector>

namespace orvaline {

// For each place, whether it is such a district: a GeoNames PPLX or PPLA5 (an arrondissement)
// whose name begins, word for word and folded, with the name of a more populous place of the
// same country that is not itself a district and lies within 15 km. Other PPLX and PPLA5 places
// stay (GeoNames also files as PPLX towns of their own that merged into a larger one, such as
// Jonquière or Wagga Wagga, and as PPLA5 the former communes of Ghent, such as Drongen).
std::vector<bool> findCityDistricts(const std::vector<GeoNamesPlace>& places);

} // namespace orvaline
