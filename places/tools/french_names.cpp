// Chooses the French name of each country, region and department: iso-codes' translation,
// GeoNames' name, or the one chosen by hand over both.
#include "tools/french_names.h"

#include "base/text_fold.h"

#include <QJsonObject>
#include <QStringList>

namespace orvaline {

namespace {} // namespace

// Stops at the first line that does not fit and returns what it had read so far, so a caller must
// look at error before using the maps; main ends the build on it.
FrenchOverrides readFrenchOverrides(const QString& text) {
    FrenchOverrides overrides;
    for (const QString& line : text.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        // kind stays null for an unknown first field or a field count other than three, and one
        // test below then rejects both, along with empty codes and names.
        QHash<QString, QString>* kind = nullptr;
        if (fields.size() == 3 && fields[0] == u"pays") {
            kind = &overrides.countries;
        } else if (fields.size() == 3 && fields[0] == u"region") {
            kind = &overrides.regions;
        } else if (fields.size() == 3 && fields[0] == u"outre-mer") {
            kind = &overrides.overseas;
        }
        if (kind == nullptr || fields[1].isEmpty() || fields[2].isEmpty()) {
            overrides.error =
                QStringLiteral("not \"pays|region|outre-mer<TAB>code<TAB>name\": %1").arg(line);
            return overrides;
        }
        kind->insert(fields[1], fields[2]);
    }
    return overrides;
}

QString listedName(const QString& isoFrench) {
    QString name = isoFrench;
    const qsizetype comma = name.lastIndexOf(QStringLiteral(", "));
    if (comma >= 0) {
        const QString tail = name.mid(comma + 2);
        // Only a tail that begins with Île is turned round: "Salomon, Îles" has its comma at 7, so
        // the tail "Îles" goes before "Salomon". A tail with a parenthesis stays where it is,
        // since the parenthesis would land in the middle of the name.
        if (tail.startsWith(QStringLiteral("Île")) && !tail.contains(u'(')) {
            name = tail + u' ' + name.left(comma);
        }
    }
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

FrenchSubdivisions::FrenchSubdivisions(const QJsonArray& subdivisions, const Catalog& french) {
    for (const auto& value : subdivisions) {
        const QJsonObject entry = value.toObject();
        const QString code = entry.value(QStringLiteral("code")).toString();
        const QString name = entry.value(QStringLiteral("name")).toString();
        // The shortest usable code is two characters, a hyphen and one more; the slices at 2 and 3
        // below count on that shape.
        if (code.size() < 4 || code[2] != u'-' || name.isEmpty()) {
            continue;
        }
        const auto translated = french.constFind(name.toUtf8());
        const QString frenchName = translated != french.cend() && !translated.value().isEmpty()
                                       ? QString::fromUtf8(translated.value())
                                       : name;
        // A name iso-codes gives two subdivisions of a country names neither.
        const QString key = code.left(2) + u' ' + foldedText(name);
        // An empty value marks the name as ambiguous. It differs from every translation, none of
        // which is empty here, so a third subdivision cannot bring the name back.
        if (byFoldedName_.contains(key) && byFoldedName_.value(key) != frenchName) {
            byFoldedName_.insert(key, QString());
        } else {
            byFoldedName_.insert(key, frenchName);
        }
        if (code.startsWith(QStringLiteral("FR-")) &&
            entry.value(QStringLiteral("type")).toString().endsWith(QStringLiteral("department"))) {
            // FR-38 is stored as 38, the form in which main looks it up from a place's admin2.
            departments_.insert(code.mid(3), frenchName);
            const QString parent = entry.value(QStringLiteral("parent")).toString();
            if (entry.value(QStringLiteral("type")).toString().startsWith(u"Overseas")) {
                overseas_.insert(parent, code.mid(3));
            }
        }
    }
}

QString FrenchSubdivisions::regionName(const QString& country, const QString& name,
                                       const QString& asciiName) const {
    for (const QString& candidate : {name, asciiName}) {
        // A missing key gives an empty string, just as an ambiguous one does, so both fall through
        // to asciiName and then to the empty result.
        const QString french = byFoldedName_.value(country + u' ' + foldedText(candidate));
        // A translation that only drops accents or changes case, or that reads inverted, is
        // not a better French name than GeoNames' own.
        if (!french.isEmpty() && !french.contains(u',') && foldedText(french) != foldedText(name)) {
            // No comma can be left here, so listedName only capitalises the first letter.
            return listedName(french);
        }
    }
    return {};
}

QString FrenchSubdivisions::departmentName(const QString& code) const {
    return departments_.value(code);
}

QString FrenchSubdivisions::overseasDepartmentCode(const QString& territory) const {
    return overseas_.value(territory);
}

} // namespace orvaline
