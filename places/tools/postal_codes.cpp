// Reads the communes' postal codes and gives each French place of the list its own.
#include "tools/postal_codes.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace orvaline {

PostalCodes readPostalCodes(const QString& text) {
    static const QRegularExpression line(
        QStringLiteral("^([0-9][0-9AB][0-9]{3})\\t([0-9]{5}(?: [0-9]{5})*)$"));
    PostalCodes codes;
    for (const QStringView row : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        if (row.startsWith(u'#')) {
            continue;
        }
        const QRegularExpressionMatch fields = line.match(row.toString());
        if (!fields.hasMatch()) {
            codes.error =
                QStringLiteral("not \"INSEE code<TAB>postal codes\": ") + row.left(80).toString();
            return codes;
        }
        codes.byCommune.insert(fields.captured(1), fields.captured(2));
    }
    if (codes.byCommune.isEmpty()) {
        codes.error = QStringLiteral("no postal codes");
    }
    return codes;
}

std::vector<QString> postalCodesOf(const std::vector<GeoNamesPlace>& places,
                                   const PostalCodes& codes) {
    // The overseas departments are countries of their own to GeoNames (GP, RE...), with the
    // INSEE codes of their communes (97105) all the same.
    constexpr std::array<QStringView, 9> french{u"FR", u"GP", u"MQ", u"GF", u"RE",
                                                u"YT", u"PM", u"BL", u"MF"};
    QHash<QString, std::size_t> commune; // INSEE code -> its most populous place
    for (std::size_t i = 0; i < places.size(); ++i) {
        const GeoNamesPlace& place = places[i];
        if (place.admin4.isEmpty() ||
            std::find(french.begin(), french.end(), place.country) == french.end()) {
            continue;
        }
        const auto found = commune.find(place.admin4);
        if (found == commune.end()) {
            commune.insert(place.admin4, i);
        } else if (places[found.value()].population < place.population) {
            found.value() = i;
        }
    }
    std::vector<QString> result(places.size());
    for (auto it = commune.cbegin(); it != commune.cend(); ++it) {
        result[it.value()] = codes.byCommune.value(it.key());
    }
    return result;
}

} // namespace orvaline
