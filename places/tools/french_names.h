// The French names the list shows for countries, regions and departments: iso-codes' French
// translations where they exist, GeoNames' names where not, and the names chosen by hand in
// places/data/names_fr.txt over both.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QString>

namespace orvaline {

// names_fr.txt: "kind<TAB>code<TAB>French name" lines.
struct FrenchOverrides {
    QHash<QString, QString> countries; // "TR" -> "Turquie"
    QHash<QString, QString> regions;   // GeoNames admin1, "FR.84" -> "Auvergne-Rhône-Alpes"
    QHash<QString, QString> overseas;  // a French territory GeoNames lists as a country
    QString error;                     // empty when every line read
};
FrenchOverrides readFrenchOverrides(const QString& text);

using Catalog = QHash<QByteArray, QByteArray>;

// iso-codes' French name as a list shows it: "Salomon, Îles" -> "Îles Salomon", "îles Cook" ->
// "Îles Cook"; other inverted names ("Russie, Fédération de") come back as they are.
QString listedName(const QString& isoFrench);

// The French names of iso-codes' subdivisions, to name GeoNames' regions.
class FrenchSubdivisions {
public:
    // subdivisions: the "3166-2" array of iso_3166-2.json; french: its French catalogue.
    FrenchSubdivisions(const QJsonArray& subdivisions, const Catalog& french);

    // The French name of the region GeoNames calls `name` (or `asciiName`) in `country`, when
    // iso-codes has one that differs from it by more than accents and case; else empty.
    QString regionName(const QString& country, const QString& name, const QString& asciiName) const;
    // The name of a French department from its code ("38" -> "Isère"); empty if unknown.
    QString departmentName(const QString& code) const;
    // The department that a territory GeoNames lists as a country is ("RE" -> "974"); empty
    // for a territory that is no department (Nouvelle-Calédonie).
    QString overseasDepartmentCode(const QString& territory) const;

private:
    QHash<QString, QString> byFoldedName_; // "AT wien" -> "Vienne"
    QHash<QString, QString> departments_;  // "38" -> "Isère"
    QHash<QString, QString> overseas_;     // "RE" -> "974"
};

} // namespace orvaline
