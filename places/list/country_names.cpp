// The other names a country goes by in French, for the search: the list's names are ISO 3166's
// French names, and these are the ones that French speakers also say, often more.
#include "list/country_names.h"

#include <array>
#include <utility>

namespace orvaline {

QStringList otherCountryNames(QStringView country) {
    static const std::array<std::pair<QStringView, QStringView>, 12> names{{
        {u"Bélarus", u"Biélorussie"},
        {u"Birmanie", u"Myanmar"},
        {u"Tchéquie", u"République tchèque"},
        {u"Viêt Nam", u"Vietnam"},
        {u"États-Unis", u"USA"},
        {u"Pays-Bas", u"Hollande"},
        {u"Royaume-Uni", u"Grande-Bretagne"},
        {u"Eswatini", u"Swaziland"},
        {u"Macédoine du Nord", u"Macédoine"},
        {u"Moldavie", u"Moldova"},
        {u"Timor oriental", u"Timor-Leste"},
        {u"Cap-Vert", u"Cabo Verde"},
    }};
    QStringList found;
    for (const auto& [name, other] : names) {
        if (name == country) {
            found.append(other.toString());
        }
    }
    return found;
}

} // namespace orvaline
