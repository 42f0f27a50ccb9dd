// The user's country from the system's locale, as the place list names it, so that its places
// rank first.
#include "list/home_country.h"

#include <algorithm>
#include <array>

namespace orvaline {

QString homeCountryFor(const QLocale& locale) {
    QString france = QStringLiteral("France");
    const QLocale::Territory territory = locale.territory();
    if (locale.language() != QLocale::French || territory == QLocale::AnyTerritory) {
        return france;
    }
    constexpr std::array overseas{QLocale::Reunion,
                                  QLocale::Guadeloupe,
                                  QLocale::Martinique,
                                  QLocale::FrenchGuiana,
                                  QLocale::Mayotte,
                                  QLocale::NewCaledonia,
                                  QLocale::FrenchPolynesia,
                                  QLocale::SaintBarthelemy,
                                  QLocale::SaintMartin,
                                  QLocale::WallisAndFutuna,
                                  QLocale::SaintPierreAndMiquelon};
    if (std::find(overseas.begin(), overseas.end(), territory) != overseas.end()) {
        return france;
    }
    // The two Congos are "Congo-Kinshasa" and "Congo-Brazzaville" to the locale data, and go by
    // their ISO names in the list.
    if (territory == QLocale::CongoKinshasa) {
        return QStringLiteral("République démocratique du Congo");
    }
    if (territory == QLocale::CongoBrazzaville) {
        return QStringLiteral("République du Congo");
    }
    const QLocale french(QLocale::French, territory);
    return french.territory() == territory ? french.nativeTerritoryName() : france;
}

} // namespace orvaline
