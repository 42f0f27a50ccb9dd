// Build-time converter: turns GeoNames' cities15000 list, the French names of its places and of
// the countries, and tzdata's links into the compact place table compiled into Orvaline, and
// writes the list of time-zone ids offered for completion. Any input it cannot read, or a time
// zone that Qt does not know, stops the build with a message.
//
// make_place_table <options as NAME=PATH ...> <table out> <zones out>

#include "../src/place_table_format.h"
#include "mo_catalog.h"
#include "zone_links.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace orvaline;

namespace {

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "make_place_table: %s\n", qPrintable(message));
    std::exit(1);
}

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

// French names chosen by hand: countries whose ISO name reads inverted ("Russie, Fédération
// de"), regions that GeoNames names in English, and the French overseas territories that
// GeoNames lists as countries of their own ("outre-mer": region of France).
struct FrenchOverrides {
    QHash<QString, QString> countries, regions, overseas;
};

FrenchOverrides readOverrides(const QString& path) {
    FrenchOverrides overrides;
    const QString text = QString::fromUtf8(readAll(path));
    for (const QString& line : text.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 3) {
            fail(QStringLiteral("%1: not three tab-separated fields: %2").arg(path, line));
        }
        if (fields[0] == u"pays") {
            overrides.countries.insert(fields[1], fields[2]);
        } else if (fields[0] == u"region") {
            overrides.regions.insert(fields[1], fields[2]);
        } else if (fields[0] == u"outre-mer") {
            overrides.overseas.insert(fields[1], fields[2]);
        } else {
            fail(QStringLiteral("%1: unknown kind %2").arg(path, fields[0]));
        }
    }
    return overrides;
}

// "Salomon, Îles" -> "Îles Salomon"; other inverted names are in the overrides file.
QString uninvert(const QString& name) {
    const qsizetype comma = name.lastIndexOf(QStringLiteral(", "));
    if (comma < 0) {
        return name;
    }
    const QString tail = name.mid(comma + 2);
    if (tail.startsWith(QStringLiteral("Île"))) {
        return tail + u' ' + name.left(comma);
    }
    return name;
}

QHash<QString, QString> frenchCountryNames(const QString& isoJson, const QString& isoMo,
                                           const QString& countryInfo,
                                           const FrenchOverrides& overrides) {
    QHash<QString, QString> names;
    for (const auto& row : readTable(countryInfo, 5)) {
        names.insert(QString::fromUtf8(row[0]), QString::fromUtf8(row[4]));
    }

    const auto french = readCatalog(isoMo);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(readAll(isoJson), &error);
    if (doc.isNull()) {
        fail(QStringLiteral("%1: %2").arg(isoJson, error.errorString()));
    }
    const QJsonArray entries = doc.object().value(QStringLiteral("3166-1")).toArray();
    if (entries.isEmpty()) {
        fail(QStringLiteral("%1: no \"3166-1\" entries").arg(isoJson));
    }
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        const QString code = entry.value(QStringLiteral("alpha_2")).toString();
        QString chosen;
        for (const char* key : {"common_name", "name"}) {
            const QByteArray english = entry.value(QLatin1String(key)).toString().toUtf8();
            const auto found = french.constFind(english);
            if (!english.isEmpty() && found != french.cend()) {
                chosen = QString::fromUtf8(found.value());
                break;
            }
        }
        if (!chosen.isEmpty()) {
            names.insert(code, uninvert(chosen));
        }
    }
    for (auto it = overrides.countries.cbegin(); it != overrides.countries.cend(); ++it) {
        names.insert(it.key(), it.value());
    }
    return names;
}

struct Row {
    QString name, geoName, asciiName;
    QString region, country;
    double latitude = 0, longitude = 0;
    QString zone;
    qint64 population = 0;
    qint64 geonameId = 0;
    QString label() const {
        return region.isEmpty()
                   ? name + QStringLiteral(" — ") + country
                   : name + QStringLiteral(" — ") + region + QStringLiteral(", ") + country;
    }
};

QString degrees(double value, QChar positive, QChar negative) {
    return QString::number(std::abs(value), 'f', 2).replace(u'.', u',') + QStringLiteral("° ") +
           (value < 0 ? negative : positive);
}

// Homonyms in the same region: the same place listed twice (a city and its township, a town and
// its district, closer than about 10 km, where sunrise differs by well under a minute) keeps
// only its more populous entry; distinct places get their coordinates after the region, so that
// each line of the list reads differently.
void separateHomonyms(std::vector<Row>& rows) {
    QHash<QString, std::vector<qsizetype>> byLabel;
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        byLabel[rows[i].label()].push_back(i); // rows are most populous first
    }
    std::vector<bool> dropped(rows.size(), false);
    for (auto it = byLabel.cbegin(); it != byLabel.cend(); ++it) {
        const auto& group = it.value();
        if (group.size() < 2) {
            continue;
        }
        std::vector<qsizetype> kept;
        for (qsizetype i : group) {
            const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](qsizetype k) {
                return std::abs(rows[k].latitude - rows[i].latitude) < 0.1 &&
                       std::abs(rows[k].longitude - rows[i].longitude) < 0.1;
            });
            if (duplicate) {
                dropped[i] = true;
            } else {
                kept.push_back(i);
            }
        }
        if (kept.size() < 2) {
            continue;
        }
        for (qsizetype i : kept) {
            Row& row = rows[i];
            const QString where =
                degrees(row.latitude, u'N', u'S') + u' ' + degrees(row.longitude, u'E', u'O');
            row.region =
                row.region.isEmpty() ? where : row.region + QStringLiteral(" (") + where + u')';
        }
    }
    std::vector<Row> remaining;
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        if (!dropped[i]) {
            remaining.push_back(std::move(rows[i]));
        }
    }
    rows = std::move(remaining);
}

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
    std::uint16_t index(const QString& s) {
        const auto found = indices_.constFind(s);
        if (found != indices_.cend()) {
            return found.value();
        }
        if (strings_.size() >= place_table::noRegion) {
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) {
        fail(QStringLiteral("usage: make_place_table NAME=PATH... TABLE_OUT ZONES_OUT"));
    }
    const QString zonesOut = args.takeLast();
    const QString tableOut = args.takeLast();
    QHash<QString, QString> in;
    for (const QString& arg : args) {
        const qsizetype eq = arg.indexOf(u'=');
        if (eq < 1) {
            fail(QStringLiteral("not NAME=PATH: %1").arg(arg));
        }
        in.insert(arg.left(eq), arg.mid(eq + 1));
    }
    for (const char* key : {"cities", "admin1", "countryinfo", "geonames-mo", "iso-json", "iso-mo",
                            "tzdata-zi", "zone-tab", "overrides"}) {
        if (!in.contains(QLatin1String(key))) {
            fail(QStringLiteral("missing input %1=PATH").arg(QLatin1String(key)));
        }
    }

    const FrenchOverrides overrides = readOverrides(in[QStringLiteral("overrides")]);
    const QHash<QString, QString> countries =
        frenchCountryNames(in[QStringLiteral("iso-json")], in[QStringLiteral("iso-mo")],
                           in[QStringLiteral("countryinfo")], overrides);
    QHash<QString, QString> regions;
    for (const auto& row : readTable(in[QStringLiteral("admin1")], 2)) {
        regions.insert(QString::fromUtf8(row[0]), QString::fromUtf8(row[1]));
    }
    for (auto it = overrides.regions.cbegin(); it != overrides.regions.cend(); ++it) {
        regions.insert(it.key(), it.value());
    }
    const auto frenchNames = readCatalog(in[QStringLiteral("geonames-mo")]);
    const ZoneLinks links(QString::fromUtf8(readAll(in[QStringLiteral("tzdata-zi")])),
                          QString::fromUtf8(readAll(in[QStringLiteral("zone-tab")])));

    std::vector<Row> rows;
    QMap<QString, QString> replacedZones;
    for (const auto& f : readTable(in[QStringLiteral("cities")], 19)) {
        Row row;
        row.geonameId = f[0].toLongLong();
        row.geoName = QString::fromUtf8(f[1]);
        row.asciiName = QString::fromUtf8(f[2]);
        const auto french = frenchNames.constFind(f[0]);
        row.name = french != frenchNames.cend() ? QString::fromUtf8(french.value()) : row.geoName;
        bool latOk = false, lonOk = false;
        row.latitude = f[4].toDouble(&latOk);
        row.longitude = f[5].toDouble(&lonOk);
        if (!latOk || !lonOk || std::abs(row.latitude) > 90 || std::abs(row.longitude) > 180) {
            fail(QStringLiteral("bad coordinates for %1").arg(row.geoName));
        }
        const QString code = QString::fromUtf8(f[8]);
        if (overrides.overseas.contains(code)) {
            row.region = overrides.overseas.value(code);
            row.country = countries.value(QStringLiteral("FR"));
        } else {
            row.region = regions.value(code + u'.' + QString::fromUtf8(f[10]));
            row.country = countries.value(code);
        }
        if (row.country.isEmpty()) {
            fail(QStringLiteral("no name for the country %1").arg(code));
        }
        row.population = f[14].toLongLong();
        const QString zone = QString::fromUtf8(f[17]);
        row.zone = links.current(zone);
        if (row.zone != zone) {
            replacedZones.insert(zone, row.zone);
        }
        if (!QTimeZone::isTimeZoneIdAvailable(row.zone.toUtf8())) {
            fail(QStringLiteral("time zone %1 of %2 is unknown to QTimeZone")
                     .arg(row.zone, row.geoName));
        }
        rows.push_back(std::move(row));
    }
    if (rows.empty()) {
        fail(QStringLiteral("no places read"));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.population != b.population ? a.population > b.population
                                            : a.geonameId < b.geonameId;
    });
    separateHomonyms(rows);

    StringTable regionTable, countryTable, zoneTable;
    TableWriter places;
    for (const Row& row : rows) {
        places.string(row.name);
        places.string(row.geoName == row.name ? QString() : row.geoName);
        places.string(row.asciiName == row.geoName ? QString() : row.asciiName);
        places.u32(std::uint32_t(std::int32_t(std::lround(row.latitude * 1e5))));
        places.u32(std::uint32_t(std::int32_t(std::lround(row.longitude * 1e5))));
        places.u16(row.region.isEmpty() ? place_table::noRegion : regionTable.index(row.region));
        places.u16(countryTable.index(row.country));
        places.u16(zoneTable.index(row.zone));
        places.u32(std::uint32_t(std::min<qint64>(row.population, 0xffffffff)));
    }
    TableWriter table;
    table.raw(place_table::magic, sizeof place_table::magic);
    regionTable.write(table);
    countryTable.write(table);
    zoneTable.write(table);
    table.u32(std::uint32_t(rows.size()));
    table.raw(places.bytes().constData(), places.bytes().size());
    writeFile(tableOut, table.bytes());

    QStringList zoneIds;
    for (const QString& id : links.recommendedIds()) {
        if (QTimeZone::isTimeZoneIdAvailable(id.toUtf8())) {
            zoneIds.append(id);
        }
    }
    zoneIds.append(QStringLiteral("UTC"));
    zoneIds.sort();
    zoneIds.removeDuplicates();
    writeFile(zonesOut, zoneIds.join(u'\n').toUtf8() + '\n');

    for (auto it = replacedZones.cbegin(); it != replacedZones.cend(); ++it) {
        std::printf("make_place_table: time zone %s -> %s\n", qPrintable(it.key()),
                    qPrintable(it.value()));
    }
    std::printf("make_place_table: %zu places, %lld bytes\n", rows.size(),
                static_cast<long long>(table.bytes().size()));
    return 0;
}
