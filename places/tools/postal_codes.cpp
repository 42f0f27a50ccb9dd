// See postal_codes.h.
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

QString postalCodesOf(const GeoNamesPlace& place, const PostalCodes& codes) {
    if (place.feature == u"PPLX" || place.admin4.isEmpty()) {
        return {};
    }
    // The overseas departments are countries of their own to GeoNames (GP, RE...), with the
    // INSEE codes of their communes (97105) all the same.
    constexpr std::array<QStringView, 9> french{u"FR", u"GP", u"MQ", u"GF", u"RE",
                                                u"YT", u"PM", u"BL", u"MF"};
    return std::find(french.begin(), french.end(), place.country) != french.end()
               ? codes.byCommune.value(place.admin4)
               : QString();
}

} // namespace orvaline
