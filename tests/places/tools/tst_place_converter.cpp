// The parts of the place-table converter whose faults the search would not show, or not
// clearly: the gettext catalogue reader (French names), the replacement of outdated time-zone
// ids, the reading and merging of GeoNames' two lists, the choice of names in other languages,
// the city districts left out, the homonyms merged or told apart, the postal codes joined to
// the communes, the French names of regions and departments, and how a point is written in the
// list.
#include "base/place_text.h"
#include "base/zone_links.h"
#include "tools/city_districts.h"
#include "tools/french_names.h"
#include "tools/geonames_place.h"
#include "tools/homonyms.h"
#include "tools/mo_catalog.h"
#include "tools/other_names.h"
#include "tools/postal_codes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QtEndian>
#include <utility>
#include <vector>

using namespace orvaline;

namespace {

using Messages = std::vector<std::pair<QByteArray, QByteArray>>;

// A catalogue laid out as msgfmt lays it out: header, the two tables, then the strings.
QByteArray moFile(const Messages& messages, bool bigEndian) {
    // Appends one 32-bit word in the byte order asked for. Every number in the file goes through
    // here, so the whole catalogue is consistently little- or big-endian; the strings are plain
    // bytes and need no swapping.
    const auto word = [bigEndian](QByteArray& out, quint32 v) {
        char bytes[4];
        if (bigEndian)
            qToBigEndian(v, bytes);
        else
            qToLittleEndian(v, bytes);
        out.append(bytes, 4);
    };
    // Offsets count bytes from the start of the file. The header is seven words, 28 bytes, and
    // each table entry is two words, a length and an offset. With the three messages of
    // frenchNames the tables start at 28 and 52, and the strings at 76.
    const quint32 count = quint32(messages.size());
    const quint32 originals = 28, translations = originals + 8 * count;
    // File offset of the next string to be written. It runs on through both loops, because the
    // translations follow the ids in one block of strings.
    quint32 at = translations + 8 * count;
    QByteArray head, strings;
    // The magic number goes through the same byte order as the rest, which is how a reader tells
    // the two kinds of file apart.
    word(head, 0x950412de);
    word(head, 0);
    word(head, count);
    word(head, originals);
    word(head, translations);
    // The last two words describe the optional hash table: size 0 and offset 0, so none. They must
    // still be written, or the tables would begin at 20 and no longer at the 28 announced above.
    word(head, 0);
    word(head, 0);
    QByteArray ids, texts;
    // The length leaves out the closing NUL, but the offset has to step over it, hence the + 1.
    // For frenchNames the ids land at 76, 77 and 85: the empty id still takes one byte, and
    // "1816670" takes eight.
    for (const auto& [id, text] : messages) {
        word(ids, quint32(id.size()));
        word(ids, at);
        strings += id + '\0';
        at += quint32(id.size()) + 1;
    }
    // The second loop must go through the messages in the same order as the first: entry n of one
    // table belongs to entry n of the other, and nothing else ties them together. The translations
    // start at 93 for frenchNames.
    for (const auto& [id, text] : messages) {
        word(texts, quint32(text.size()));
        word(texts, at);
        strings += text + '\0';
        at += quint32(text.size()) + 1;
    }
    return head + ids + texts + strings;
}

// The entry with the empty id is the catalogue's header. Ids stand in ascending byte order, as the
// format wants its table of originals; moFile writes them in the order given and does not sort, so
// a new entry must be put in its place.
const Messages frenchNames{{"", "Content-Type: text/plain; charset=UTF-8\n"},
                           {"1816670", "Pékin"},
                           {"2980291", "Saint-Étienne"}};

// Fills the fields the tests compare and leaves the administrative codes unset; a test that needs
// one sets it afterwards. The ASCII name is simply the name, accents included, and every place has
// the same modification date until a test changes it.
GeoNamesPlace place(qint64 id, const QString& name, const QString& feature, double latitude,
                    double longitude, qint64 population, const QString& country = "CH") {
    GeoNamesPlace p;
    p.id = id;
    p.name = name;
    p.asciiName = name;
    p.feature = feature;
    p.latitude = latitude;
    p.longitude = longitude;
    p.population = population;
    p.country = country;
    p.modified = QDate(2023, 1, 1);
    return p;
}

// One entry in the shape of the ISO 3166-2 list: the code carries the country before the hyphen,
// as in "AT-5".
QJsonObject subdivision(const char* code, const char* name, const char* type,
                        const char* parent = nullptr) {
    QJsonObject entry{{"code", code}, {"name", name}, {"type", type}};
    // Without a parent the key is left out altogether, which is not the same as an empty string in
    // the JSON.
    if (parent != nullptr)
        entry.insert("parent", parent);
    return entry;
}

} // namespace

// Stands outside the unnamed namespace and before the test class: the macro specialises a Qt
// template, which has to happen at global scope and before the first column of this type is used.
Q_DECLARE_METATYPE(orvaline::GeoNamesPlace)

class PlaceConverterTest : public QObject {
    Q_OBJECT

private slots:
    void moCatalog_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("readable");
        QTest::newRow("little-endian") << moFile(frenchNames, false) << true;
        QTest::newRow("big-endian") << moFile(frenchNames, true) << true;
        QTest::newRow("empty file") << QByteArray() << false;
        // The source form of a catalogue, not the compiled one: it holds a valid pair, but no
        // binary header.
        QTest::newRow("not a catalogue")
            << QByteArray("msgid \"1816670\"\nmsgstr \"Pékin\"\n") << false;
        // The whole file is 156 bytes. Without the last four, the final translation, 14 bytes from
        // offset 141, loses its end, while the header and both tables are intact.
        QTest::newRow("cut in the strings") << moFile(frenchNames, false).chopped(4) << false;
        // 40 bytes hold the header and 12 bytes of the first table, that is one entry and a half
        // out of three.
        QTest::newRow("cut in the tables") << moFile(frenchNames, false).left(40) << false;
        // The count sits in bytes 8 to 11, lowest byte first in this little-endian file. Changing
        // byte 8 turns 3 into 255, whose two tables alone would need 16 × 255 = 4080 bytes in a
        // file of 156.
        QByteArray huge = moFile(frenchNames, false);
        huge[8] = char(0xff); // message count far beyond the file
        QTest::newRow("count larger than the file") << huge << false;
    }
    void moCatalog() {
        QFETCH(QByteArray, data);
        QFETCH(bool, readable);
        const MoCatalog catalog = readMoCatalog(data);
        QCOMPARE(catalog.error.isEmpty(), readable);
        // A failed reading must leave no messages behind, not even those read before the fault, so
        // a caller cannot go on with half a catalogue.
        if (!readable) {
            QVERIFY(catalog.messages.isEmpty());
            return;
        }
        QCOMPARE(catalog.messages.size(), 2); // the header entry is not a name
        QCOMPARE(QString::fromUtf8(catalog.messages.value("1816670")), QStringLiteral("Pékin"));
        QCOMPARE(QString::fromUtf8(catalog.messages.value("2980291")),
                 QStringLiteral("Saint-Étienne"));
    }

    void zoneLinks_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("current");
        QTest::newRow("a zone stays") << "Europe/Paris"
                                      << "Europe/Paris";
        QTest::newRow("renamed zone") << "Europe/Kiev"
                                      << "Europe/Kyiv";
        QTest::newRow("merged zone") << "Europe/Uzhgorod"
                                     << "Europe/Kyiv";
        // Europe/Bratislava is a link to Europe/Prague in the tzdata text, but the zone table
        // lists it for SK, and that listing wins over the link.
        QTest::newRow("a country's own id stays, link though it is") << "Europe/Bratislava"
                                                                     << "Europe/Bratislava";
        // Two steps: Old/First leads to Old/Second, which leads to Europe/Paris. In the text the
        // first link comes before the line that defines its target, so links cannot be resolved
        // while they are being read.
        QTest::newRow("chain of links") << "Old/First"
                                        << "Europe/Paris";
        // Loop/A and Loop/B point at each other. Following them must come to an end, and the id
        // asked for comes back as it was.
        QTest::newRow("loop in the links") << "Loop/A"
                                           << "Loop/A";
        QTest::newRow("unknown id unchanged") << "Mars/Olympus"
                                              << "Mars/Olympus";
    }
    void zoneLinks() {
        QFETCH(QString, id);
        QFETCH(QString, current);
        // In this compact format "Z" opens a zone and "L" a link, with the target first and the
        // outdated name second: "L Europe/Kyiv Europe/Kiev" makes Kiev the alias.
        const QString tzdataZi = QStringLiteral("# version 2025b\n"
                                                "Z Europe/Paris 0:9:21 - LMT 1891 Mar 16\n"
                                                "Z Europe/Prague 0:57:44 - LMT 1850\n"
                                                "Z Europe/Kyiv 2:2:4 - LMT 1880\n"
                                                "L Europe/Kyiv Europe/Kiev\n"
                                                "L Europe/Kyiv Europe/Uzhgorod\n"
                                                "L Europe/Prague Europe/Bratislava\n"
                                                "L Old/Second Old/First\n"
                                                "L Europe/Paris Old/Second\n"
                                                "L Loop/B Loop/A\n"
                                                "L Loop/A Loop/B\n");
        // The id is the third field, and a fourth may follow, as in the UA line. The comment has
        // tabs and a third field of its own, so a reader that failed to skip it would offer
        // Not/An/Id, which is checked below.
        const QString zoneTab = QStringLiteral("# comment\tXX\tNot/An/Id\n"
                                               "FR\t+4852+00220\tEurope/Paris\n"
                                               "SK\t+4809+01707\tEurope/Bratislava\n"
                                               "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n");
        const ZoneLinks links(tzdataZi, zoneTab);
        QCOMPARE(links.current(id), current);
        // These checks do not depend on the row and are repeated for each. The ids offered come in
        // order, with the link a country has as its own and without the merely renamed one.
        const QStringList offered = links.recommendedIds();
        QVERIFY(std::is_sorted(offered.cbegin(), offered.cend()));
        QVERIFY(offered.contains(QStringLiteral("Europe/Bratislava")));
        QVERIFY(!offered.contains(QStringLiteral("Europe/Kiev")));
        QVERIFY(!offered.contains(QStringLiteral("Not/An/Id")));
    }

    // The two lists hold the same facts in different columns: 19 fields in a cities15000 row, 14
    // in an extract row, which lacks the feature class, admin3 and the elevations among others.
    // Counting from 0, admin2 is field 11 in the first and 9 in the second, admin4 field 13 and
    // 10.
    void readRows_data() {
        QTest::addColumn<bool>("extract"); // else a cities15000 row
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("admin2");
        QTest::addColumn<QString>("admin4"); // the commune's INSEE code
        QTest::newRow("cities15000 row")
            << false
            << QByteArray("3031582\tBourg-en-Bresse\tBourg-en-Bresse\tBourg\t46.20574\t5.2258\tP\t"
                          "PPLA2\tFR\t\tB9\t01\t011\t01053\t41248\t\t251\tEurope/Paris\t"
                          "2019-03-26")
            << QString() << "01"
            << "01053";
        QTest::newRow("extract row")
            << true
            << QByteArray("2983333\tRocamadour\tRocamadour\t\t44.80047\t1.61898\tPPL\tFR\t76\t"
                          "46\t46240\t663\tEurope/Paris\t2016-02-18")
            << QString() << "46"
            << "46240";
        // The line stops after the longitude. The count is checked before any field is used, and
        // the message gives both numbers.
        QTest::newRow("extract row cut short")
            << true << QByteArray("2983333\tRocamadour\tRocamadour\t\t44.80047\t1.61898")
            << "6 fields, 14 expected" << QString() << QString();
        QTest::newRow("latitude beyond the pole")
            << true
            << QByteArray("1\tNowhere\tNowhere\t\t91.5\t1.6\tPPL\tFR\t76\t46\t46240\t663\t"
                          "Europe/Paris\t2016-02-18")
            << "bad coordinates" << QString() << QString();
        // Qt's number parsing can accept "nan", and NaN compares false with every bound, so a test
        // for "greater than 90" alone would let this row through.
        QTest::newRow("latitude not a number")
            << true
            << QByteArray("1\tNowhere\tNowhere\t\tnan\t1.6\tPPL\tFR\t76\t46\t46240\t663\t"
                          "Europe/Paris\t2016-02-18")
            << "bad coordinates" << QString() << QString();
        // The tab at the end matters: the split still yields 14 fields, the last one empty, so the
        // row passes the field count and it is the date that is refused.
        QTest::newRow("no modification date")
            << true
            << QByteArray("1\tNowhere\tNowhere\t\t44.8\t1.6\tPPL\tFR\t76\t46\t46240\t663\t"
                          "Europe/Paris\t")
            << "bad modification date" << QString() << QString();
    }
    void readRows() {
        QFETCH(bool, extract);
        QFETCH(QByteArray, line);
        QFETCH(QString, error);
        QFETCH(QString, admin2);
        QFETCH(QString, admin4);
        const QList<QByteArray> f = line.split('\t');
        const GeoNamesRow row = extract ? readExtractRow(f) : readCities15000Row(f);
        QCOMPARE(row.error, error);
        // The place is looked at only when the row was read; after an error its fields carry no
        // promise.
        if (error.isEmpty()) {
            QCOMPARE(row.place.admin2, admin2);
            QCOMPARE(row.place.admin4, admin4);
        }
    }

    void mergeKeepsTheNewerRow_data() {
        // "older" and "newer" name the lists, first and second argument of mergeNewer, not the
        // dates: in the last row the older list holds the more recent date, and its row wins.
        QTest::addColumn<QDate>("older");
        QTest::addColumn<QDate>("newer");
        QTest::addColumn<qint64>("population"); // of the row kept
        QTest::newRow("the extract's row is newer")
            << QDate(2012, 1, 1) << QDate(2023, 1, 1) << qint64(500);
        QTest::newRow("same day: the newer list's row")
            << QDate(2023, 1, 1) << QDate(2023, 1, 1) << qint64(500);
        QTest::newRow("the cities15000 row is newer")
            << QDate(2023, 2, 1) << QDate(2020, 1, 1) << qint64(15000);
    }
    // The two versions of place 1 differ only in date and population, so the population tells
    // which was kept: 15000 from the first list, 500 from the second.
    void mergeKeepsTheNewerRow() {
        QFETCH(QDate, older);
        QFETCH(QDate, newer);
        QFETCH(qint64, population);
        GeoNamesPlace a = place(1, "Village", "PPL", 45, 5, 15000, "FR");
        a.modified = older;
        GeoNamesPlace b = place(1, "Village", "PPL", 45, 5, 500, "FR");
        b.modified = newer;
        // Each list also has a place the other lacks. Both must survive, so four rows with one
        // shared id make three: 1, then 2, then 3.
        const auto merged = mergeNewer({a, place(2, "Elsewhere", "PPL", 40, 1, 20000, "ES")},
                                       {b, place(3, "Hameau", "PPL", 46, 6, 600, "FR")});
        QCOMPARE(merged.size(), std::size_t(3));
        QCOMPARE(merged[0].population, population);
        QCOMPARE(merged[1].id, qint64(2));
        QCOMPARE(merged[2].id, qint64(3));
    }

    void otherNames_data() {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("the names a French user could type")
            << QStringList{"Monaco di Baviera", "Monachium", "Mnichov"} << qsizetype(10)
            << QStringList{"Monaco di Baviera", "Monachium", "Mnichov"};
        // The place's own names here: Munich, München.
        QTest::newRow("the same words as a name of the place, once folded")
            << QStringList{"MUNICH", "Munchen", "München", "Múnich"} << qsizetype(10)
            << QStringList{};
        // "Marseilles" for Marseille: kept, or the text finds Marseilles-lès-Aubigny.
        QTest::newRow("spellings close to a name of the place")
            << QStringList{"Munic", "Muenich", "Münichen"} << qsizetype(10)
            << QStringList{"Munic", "Muenich", "Münichen"};
        // The candidates are compared with each other as well as with the place's names: "Monácum"
        // folds to "Monacum", which is already kept, and the spelling met first stays.
        QTest::newRow("two candidates that fold alike: the first")
            << QStringList{"Monacum", "Monácum"} << qsizetype(10) << QStringList{"Monacum"};
        QTest::newRow("two close candidates, both far from the place's names")
            << QStringList{"Monachium", "Monachum"} << qsizetype(10)
            << QStringList{"Monachium", "Monachum"};
        QTest::newRow("other scripts, codes and transliterations left out")
            << QStringList{"Мюнхен", "ミュンヘン", "MUC", "mu ni hei", "Munich 1", "Mnichov"}
            << qsizetype(10) << QStringList{"Mnichov"};
        QTest::newRow("a name with a Latin letter and a Greek one")
            << QStringList{"Μünchen"} << qsizetype(10) << QStringList{};
        // All three names would do; the limit of 2 cuts the list from its end, so the order of the
        // candidates decides.
        QTest::newRow("no more than the limit, in GeoNames' order")
            << QStringList{"Minca", "Mnichov", "Monachium"} << qsizetype(2)
            << QStringList{"Minca", "Mnichov"};
        QTest::newRow("blanks around a name")
            << QStringList{" Minca "} << qsizetype(2) << QStringList{"Minca"};
        // Builds "M" followed by sixty small m: 61 letters shaped like an ordinary name, with one
        // capital in front, so that the length is the only thing wrong with it.
        QTest::newRow("empty and too long")
            << QStringList{"", QString(61, u'M').toLower().replace(0, 1, "M")} << qsizetype(10)
            << QStringList{};
    }
    void otherNames() {
        QFETCH(QStringList, candidates);
        QFETCH(qsizetype, limit);
        QFETCH(QStringList, kept);
        // The place's own names are the same for every row, so each expected list is to be read
        // against "Munich" and "München".
        QCOMPARE(chooseOtherNames(candidates, {"Munich", "München"}, limit), kept);
    }

    void cityDistricts_data() {
        QTest::addColumn<GeoNamesPlace>("district");
        QTest::addColumn<bool>("leftOut");
        // Zürich: 47.36667 N, 8.55 E, 341 730 inhabitants.
        QTest::newRow("a Kreis of Zürich, 3 km from the city")
            << place(2658007, "Zürich (Kreis 3) / Alt-Wiedikon", "PPLX", 47.36201, 8.51497, 14931)
            << true;
        QTest::newRow("a district whose name begins differently")
            << place(2, "Witikon", "PPLX", 47.36, 8.59, 9099) << false;
        // 47.9 − 47.36667 is about 0.53 degrees of latitude, at some 111 km a degree roughly 59
        // km. Name, feature and country all fit, so distance alone keeps this one.
        QTest::newRow("a namesake 60 km away")
            << place(3, "Zürich (Kreis 3)", "PPLX", 47.9, 8.55, 14931) << false;
        QTest::newRow("a namesake in another country")
            << place(4, "Zürich (Kreis 3)", "PPLX", 47.36201, 8.51497, 14931, "DE") << false;
        // 400 000 against the city's 341 730: name, feature and distance fit, and only the
        // population speaks against it.
        QTest::newRow("a district more populous than the town named like it")
            << place(5, "Zürich Nord", "PPLX", 47.37, 8.55, 400000) << false;
        QTest::newRow("a town of the city's name, not a district")
            << place(6, "Zürich (Kreis 3)", "PPL", 47.36201, 8.51497, 14931) << false;
        // The name has to go on after the city's name; an equal name does not make a district.
        QTest::newRow("the city's own name is no district of it")
            << place(7, "Zürich", "PPLX", 47.37, 8.55, 1000) << false;
        // As cities500 files Marseille's arrondissements ("Marseille 13").
        QTest::newRow("an arrondissement, PPLA5")
            << place(8, "Zürich 03", "PPLA5", 47.36, 8.52, 14931) << true;
        QTest::newRow("a former commune, PPLA5 under a name of its own (Drongen of Ghent)")
            << place(9, "Wiedikon", "PPLA5", 47.36, 8.52, 14931) << false;
    }
    // Each district is judged beside the same Zürich. The answer holds one flag per place, in the
    // order of the places, and the city itself must never be flagged, whatever stands next to it.
    void cityDistricts() {
        QFETCH(GeoNamesPlace, district);
        QFETCH(bool, leftOut);
        const std::vector<GeoNamesPlace> places{
            place(2657896, "Zürich", "PPLA", 47.36667, 8.55, 341730), district};
        const std::vector<bool> found = findCityDistricts(places);
        QCOMPARE(found[0], false);
        QCOMPARE(found[1], leftOut);
    }

    // Rows most populous first, as the converter hands them over.
    void homonyms_data() {
        QTest::addColumn<QList<QStringList>>("rows"); // name, region, department, lat, lon
        QTest::addColumn<QStringList>("labels");      // of the rows kept, in order
        const QString na = QStringLiteral("Nouvelle-Aquitaine");
        const QString ara = QStringLiteral("Auvergne-Rhône-Alpes");
        QTest::newRow("two Cénac of one region, by their department")
            << QList<QStringList>{{"Cénac", na, "Gironde", "44.78", "-0.45"},
                                  {"Cénac", na, "Dordogne", "44.80", "1.21"}}
            << QStringList{"Cénac — Gironde, Nouvelle-Aquitaine, France",
                           "Cénac — Dordogne, Nouvelle-Aquitaine, France"};
        // The points are less than 300 m apart, closer than the two Ambert below, which are
        // merged. The department differs here, and that outweighs the distance.
        QTest::newRow("the two Seyssel facing each other across the Rhône stay two")
            << QList<QStringList>{{"Seyssel", ara, "Haute-Savoie", "45.9594", "5.8342"},
                                  {"Seyssel", ara, "Ain", "45.9572", "5.8356"}}
            << QStringList{"Seyssel — Haute-Savoie, Auvergne-Rhône-Alpes, France",
                           "Seyssel — Ain, Auvergne-Rhône-Alpes, France"};
        // About 1.4 km apart in the same department, so taken for one place. Once a single row is
        // left there is no homonym any more, and the label goes without the department.
        QTest::newRow("listed twice in one department: the more populous kept")
            << QList<QStringList>{{"Ambert", ara, "Puy-de-Dôme", "45.55", "3.74"},
                                  {"Ambert", ara, "Puy-de-Dôme", "45.56", "3.75"}}
            << QStringList{"Ambert — Auvergne-Rhône-Alpes, France"};
        // Nearly 70 km apart, too far to be one place listed twice. Both are in Gironde, so the
        // department would not tell them apart and is left out of the label; the coordinates do it
        // alone.
        QTest::newRow("two of one department, far apart: by their coordinates")
            << QList<QStringList>{{"Cazaux", na, "Gironde", "44.54", "-1.16"},
                                  {"Cazaux", na, "Gironde", "44.99", "-0.55"}}
            << QStringList{"Cazaux — Nouvelle-Aquitaine (44,54° N 1,16° O), France",
                           "Cazaux — Nouvelle-Aquitaine (44,99° N 0,55° O), France"};
        // Coordinates go only to the two rows that share a department; Landes is already told
        // apart by its name. The rows keep their order, though the two of Gironde are not next to
        // each other.
        QTest::newRow("three: one department holds two, by department and coordinates")
            << QList<QStringList>{{"Cazaux", na, "Gironde", "44.54", "-1.16"},
                                  {"Cazaux", na, "Landes", "43.7", "-0.9"},
                                  {"Cazaux", na, "Gironde", "44.99", "-0.55"}}
            << QStringList{"Cazaux — Gironde, Nouvelle-Aquitaine (44,54° N 1,16° O), France",
                           "Cazaux — Landes, Nouvelle-Aquitaine, France",
                           "Cazaux — Gironde, Nouvelle-Aquitaine (44,99° N 0,55° O), France"};
        QTest::newRow("outside France, by their coordinates")
            << QList<QStringList>{{"Hale", "Angleterre", "", "51.23", "-0.79"},
                                  {"Hale", "Angleterre", "", "53.38", "-2.33"}}
            << QStringList{"Hale — Angleterre (51,23° N 0,79° O), Royaume-Uni",
                           "Hale — Angleterre (53,38° N 2,33° O), Royaume-Uni"};
        // The region is part of every label, so these two already read differently, and neither
        // department nor coordinates are needed.
        QTest::newRow("one name in two regions: nothing added")
            << QList<QStringList>{{"Vienne", ara, "Isère", "45.52", "4.87"},
                                  {"Vienne", na, "Vienne", "46.5", "0.5"}}
            << QStringList{"Vienne — Auvergne-Rhône-Alpes, France",
                           "Vienne — Nouvelle-Aquitaine, France"};
    }
    void homonyms() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, labels);
        // No population is set on these rows: which of them counts as the more populous rests on
        // their order alone.
        std::vector<TableRow> table;
        for (const QStringList& r : rows) {
            TableRow row;
            row.name = r[0];
            row.region = r[1];
            row.department = r[2];
            // "Gironde" gives "Gir" and "Dordogne" gives "Dor". A new row must not bring in two
            // departments that begin alike: Haute-Savoie and Haute-Loire would both become "Hau"
            // and count as one.
            row.departmentCode = r[2].left(3); // one code per department here
            row.country = r[2].isEmpty() ? QStringLiteral("Royaume-Uni") : QStringLiteral("France");
            row.latitude = r[3].toDouble();
            row.longitude = r[4].toDouble();
            table.push_back(row);
        }
        // Works on the table in place: it removes the duplicates, marks the rows that need telling
        // apart, and returns how many rows it removed, 1 for Ambert and 0 for the others.
        const std::size_t merged = separateHomonyms(table);
        QStringList kept;
        for (const TableRow& row : table)
            kept.append(row.label());
        QCOMPARE(kept, labels);
        QCOMPARE(merged, std::size_t(rows.size() - labels.size()));
    }

    void postalCodesRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // its beginning; empty when the text reads
        // The commune codes of Corsica contain a letter, so they are kept as text and cannot be
        // read as numbers. Several postal codes stay together in one string, separated by single
        // blanks.
        QTest::newRow("comments, a commune of Corsica and one with several codes")
            << "# comment\n2A004\t20000 20090\n44109\t44000 44100 44200 44300\n"
            << "";
        QTest::newRow("a code of four digits") << "44109\t4400\n"
                                               << "not \"INSEE";
        QTest::newRow("two blanks between codes") << "44109\t44000  44100\n"
                                                  << "not \"INSEE";
        QTest::newRow("no tab") << "44109 44000\n"
                                << "not \"INSEE";
        // A text without a single entry is an error, so an empty table is never mistaken for one
        // that was read.
        QTest::newRow("nothing but comments") << "# only\n"
                                              << "no postal codes";
    }
    void postalCodesRead() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        const PostalCodes codes = readPostalCodes(text);
        // Only the beginning of the message is compared. The empty case needs its own branch:
        // every string starts with an empty one, so startsWith alone would accept any error where
        // none is expected.
        QVERIFY2(error.isEmpty() ? codes.error.isEmpty() : codes.error.startsWith(error),
                 qPrintable(codes.error));
        // These values belong to the one readable row; another readable row would have to contain
        // both communes too.
        if (error.isEmpty()) {
            QCOMPARE(codes.byCommune.value("2A004"), QStringLiteral("20000 20090"));
            QCOMPARE(codes.byCommune.value("44109"), QStringLiteral("44000 44100 44200 44300"));
        }
    }

    // Each place's codes; places most populous first, as the converter hands them over.
    void postalCodesOfPlaces_data() {
        QTest::addColumn<QList<GeoNamesPlace>>("places");
        QTest::addColumn<QStringList>("codes");
        // The population also serves as the id, so two places in one row need different
        // populations.
        const auto commune = [](const char* name, const char* feature, qint64 population,
                                const char* country, const char* insee) {
            GeoNamesPlace p = place(population, name, feature, 45, 5, population, country);
            p.admin4 = QString::fromUtf8(insee);
            return p;
        };
        QTest::newRow("a commune, by its INSEE code")
            << QList<GeoNamesPlace>{commune("Nantes", "PPLA", 318808, "FR", "44109")}
            << QStringList{"44000 44100 44200 44300"};
        // Both places carry the commune's code 13055. The quarter, a PPLX, gets an empty string
        // instead of all the codes of the city.
        QTest::newRow("Marseille, its arrondissements' codes; its quarter none")
            << QList<GeoNamesPlace>{commune("Marseille", "PPLA", 870731, "FR", "13055"),
                                    commune("Mazargues", "PPLX", 5000, "FR", "13055")}
            << QStringList{"13001 13002 13016", ""};
        // The smaller place stands first here, so coming first with a code is not enough to
        // receive its postal codes.
        QTest::newRow("a place filed under a larger commune's code gets none")
            << QList<GeoNamesPlace>{commune("Tassin-la-Demi-Lune", "PPL", 16920, "FR", "13055"),
                                    commune("Marseille", "PPLA", 870731, "FR", "13055")}
            << QStringList{"", "13001 13002 13016"};
        QTest::newRow("an overseas department, a country of its own to GeoNames")
            << QList<GeoNamesPlace>{commune("Les Abymes", "PPLA3", 58000, "GP", "97101")}
            << QStringList{"97139"};
        // 44109 is in the table, with the codes of Nantes. Only the country keeps them from
        // Genève.
        QTest::newRow("outside France, whatever its admin4")
            << QList<GeoNamesPlace>{commune("Genève", "PPLA", 183981, "CH", "44109")}
            << QStringList{""};
        QTest::newRow("an INSEE code the codes do not hold")
            << QList<GeoNamesPlace>{commune("Nulle-Part", "PPL", 500, "FR", "99999")}
            << QStringList{""};
    }
    void postalCodesOfPlaces() {
        QFETCH(QList<GeoNamesPlace>, places);
        QFETCH(QStringList, codes);
        const PostalCodes table = readPostalCodes(QStringLiteral(
            "13055\t13001 13002 13016\n44109\t44000 44100 44200 44300\n97101\t97139\n"));
        QVERIFY(table.error.isEmpty());
        // The result has one string per place, in the same order, empty where there are no codes.
        // The places are copied into a vector because the test column carries a QList.
        const std::vector<QString> found =
            postalCodesOf(std::vector<GeoNamesPlace>(places.cbegin(), places.cend()), table);
        QCOMPARE(QStringList(found.cbegin(), found.cend()), codes);
    }

    void listedNames_data() {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("listed");
        QTest::newRow("inverted island name") << "Salomon, Îles"
                                              << "Îles Salomon";
        // The first letter is not ASCII, so the capital has to come from Unicode case mapping.
        QTest::newRow("small first letter") << "îles Cook"
                                            << "Îles Cook";
        // Only a plain "Îles" after the comma is moved to the front; any other inversion comes
        // back untouched, as does the one with a bracket below.
        QTest::newRow("other inversion kept for the hand list") << "Russie, Fédération de"
                                                                << "Russie, Fédération de";
        QTest::newRow("inversion with a bracket kept") << "Malouines, Îles (Falkland)"
                                                       << "Malouines, Îles (Falkland)";
    }
    void listedNames() {
        QFETCH(QString, iso);
        QFETCH(QString, listed);
        QCOMPARE(listedName(iso), listed);
    }

    void regionAndDepartmentNames_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("geoName");
        QTest::addColumn<QString>("french");
        QTest::newRow("translated") << "AT"
                                    << "Salzburg"
                                    << "Salzbourg";
        QTest::newRow("matched by the ASCII name") << "AT"
                                                   << "Kaernten"
                                                   << "Carinthie";
        // "Tokyo" is the name again without its accents and brings nothing French, so the answer
        // is empty.
        QTest::newRow("a translation that only drops accents") << "JP"
                                                               << "Tōkyō" << QString();
        QTest::newRow("no subdivision of that name") << "AT"
                                                     << "Vienna" << QString();
        // Salzburg is in the list, but under "AT-5": the country before the hyphen has to match as
        // well.
        QTest::newRow("the same name in another country") << "DE"
                                                          << "Salzburg" << QString();
        // XX-1 and XX-2 are both called Centre. Nothing says which is meant, so neither is chosen.
        QTest::newRow("a name two subdivisions share") << "XX"
                                                       << "Centre" << QString();
    }
    void regionAndDepartmentNames() {
        QFETCH(QString, country);
        QFETCH(QString, geoName);
        QFETCH(QString, french);
        // The French entries serve the department lookups: their codes lose the "FR-", and the
        // parent is the region's code. Thus "38" gives Isère, and the region "RE" leads to the
        // department "974".
        const QJsonArray iso{subdivision("AT-5", "Salzburg", "State"),
                             subdivision("AT-2", "Kärnten", "State"),
                             subdivision("JP-13", "Tôkyô", "Prefecture"),
                             subdivision("XX-1", "Centre", "Region"),
                             subdivision("XX-2", "Centre", "District"),
                             subdivision("FR-38", "Isère", "Metropolitan department", "ARA"),
                             subdivision("FR-974", "La Réunion", "Overseas department", "RE"),
                             subdivision("FR-NC", "Nouvelle-Calédonie", "Overseas collectivity")};
        const Catalog catalog{{"Salzburg", "Salzbourg"},
                              {"Kärnten", "Carinthie"},
                              {"Tôkyô", "Tokyo"},
                              {"Centre", "Centre"}};
        const FrenchSubdivisions names(iso, catalog);
        // Only Carinthia is given an ASCII name that differs from its name. "Kaernten" does not
        // match "Kärnten" once the accent is dropped, but "Karnten" does, so the second name is
        // the one that finds it.
        const QString ascii = geoName == u"Kaernten" ? QStringLiteral("Karnten") : geoName;
        // An empty answer means that no French name is known; the null QString() expected in those
        // rows compares equal to any empty string.
        QCOMPARE(names.regionName(country, geoName, ascii), french);
        // Isère is not in the catalogue: department names come straight from the ISO list, which
        // already has them in French.
        QCOMPARE(names.departmentName("38"), QStringLiteral("Isère"));
        // FR-NC is a collectivity, not a department, and has no parent, so both lookups by "NC"
        // find nothing.
        QCOMPARE(names.departmentName("NC"), QString());
        QCOMPARE(names.overseasDepartmentCode("RE"), QStringLiteral("974"));
        QCOMPARE(names.overseasDepartmentCode("NC"), QString());
    }

    void overrides_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("the three kinds and a comment")
            << "# note\npays\tTR\tTurquie\nregion\tFR.84\tAuvergne-Rhône-Alpes\n"
               "outre-mer\tRE\tLa Réunion\n"
            << true;
        QTest::newRow("unknown kind") << "ville\tX\tY\n" << false;
        // Two fields only, whereas the next row has its third field, left empty by the tab at the
        // end. Either one makes the whole text unreadable.
        QTest::newRow("a field missing") << "pays\tTR\n" << false;
        QTest::newRow("an empty name") << "pays\tTR\t\n" << false;
    }
    void overrides() {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        const FrenchOverrides read = readFrenchOverrides(text);
        QCOMPARE(read.error.isEmpty(), readable);
        // One kind of line fills one table: "pays" the countries, "region" the regions,
        // "outre-mer" the overseas departments, each by the code in the second field.
        if (readable) {
            QCOMPARE(read.countries.value("TR"), QStringLiteral("Turquie"));
            QCOMPARE(read.regions.value("FR.84"), QStringLiteral("Auvergne-Rhône-Alpes"));
            QCOMPARE(read.overseas.value("RE"), QStringLiteral("La Réunion"));
        }
    }

    // The spellings the list and the summary line use.
    void pointTexts_data() {
        // The number is written without its sign, which picks the letter instead: N or S for a
        // latitude, E or O (ouest) for a longitude. The decimal separator is a comma.
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("latitude");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("north, rounded") << 45.7578 << true << 2 << "45,76° N";
        QTest::newRow("south") << -33.92584 << true << 2 << "33,93° S";
        QTest::newRow("west is O") << -0.7869 << false << 2 << "0,79° O";
        QTest::newRow("east") << 4.8357 << false << 2 << "4,84° E";
        // −1 decimals asks for the digits the number needs and no more: 48.8534 keeps its four,
        // and −2.0 below becomes "2", without a comma.
        QTest::newRow("as typed, every digit") << 48.8534 << true << -1 << "48,8534° N";
        QTest::newRow("as typed, a whole number") << -2.0 << false << -1 << "2° O";
    }
    void pointTexts() {
        QFETCH(double, degrees);
        QFETCH(bool, latitude);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(coordinateText(degrees,
                                latitude ? CoordinateAxis::Latitude : CoordinateAxis::Longitude,
                                decimals),
                 text);
    }

    void labels_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("label");
        QTest::newRow("with a region") << "La Réunion"
                                       << "Saint-Denis — La Réunion, France";
        // Without a region its comma goes too, so the country follows the dash directly.
        QTest::newRow("without one") << QString() << "Saint-Denis — France";
    }
    void labels() {
        QFETCH(QString, region);
        QFETCH(QString, label);
        QCOMPARE(placeLabel(u"Saint-Denis", region, u"France"), label);
    }
};

// Runs the slots without a GUI application, so no display is needed. The class is declared in this
// source file, so its moc output has to be included here, after the declaration.
QTEST_GUILESS_MAIN(PlaceConverterTest)
#include "tst_place_converter.moc"
