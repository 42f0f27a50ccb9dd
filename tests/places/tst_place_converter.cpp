// The two readers of the place-table converter whose faults would not show in the search: the
// gettext catalogue reader (French names) and the replacement of outdated time-zone ids.
#include "mo_catalog.h"
#include "zone_links.h"

#include <QTest>
#include <QtEndian>
#include <utility>
#include <vector>

using namespace orvaline;

namespace {

using Messages = std::vector<std::pair<QByteArray, QByteArray>>;

// A catalogue laid out as msgfmt lays it out: header, the two tables, then the strings.
QByteArray moFile(const Messages& messages, bool bigEndian) {
    // Every number in the catalogue goes through here, so the two byte orders differ in nothing
    // else.
    const auto word = [bigEndian](QByteArray& out, quint32 v) {
        char bytes[4];
        if (bigEndian)
            qToBigEndian(v, bytes);
        else
            qToLittleEndian(v, bytes);
        out.append(bytes, 4);
    };
    const quint32 count = quint32(messages.size());
    // The seven header words take 28 bytes, and a table entry, a length and an offset, takes 8.
    // With three messages the ids' table starts at 28, the texts' table at 52 and the strings at
    // 76.
    const quint32 originals = 28, translations = originals + 8 * count;
    quint32 at = translations + 8 * count;
    QByteArray head, strings;
    word(head, 0x950412de);
    word(head, 0);
    word(head, count);
    word(head, originals);
    word(head, translations);
    word(head, 0);
    word(head, 0);
    QByteArray ids, texts;
    for (const auto& [id, text] : messages) {
        word(ids, quint32(id.size()));
        word(ids, at);
        // The terminating zero is stored but not counted in the entry's length, so the next string
        // starts one byte further: for "1816670" the table says 7 and the offset moves by 8.
        strings += id + '\0';
        at += quint32(id.size()) + 1;
    }
    // A second pass, because the offset must first have gone past all the ids. For the three
    // French messages these take 1 + 8 + 8 = 17 bytes, so the first text lies at 93.
    for (const auto& [id, text] : messages) {
        word(texts, quint32(text.size()));
        word(texts, at);
        strings += text + '\0';
        at += quint32(text.size()) + 1;
    }
    return head + ids + texts + strings;
}

// The ids stand in ascending order, as the format wants them; moFile writes the entries as given
// and does not sort.
const Messages frenchNames{{"", "Content-Type: text/plain; charset=UTF-8\n"},
                           {"1816670", "Pékin"},
                           {"2980291", "Saint-Étienne"}};

} // namespace

class PlaceConverterTest : public QObject {
    Q_OBJECT

private slots:
    void moCatalog_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("readable");
        QTest::newRow("little-endian") << moFile(frenchNames, false) << true;
        QTest::newRow("big-endian") << moFile(frenchNames, true) << true;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("not a catalogue")
            << QByteArray("msgid \"1816670\"\nmsgstr \"Pékin\"\n") << false;
        // The last text loses its end while the header and the tables stay whole, so the fault
        // shows only when an entry's offset and length are held against the file's size.
        QTest::newRow("cut in the strings") << moFile(frenchNames, false).chopped(4) << false;
        QTest::newRow("cut in the tables") << moFile(frenchNames, false).left(40) << false;
        QByteArray huge = moFile(frenchNames, false);
        // In little-endian order byte 8 is the lowest byte of the count, so 3 becomes 255 and the
        // ids' table alone would need 2040 bytes.
        huge[8] = char(0xff); // message count far beyond the file
        QTest::newRow("count larger than the file") << huge << false;
    }
    void moCatalog() {
        QFETCH(QByteArray, data);
        QFETCH(bool, readable);
        const MoCatalog catalog = readMoCatalog(data);
        QCOMPARE(catalog.error.isEmpty(), readable);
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
        QTest::newRow("a country's own id stays, link though it is") << "Europe/Bratislava"
                                                                     << "Europe/Bratislava";
        QTest::newRow("chain of links") << "Old/First"
                                        << "Europe/Paris";
        // Loop/A leads to Loop/B and back, so following the links has to stop by itself and give
        // back the id it was asked for.
        QTest::newRow("loop in the links") << "Loop/A"
                                           << "Loop/A";
        QTest::newRow("unknown id unchanged") << "Mars/Olympus"
                                              << "Mars/Olympus";
    }
    void zoneLinks() {
        QFETCH(QString, id);
        QFETCH(QString, current);
        // An L line names the target first and the alias second. Old/First stands before the line
        // that resolves Old/Second, so a chain cannot be settled from the lines read so far.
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
        // The id is the third tab-separated column. Bratislava is listed here although tzdataZi
        // links it to Prague, so it stays; Uzhgorod is absent and gives way to Kyiv. The comment
        // line has the same columns, so a reader that did not skip it would offer Not/An/Id.
        const QString zoneTab = QStringLiteral("# comment\tXX\tNot/An/Id\n"
                                               "FR\t+4852+00220\tEurope/Paris\n"
                                               "SK\t+4809+01707\tEurope/Bratislava\n"
                                               "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n");
        const ZoneLinks links(tzdataZi, zoneTab);
        QCOMPARE(links.current(id), current);
        const QStringList offered = links.recommendedIds();
        QVERIFY(std::is_sorted(offered.cbegin(), offered.cend()));
        QVERIFY(offered.contains(QStringLiteral("Europe/Bratislava")));
        QVERIFY(!offered.contains(QStringLiteral("Europe/Kiev")));
        QVERIFY(!offered.contains(QStringLiteral("Not/An/Id")));
    }
};

QTEST_GUILESS_MAIN(PlaceConverterTest)
#include "tst_place_converter.moc"
