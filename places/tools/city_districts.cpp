// Finds the districts GeoNames lists beside a city, so that the list shows the city once.
#include "tools/city_districts.h"

#include "base/text_fold.h"

#include <QHash>
#include <cmath>
#include <numbers>

namespace orvaline {

namespace {

// Marks the PPLX places that belong to a larger city nearby. A first pass indexes the other places
// by country and folded name; a second looks up the leading words of each PPLX name there, then
// compares population and distance.
constexpr double farthestKm = 15;
constexpr double earthRadiusKm = 6371;

double distanceKm(const GeoNamesPlace& a, const GeoNamesPlace& b) {
    constexpr double radians = std::numbers::pi / 180;
    const double dLat = (b.latitude - a.latitude) * radians;
    const double dLon = (b.longitude - a.longitude) * radians;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(a.latitude * radians) * std::cos(b.latitude * radians) *
                         std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding may push the root just above 1, where asin would give NaN.
    return 2 * earthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

// PPLX, a section of a populated place; PPLA5, which the newer cities500 gives Marseille's
// arrondissements ("Marseille 13", "Marseille 01"), which would otherwise fill the list under
// "Marseille" and take "Marseille 13", meant as the department, from the city.
bool isDistrictFeature(const GeoNamesPlace& place) {
    return place.feature == u"PPLX" || place.feature == u"PPLA5";
}

} // namespace

std::vector<bool> findCityDistricts(const std::vector<GeoNamesPlace>& places) {
    // Cities by country and folded name.
    QMultiHash<QString, std::size_t> cities;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!isDistrictFeature(places[i])) {
            // Names that fold alike insert the same index twice, which does no harm: one match is
            // enough.
            for (const QString& name : {places[i].name, places[i].asciiName}) {
                cities.insert(places[i].country + u' ' + foldedText(name), i);
            }
        }
    }
    std::vector<bool> district(places.size(), false);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const GeoNamesPlace& place = places[i];
        if (!isDistrictFeature(place)) {
            continue;
        }
        const QStringList words = foldWords(place.name).words;
        QString prefix = place.country;
        // The last word is left out, so a one-word name or one equal to the city's does not match.
        // "Zürich (Kreis 3) / Alt-Wiedikon" tries "zurich", "zurich kreis" and so on, up to
        // "zurich kreis 3 alt".
        for (qsizetype n = 0; n + 1 < words.size() && !district[i]; ++n) {
            prefix += u' ' + words[n];
            for (auto it = cities.constFind(prefix); it != cities.cend() && it.key() == prefix;
                 ++it) {
                const GeoNamesPlace& city = places[it.value()];
                // The comparison is strict: with equal populations, two zeros included, the place
                // stays.
                if (city.population > place.population && distanceKm(city, place) <= farthestKm) {
                    district[i] = true;
                    break;
                }
            }
        }
    }
    return district;
}

} // namespace orvaline
