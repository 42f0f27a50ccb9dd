// Build-time converter: turns GeoNames' cities15000 list (Debian) and the committed cities500
// extract of the French-speaking countries, the French names of places, countries, regions and
// departments, the postal codes of the French communes, and tzdata's links into the compact place
// table compiled into Orvaline, and writes the list of time-zone ids offered for completion. Any
// input it cannot read, a country without a French name, or a time zone that Qt does not know,
// stops the build with a message.
//
// make_place_table <options as NAME=PATH ...> <table out> <index out> <zones out>
//
// The table holds the places as rows; the index, which the program uses where it lies, is built
// from them by the program's own index code and written as one blob.

#include "base/place_table_format.h"
#include "base/zone_links.h"
#include "list/place_index.h"
#include "tools/city_districts.h"
#include "tools/french_names.h"
#include "tools/geonames_place.h"
#include "tools/homonyms.h"
#include "tools/mo_catalog.h"
#include "tools/other_names.h"
#include "tools/postal_codes.h"
#include "tools/table_row.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace orvaline;

namespace {

// Names in other languages are kept for the places of 100 000 inhabitants or more: the foreign
// names a French user types are those of large cities (München, Wien, Firenze, Köln, Brussel,
// Genf), while a smaller place's other names in GeoNames are mostly romanisations of its name in
// other alphabets ("Shapel Sen Lik"); every one kept costs the city window's first opening,
// which builds the index of all names.
constexpr qint64 otherNamesFrom = 100000;
constexpr qsizetype maxOtherNames = 255; // as many as the table's count byte holds

// Ends the program with status 1, which stops the build. The outputs are written only after the
// rows are checked and encoded, so an input that is refused leaves earlier output files as they
// were.
[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "make_place_table: %s\n", qPrintable(message));
    std::exit(1);
}

// Opened without QIODevice::Text, so the bytes come as they are in the file, which the binary
// catalogues need.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    }
    return file.readAll();
}

QHash<QByteArray, QByteArray> readCatalog(const QString& path) {
    MoCatalog catalog = readMoCatalog(readAll(path));
    if (!catalog.error.isEmpty()) {
        fail(QStringLiteral("%1: %2").arg(path, catalog.error));
    }
    return catalog.messages;
}

// Tab-separated lines without the '#' comments that GeoNames puts at the top of its files.
std::vector<QList<QByteArray>> readTable(const QString& path, qsizetype minFields) {
    std::vector<QList<QByteArray>> rows;
    const QByteArray data = readAll(path);
    for (const QByteArray& line : data.split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        QList<QByteArray> fields = line.split('\t');
        // minFields is a lower bound: longer rows pass, and callers can index up to minFields - 1
        // without a check of their own.
        if (fields.size() < minFields) {
            fail(QStringLiteral("%1: a line has %2 fields, %3 expected: %4")
                     .arg(path)
                     .arg(fields.size())
                     .arg(minFields)
                     .arg(QString::fromUtf8(line.left(80))));
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

QJsonArray readJsonArray(const QString& path, const char* key) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(readAll(path), &error);
    if (doc.isNull()) {
        fail(QStringLiteral("%1: %2").arg(path, error.errorString()));
    }
    QJsonArray entries = doc.object().value(QLatin1String(key)).toArray();
    // A missing key, a value that is not an array and an empty array all end up as an empty array
    // here, so one test covers them.
    if (entries.isEmpty()) {
        fail(QStringLiteral("%1: no \"%2\" entries").arg(path, QLatin1String(key)));
    }
    return entries;
}

// Every country's French name: iso-codes' translation, or the one chosen by hand. A country
// neither names is not given an English name: the converter stops instead.
QHash<QString, QString> frenchCountryNames(const QJsonArray& entries, const Catalog& french,
                                           const FrenchOverrides& overrides) {
    QHash<QString, QString> names;
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        const QString code = entry.value(QStringLiteral("alpha_2")).toString();
        // common_name comes first, so that its translation wins over that of name; an entry
        // without common_name gives an empty key, which is skipped.
        for (const char* key : {"common_name", "name"}) {
            const QByteArray english = entry.value(QLatin1String(key)).toString().toUtf8();
            const auto found = french.constFind(english);
            if (!english.isEmpty() && found != french.cend() && !found.value().isEmpty()) {
                names.insert(code, listedName(QString::fromUtf8(found.value())));
                break;
            }
        }
    }
    // Put in last, so that a name chosen by hand replaces the translated one or adds a country
    // that has none. A country still absent is caught in main when a place needs it.
    for (auto it = overrides.countries.cbegin(); it != overrides.countries.cend(); ++it) {
        names.insert(it.key(), it.value());
    }
    return names;
}

// Builds the output in memory, least significant byte first whatever the machine's own order:
// u32(0x01020304) appends 04 03 02 01.
class TableWriter {
public:
    void raw(const void* data, qsizetype size) {
        out_.append(static_cast<const char*>(data), size);
    }
    void u8(std::uint8_t v) { out_.append(char(v)); }
    void u16(std::uint16_t v) {
        u8(std::uint8_t(v));
        u8(std::uint8_t(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(std::uint16_t(v));
        u16(std::uint16_t(v >> 16));
    }
    void string(const QString& s) {
        const QByteArray utf8 = s.toUtf8();
        // The limit is that of the length byte and counts UTF-8 bytes, not letters: é takes two. A
        // longer string would wrap its length and shift everything read after it.
        if (utf8.size() > 255) {
            fail(QStringLiteral("name longer than 255 bytes: %1").arg(s));
        }
        u8(std::uint8_t(utf8.size()));
        out_.append(utf8);
    }
    const QByteArray& bytes() const { return out_; }

private:
    QByteArray out_;
};

// Strings that many places share (regions, countries, zones) are stored once and referred to by
// their number.
class StringTable {
public:
    // Gives the number of s, adding it at the end when it is new. Numbers follow the order of
    // first use, and write stores the strings in that same order.
    std::uint16_t index(const QString& s) {
        const auto found = indices_.constFind(s);
        if (found != indices_.cend()) {
            return found.value();
        }
        // none stands for "no string" in a place's row, so the numbers given out must stay below
        // it.
        if (strings_.size() >= place_table::none) {
            fail(QStringLiteral("too many distinct strings"));
        }
        const auto i = std::uint16_t(strings_.size());
        strings_.append(s);
        indices_.insert(s, i);
        return i;
    }
    void write(TableWriter& out) const {
        out.u32(std::uint32_t(strings_.size()));
        for (const QString& s : strings_) {
            out.string(s);
        }
    }

private:
    QStringList strings_;
    QHash<QString, std::uint16_t> indices_;
};

void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
}

// The places of both lists, each once, with the rows of corrections.txt left out. The extract
// names the territories it covers in full ("# territories: FR ... CA.10"): a cities15000 place
// of one of them that the extract no longer holds was withdrawn by GeoNames, and must be named
// in the corrections, so that no error stays in the list unseen and nothing goes unexplained.
std::vector<GeoNamesPlace> readPlaces(const QString& citiesPath, const QString& extractPath,
                                      const QString& correctionsPath) {
    std::vector<GeoNamesPlace> older, newer;
    for (const auto& fields : readTable(citiesPath, 19)) {
        GeoNamesRow row = readCities15000Row(fields);
        if (!row.error.isEmpty()) {
            fail(QStringLiteral("%1: %2: %3").arg(citiesPath, row.error, row.place.name));
        }
        older.push_back(std::move(row.place));
    }
    // readTable drops lines that begin with #, so the territories line is looked for in the raw
    // file. mid(14) skips the 14 characters of "# territories:", and simplified leaves single
    // spaces for the split.
    QSet<QString> covered;
    const QByteArray extract = readAll(extractPath);
    for (const QByteArray& line : extract.split('\n')) {
        if (line.startsWith("# territories:")) {
            for (const QByteArray& code : line.mid(14).simplified().split(' ')) {
                covered.insert(QString::fromUtf8(code));
            }
        }
    }
    // Without a territory, the check for withdrawn places below would pass every place and find
    // nothing.
    if (covered.isEmpty()) {
        fail(QStringLiteral("%1: no \"# territories:\" line").arg(extractPath));
    }
    QSet<qint64> inExtract;
    for (const auto& fields : readTable(extractPath, 13)) {
        GeoNamesRow row = readExtractRow(fields);
        if (!row.error.isEmpty()) {
            fail(QStringLiteral("%1: %2: %3").arg(extractPath, row.error, row.place.name));
        }
        inExtract.insert(row.place.id);
        newer.push_back(std::move(row.place));
    }

    QHash<qint64, bool> corrections; // geonameid -> found in a list
    for (const auto& fields : readTable(correctionsPath, 3)) {
        bool ok = false;
        const qint64 id = fields[0].toLongLong(&ok);
        if (!ok || fields[2].trimmed().isEmpty()) {
            fail(QStringLiteral("%1: not \"geonameid<TAB>place<TAB>reason\": %2")
                     .arg(correctionsPath, QString::fromUtf8(fields.join('\t'))));
        }
        corrections.insert(id, false);
    }
    // Used on both lists, since a row left in one would come back through the merge. It also notes
    // which corrections removed something.
    const auto dropCorrected = [&corrections](std::vector<GeoNamesPlace>& places) {
        std::erase_if(places, [&corrections](const GeoNamesPlace& place) {
            const auto found = corrections.find(place.id);
            if (found == corrections.end()) {
                return false;
            }
            found.value() = true;
            return true;
        });
    };
    dropCorrected(older);
    dropCorrected(newer);
    for (auto it = corrections.cbegin(); it != corrections.cend(); ++it) {
        // A correction that removes nothing is refused, so the file cannot keep entries that no
        // longer apply.
        if (!it.value()) {
            fail(QStringLiteral("%1: %2 is in neither list of places")
                     .arg(correctionsPath)
                     .arg(it.key()));
        }
    }
    for (const GeoNamesPlace& place : older) {
        // A territory is a whole country (FR) or one region (CA.10), so both forms are tried.
        // Corrected places are already gone from older and so do not stop the build here.
        const bool isCovered = covered.contains(place.country) ||
                               covered.contains(place.country + u'.' + place.admin1);
        if (isCovered && !inExtract.contains(place.id)) {
            fail(QStringLiteral("%1 (%2, %3) is no longer in the cities500 extract: name it in %4")
                     .arg(place.name)
                     .arg(place.id)
                     .arg(place.country, correctionsPath));
        }
    }
    return mergeNewer(std::move(older), std::move(newer));
}

} // namespace

// Arguments come first, then the names and zone links, then the places, which become rows. The
// rows are sorted, told apart, and written as table and index, in that order, since each step uses
// the result of the one before.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 3) {
        fail(QStringLiteral("usage: make_place_table NAME=PATH... TABLE_OUT INDEX_OUT ZONES_OUT"));
    }
    const QString zonesOut = args.takeLast();
    const QString indexOut = args.takeLast();
    const QString tableOut = args.takeLast();
    QHash<QString, QString> in;
    for (const QString& arg : args) {
        const qsizetype eq = arg.indexOf(u'=');
        // Below 1 covers both a missing sign (-1) and an empty name (0). Only the first = splits,
        // so a path may hold others.
        if (eq < 1) {
            fail(QStringLiteral("not NAME=PATH: %1").arg(arg));
        }
        in.insert(arg.left(eq), arg.mid(eq + 1));
    }
    // Checked here for all the keys at once, since in[...] below would quietly give an empty path
    // for a missing one.
    for (const char* key :
         {"cities", "cities500", "corrections", "admin1", "geonames-mo", "iso-json", "iso-mo",
          "iso2-json", "iso2-mo", "tzdata-zi", "zone-tab", "overrides", "postal-codes"}) {
        if (!in.contains(QLatin1String(key))) {
            fail(QStringLiteral("missing input %1=PATH").arg(QLatin1String(key)));
        }
    }

    const QString overridesPath = in[QStringLiteral("overrides")];
    const FrenchOverrides overrides =
        readFrenchOverrides(QString::fromUtf8(readAll(overridesPath)));
    if (!overrides.error.isEmpty()) {
        fail(QStringLiteral("%1: %2").arg(overridesPath, overrides.error));
    }
    const QHash<QString, QString> countries =
        frenchCountryNames(readJsonArray(in[QStringLiteral("iso-json")], "3166-1"),
                           readCatalog(in[QStringLiteral("iso-mo")]), overrides);
    const FrenchSubdivisions subdivisions(readJsonArray(in[QStringLiteral("iso2-json")], "3166-2"),
                                          readCatalog(in[QStringLiteral("iso2-mo")]));
    QHash<QString, QString> regions;
    for (const auto& row : readTable(in[QStringLiteral("admin1")], 3)) {
        const QString code = QString::fromUtf8(row[0]);
        const QString name = QString::fromUtf8(row[1]);
        // The first two letters of a code such as FR.84 are the country that regionName expects.
        // An empty answer means there is no better French name, and GeoNames' own stays.
        const QString french =
            subdivisions.regionName(code.left(2), name, QString::fromUtf8(row[2]));
        regions.insert(code, french.isEmpty() ? name : french);
    }
    for (auto it = overrides.regions.cbegin(); it != overrides.regions.cend(); ++it) {
        regions.insert(it.key(), it.value());
    }
    const auto frenchNames = readCatalog(in[QStringLiteral("geonames-mo")]);
    const ZoneLinks links(QString::fromUtf8(readAll(in[QStringLiteral("tzdata-zi")])),
                          QString::fromUtf8(readAll(in[QStringLiteral("zone-tab")])));

    const QString postalPath = in[QStringLiteral("postal-codes")];
    const PostalCodes postalCodes = readPostalCodes(QString::fromUtf8(readAll(postalPath)));
    if (!postalCodes.error.isEmpty()) {
        fail(QStringLiteral("%1: %2").arg(postalPath, postalCodes.error));
    }

    const std::vector<GeoNamesPlace> places =
        readPlaces(in[QStringLiteral("cities")], in[QStringLiteral("cities500")],
                   in[QStringLiteral("corrections")]);
    // Both results are parallel to places, so the loop below reads them by the same i. Districts
    // are looked for in the full list, because each is recognised by comparing it with its city.
    const std::vector<bool> districts = findCityDistricts(places);
    const std::vector<QString> placeCodes = postalCodesOf(places, postalCodes);
    std::vector<TableRow> rows;
    QMap<QString, QString> replacedZones;
    qsizetype districtCount = 0;
    qsizetype postalCount = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const GeoNamesPlace& place = places[i];
        if (districts[i]) {
            ++districtCount;
            continue;
        }
        TableRow row;
        row.geonameId = place.id;
        row.geoName = place.name;
        // Falls back to the name, so that the comparisons with geoName below see no difference and
        // no empty name goes into the index.
        row.asciiName = place.asciiName.isEmpty() ? place.name : place.asciiName;
        const auto french = frenchNames.constFind(QByteArray::number(place.id));
        row.name = french != frenchNames.cend() ? QString::fromUtf8(french.value()) : row.geoName;
        if (place.population >= otherNamesFrom) {
            row.otherNames = chooseOtherNames(
                place.otherNames, {row.name, row.geoName, row.asciiName}, maxOtherNames);
        }
        row.latitude = place.latitude;
        row.longitude = place.longitude;
        // A territory with a country code of its own is shown under France: for RE, the region is
        // the name chosen by hand and the country is the French name of FR.
        if (overrides.overseas.contains(place.country)) {
            row.region = overrides.overseas.value(place.country);
            row.country = countries.value(QStringLiteral("FR"));
            row.departmentCode = subdivisions.overseasDepartmentCode(place.country);
            if (!row.departmentCode.isEmpty()) {
                // Same text as the region, so that separateHomonyms finds the two equal and does
                // not put the name twice in the label. A territory without a department keeps both
                // department fields empty.
                row.department = row.region;
            }
        } else {
            row.region = regions.value(place.country + u'.' + place.admin1);
            row.country = countries.value(place.country);
            if (place.country == u"FR") {
                row.department = subdivisions.departmentName(place.admin2);
                // departmentName answers empty for an unknown code. Stopping here ties each place
                // of country FR to a department, by which separateHomonyms groups and labels them.
                if (row.department.isEmpty()) {
                    fail(QStringLiteral("no department %1 for %2 (%3)")
                             .arg(place.admin2, place.name)
                             .arg(place.id));
                }
                row.departmentCode = place.admin2;
            }
        }
        if (row.country.isEmpty()) {
            fail(QStringLiteral("no French name for the country %1: add it to %2")
                     .arg(place.country, overridesPath));
        }
        row.postalCodes = placeCodes[i];
        postalCount += row.postalCodes.isEmpty() ? 0 : 1;
        row.population = place.population;
        row.zone = links.current(place.zone);
        // Kept as a map from old id to new, so that each replacement is reported once at the end,
        // in order of id, however many places share it.
        if (row.zone != place.zone) {
            replacedZones.insert(place.zone, row.zone);
        }
        if (!QTimeZone::isTimeZoneIdAvailable(row.zone.toUtf8())) {
            fail(QStringLiteral("time zone %1 of %2 is unknown to QTimeZone")
                     .arg(row.zone, place.name));
        }
        rows.push_back(std::move(row));
    }
    if (rows.empty()) {
        fail(QStringLiteral("no places read"));
    }
    // Equal populations are ordered by the lower geonameid, which gives ties a settled order.
    // separateHomonyms keeps the first of two close rows and the index search returns its first
    // matches, so both need the most populous first.
    std::stable_sort(rows.begin(), rows.end(), [](const TableRow& a, const TableRow& b) {
        return a.population != b.population ? a.population > b.population
                                            : a.geonameId < b.geonameId;
    });
    // Must come after the sort and before the strings are numbered, because it removes rows and
    // rewrites region.
    const std::size_t mergedHomonyms = separateHomonyms(rows);

    StringTable regionTable, countryTable, zoneTable;
    QStringList departmentCodes, departmentNames;
    QHash<QString, std::uint16_t> departmentIndex;
    // The rows go to a buffer of their own: the string tables fill up while rows are written, yet
    // have to stand before them in the file.
    TableWriter out;
    qsizetype otherNameCount = 0;
    for (const TableRow& row : rows) {
        out.string(row.name);
        // Empty means the same as the name before it: with the name Vienne and both GeoNames names
        // Vienna, the three strings are Vienne, Vienna and empty.
        out.string(row.geoName == row.name ? QString() : row.geoName);
        out.string(row.asciiName == row.geoName ? QString() : row.asciiName);
        // Degrees become whole steps of 1e-5, rounded rather than cut: 45.18 gives 4518000. A
        // negative value goes through int32 and is stored in two's complement; 180 degrees is
        // 18000000, well within range.
        out.u32(
            std::uint32_t(std::int32_t(std::lround(row.latitude * place_table::coordinateScale))));
        out.u32(
            std::uint32_t(std::int32_t(std::lround(row.longitude * place_table::coordinateScale))));
        out.u16(row.region.isEmpty() ? place_table::none : regionTable.index(row.region));
        out.u16(countryTable.index(row.country));
        out.u16(zoneTable.index(row.zone));
        std::uint16_t department = place_table::none;
        if (!row.departmentCode.isEmpty()) {
            // A StringTable does not fit here, because each department has two strings, a code and
            // a name. The code decides the number, and the name comes from the first row that has
            // that code.
            const auto found = departmentIndex.constFind(row.departmentCode);
            if (found != departmentIndex.cend()) {
                department = found.value();
            } else {
                department = std::uint16_t(departmentCodes.size());
                departmentIndex.insert(row.departmentCode, department);
                departmentCodes.append(row.departmentCode);
                departmentNames.append(row.department);
            }
        }
        out.u16(department);
        out.string(row.postalCodes);
        // Capped at 4294967295, the most that 32 bits hold, so that a larger number does not wrap.
        out.u32(std::uint32_t(std::min<qint64>(row.population, 0xffffffff)));
        // The count has one byte, which is why chooseOtherNames is given maxOtherNames.
        out.u8(std::uint8_t(row.otherNames.size()));
        for (const QString& other : row.otherNames) {
            out.string(other);
        }
        otherNameCount += row.otherNames.size();
    }
    TableWriter table;
    // sizeof gives 8 here, as magic is an array of characters without a closing zero.
    table.raw(place_table::magic, sizeof place_table::magic);
    regionTable.write(table);
    countryTable.write(table);
    zoneTable.write(table);
    table.u32(std::uint32_t(departmentCodes.size()));
    for (qsizetype i = 0; i < departmentCodes.size(); ++i) {
        table.string(departmentCodes[i]);
        table.string(departmentNames[i]);
    }
    table.u32(std::uint32_t(rows.size()));
    table.raw(out.bytes().constData(), out.bytes().size());
    writeFile(tableOut, table.bytes());

    // The index of the same rows.
    std::vector<Place> indexed;
    // Both lists get one element for each row, even an empty one, so that position i speaks of the
    // same place in all three.
    QList<QStringList> ownNames, otherNames;
    indexed.reserve(rows.size());
    for (const TableRow& row : rows) {
        Place place;
        place.name = row.name;
        place.region = row.region;
        place.country = row.country;
        place.department = row.department;
        place.departmentCode = row.departmentCode;
        place.postalCodes = row.postalCodes;
        place.latitude = row.latitude;
        place.longitude = row.longitude;
        place.timeZoneId = row.zone;
        place.population = row.population;
        indexed.push_back(std::move(place));
        QStringList own;
        if (row.geoName != row.name) {
            own.append(row.geoName);
        }
        if (row.asciiName != row.geoName) {
            own.append(row.asciiName);
        }
        ownNames.append(own);
        otherNames.append(row.otherNames);
    }
    // The two name lists have the same type, so the compiler would not notice them swapped.
    // indexed is moved from and must not be used afterwards.
    const QByteArray index =
        PlaceIndex::fromPlaces(std::move(indexed), otherNames, ownNames).serialised();
    writeFile(indexOut, index);

    QStringList zoneIds;
    for (const QString& id : links.recommendedIds()) {
        // An id unknown to Qt is left out quietly here, whereas a place's zone stops the build:
        // this list is only offered for completion.
        if (QTimeZone::isTimeZoneIdAvailable(id.toUtf8())) {
            zoneIds.append(id);
        }
    }
    // UTC is added whether or not the links give it, and removeDuplicates leaves one if they do.
    zoneIds.append(QStringLiteral("UTC"));
    zoneIds.sort();
    zoneIds.removeDuplicates();
    writeFile(zonesOut, zoneIds.join(u'\n').toUtf8() + '\n');

    for (auto it = replacedZones.cbegin(); it != replacedZones.cend(); ++it) {
        std::printf("make_place_table: time zone %s -> %s\n", qPrintable(it.key()),
                    qPrintable(it.value()));
    }
    // The casts match %lld whatever width qsizetype has on the platform; %zu takes a size_t as it
    // is.
    std::printf("make_place_table: %zu places (%lld city districts left out, %zu homonyms of "
                "one department within 10 km merged), %lld names in other languages, %lld with "
                "postal codes, %lld bytes\n",
                rows.size(), static_cast<long long>(districtCount), mergedHomonyms,
                static_cast<long long>(otherNameCount), static_cast<long long>(postalCount),
                static_cast<long long>(table.bytes().size()));
    std::printf("make_place_table: the index, %lld bytes\n", static_cast<long long>(index.size()));
    return 0;
}
