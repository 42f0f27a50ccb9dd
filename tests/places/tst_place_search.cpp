// The place search of the "Ville" field, on the table built into the program: what a French
// user types, homonyms, texts that match nothing, and the data each place carries.
#include "orvaline/place_index.h"

#include <QSet>
#include <QTest>
#include <QTimeZone>

using namespace orvaline;

namespace {

const PlaceIndex& index() {
    static const PlaceIndex loaded = PlaceIndex::loadBuiltIn();
    return loaded;
}

QStringList labels(const QList<const Place*>& places) {
    QStringList list;
    for (const Place* place : places)
        list.append(place->label());
    return list;
}

} // namespace

class PlaceSearchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(index().size() > 20000); }

    void firstHit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        const QString saintEtienne = QStringLiteral("Saint-Étienne — Rhône-Alpes, France");
        QTest::newRow("abbreviation st") << "st etienne" << saintEtienne;
        QTest::newRow("abbreviation with a full stop") << "St. Étienne" << saintEtienne;
        QTest::newRow("hyphen, no accent") << "saint-etienne" << saintEtienne;
        QTest::newRow("as written") << "Saint-Étienne" << saintEtienne;
        QTest::newRow("capitals and accent") << "SAINT ÉTIENNE" << saintEtienne;
        QTest::newRow("second word alone") << "etienne" << saintEtienne;
        QTest::newRow("abbreviation ste") << "ste foy les lyon"
                                          << "Sainte-Foy-lès-Lyon — Rhône-Alpes, France";
        QTest::newRow("abbreviation mt") << "mt de marsan"
                                         << "Mont-de-Marsan — Aquitaine, France";
        QTest::newRow("region named in French by hand") << "munich"
                                                        << "Munich — Bavière, Allemagne";
        QTest::newRow("country named in French by hand") << "moscou"
                                                         << "Moscou — Moscou, Russie";
        QTest::newRow("geneve") << "geneve"
                                << "Genève — Genève, Suisse";
        QTest::newRow("montreal") << "montreal"
                                  << "Montréal — Québec, Canada";
        QTest::newRow("pekin, its French name") << "pekin"
                                                << "Pékin — Pékin, Chine";
        QTest::newRow("beijing, GeoNames' name") << "beijing"
                                                 << "Pékin — Pékin, Chine";
        const QString cairo = QStringLiteral("Le Caire — Gouvernorat du Caire, Égypte");
        QTest::newRow("le caire") << "le caire" << cairo;
        QTest::newRow("cairo") << "cairo" << cairo;
        QTest::newRow("prefix of a word, most populous first") << "par"
                                                               << "Paris — Île-de-France, France";
        QTest::newRow("sharp s typed") << "Gießen"
                                       << "Giessen — Hesse, Allemagne";
        QTest::newRow("blanks around") << "  lyon  "
                                       << "Lyon — Rhône-Alpes, France";
        QTest::newRow("overseas department") << "fort de france"
                                             << "Fort-de-France — Martinique, France";
        QTest::newRow("overseas collectivity") << "noumea"
                                               << "Nouméa — Nouvelle-Calédonie, France";
    }
    void firstHit() {
        QFETCH(QString, typed);
        QFETCH(QString, label);
        const auto found = index().search(typed);
        QVERIFY2(!found.isEmpty(), qPrintable(typed));
        QCOMPARE(found.first()->label(), label);
    }

    // Places with one name: each line of the list must read differently, and each be there.
    void homonyms_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Saint-Denis, Réunion and Île-de-France")
            << "saint denis"
            << QStringList{"Saint-Denis — La Réunion, France",
                           "Saint-Denis — Île-de-France, France"};
        QTest::newRow("Cayenne, the French Guiana one")
            << "cayenne" << QStringList{"Cayenne — Guyane, France"};
        QTest::newRow("two Hale in England, told apart by their coordinates")
            << "hale"
            << QStringList{"Hale — Angleterre (51,23° N 0,79° O), Royaume-Uni",
                           "Hale — Angleterre (53,38° N 2,33° O), Royaume-Uni"};
        QTest::newRow("San Fernando, several countries") << "san fernando" << QStringList{};
    }
    void homonyms() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        const QStringList shown = labels(index().search(typed));
        QVERIFY2(shown.size() >= 2, qPrintable(shown.join(u'|')));
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());
        for (const QString& label : expected)
            QVERIFY2(shown.contains(label),
                     qPrintable(label + QStringLiteral(" not in ") + shown.join(u'|')));
    }

    void nothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks only") << "    ";
        QTest::newRow("punctuation only") << "—'-,.!?";
        QTest::newRow("nonsense") << "xqzwvkj";
        QTest::newRow("one good word, one nonsense") << "paris xqzwvkj";
        QTest::newRow("words in the wrong order") << "etienne saint";
        QTest::newRow("a million letters") << QString(1'000'000, u'a');
        QTest::newRow("a city's name two hundred thousand times")
            << QStringLiteral("paris ").repeated(200'000);
        QTest::newRow("a million blanks after a city")
            << QStringLiteral("lyon") + QString(1'000'000, u' ') + QStringLiteral("x");
        QTest::newRow("a million combining accents")
            << QStringLiteral("l") + QString(1'000'000, QChar(0x0301)) + QStringLiteral("yon x");
    }
    void nothing() {
        QFETCH(QString, typed);
        QVERIFY2(index().search(typed).isEmpty(), qPrintable(typed.left(40)));
    }

    void rankedByPopulationUpToLimit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qsizetype>("limit");
        QTest::newRow("one letter, ten places") << "s" << qsizetype(10);
        QTest::newRow("abbreviation matches saint and st...") << "st" << qsizetype(25);
        QTest::newRow("limit of one") << "a" << qsizetype(1);
    }
    void rankedByPopulationUpToLimit() {
        QFETCH(QString, typed);
        QFETCH(qsizetype, limit);
        const auto found = index().search(typed, limit);
        QCOMPARE(found.size(), limit);
        for (qsizetype i = 1; i < found.size(); ++i)
            QVERIFY(found[i - 1]->population >= found[i]->population);
    }

    void abbreviationAlsoMatchesItsOwnLetters() {
        const QStringList shown = labels(index().search(u"st", 200));
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(),
                            [](const QString& l) { return l.startsWith(u"Saint-"); }));
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(),
                            [](const QString& l) { return l.startsWith(u"Stockholm"); }));
    }

    void placeData_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("zone");
        QTest::newRow("Paris") << "paris" << 48.85341 << 2.3488 << "Europe/Paris";
        QTest::newRow("southern, western hemisphere")
            << "ushuaia" << -54.8 << -68.3 << "America/Argentina/Ushuaia";
        QTest::newRow("outdated zone Europe/Uzhgorod")
            << "uzhhorod" << 48.61667 << 22.3 << "Europe/Kyiv";
        QTest::newRow("outdated zone Asia/Rangoon")
            << "yangon" << 16.805 << 96.15611 << "Asia/Yangon";
        QTest::newRow("Reunion keeps its own zone")
            << "saint denis" << -20.88231 << 55.4504 << "Indian/Reunion";
    }
    void placeData() {
        QFETCH(QString, typed);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, zone);
        const auto found = index().search(typed, 1);
        QVERIFY2(!found.isEmpty(), qPrintable(typed));
        const Place& place = *found.first();
        QVERIFY2(qAbs(place.latitude - latitude) < 0.01, qPrintable(place.label()));
        QVERIFY2(qAbs(place.longitude - longitude) < 0.01, qPrintable(place.label()));
        QCOMPARE(place.timeZoneId, zone);
        QVERIFY(QTimeZone(zone.toUtf8()).isValid());
    }

    void knownTimeZoneIdsAreCurrentAndSorted() {
        const QStringList ids = knownTimeZoneIds();
        QVERIFY(std::is_sorted(ids.cbegin(), ids.cend()));
        for (const char* id : {"Europe/Paris", "Europe/Kyiv", "Indian/Reunion", "UTC"})
            QVERIFY2(ids.contains(QLatin1String(id)), id);
        QVERIFY(!ids.contains(QStringLiteral("Europe/Kiev")));
        for (const QString& id : ids)
            QVERIFY2(QTimeZone::isTimeZoneIdAvailable(id.toUtf8()), qPrintable(id));
    }

    void creditNamesSourceLicenceAndConversion() {
        const QString credit = placeDataCredit();
        for (const char* part : {"GeoNames", "geonames.org", "CC BY 4.0",
                                 "creativecommons.org/licenses/by/4.0", "converties"})
            QVERIFY2(credit.contains(QString::fromUtf8(part)), part);
    }
};

QTEST_GUILESS_MAIN(PlaceSearchTest)
#include "tst_place_search.moc"
