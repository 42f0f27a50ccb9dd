// The time-zone ids suggested for an unknown one: the closest are never pushed out by farther
// ones met first, a one-letter slip in a short id is still a slip, and the answer is the same
// whatever order the catalogue's hash walks its ids in. The catalogue is built from the system's
// tz database, as the program builds it, once for each of two hash seeds.
#include "list/place_index.h"
#include "zones/time_zone_catalog.h"

#include <QFile>
#include <QHashSeed>
#include <QTest>
#include <memory>

using orvaline::TimeZoneCatalog;

namespace {

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::unique_ptr<TimeZoneCatalog> newCatalog() {
    return std::make_unique<TimeZoneCatalog>(
        orvaline::knownTimeZoneIds(), readText(QStringLiteral("/usr/share/zoneinfo/tzdata.zi")),
        readText(QStringLiteral("/usr/share/zoneinfo/zone.tab")));
}

} // namespace

class TestTimeZoneCatalog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closestIds_data();
    void closestIds();

private:
    std::unique_ptr<TimeZoneCatalog> seeded_; // built on a fixed hash seed
    std::unique_ptr<TimeZoneCatalog> random_; // and on another, random one
};

void TestTimeZoneCatalog::initTestCase() {
    QHashSeed::setDeterministicGlobalSeed();
    seeded_ = newCatalog();
    QHashSeed::resetRandomGlobalSeed();
    random_ = newCatalog();
    QVERIFY(!seeded_->canonicalId(u"Europe/Paris").isEmpty());
}

void TestTimeZoneCatalog::closestIds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("closest");

    // One letter missing; UTC+03:30, UTC+05:00 and others two edits away must not crowd it out.
    QTest::newRow("UC+05:30") << "UC+05:30" << QStringList{"UTC+05:30"};
    QTest::newRow("utc+05:3, case aside") << "utc+05:3" << QStringList{"UTC+05:30"};
    // Two letters swapped in an id of 13: two edits, within the two allowed.
    QTest::newRow("Africa/Banujl") << "Africa/Banujl" << QStringList{"Africa/Banjul"};
    // Two letters missing in an id of 9.
    QTest::newRow("Asa/Yango") << "Asa/Yango" << QStringList{"Asia/Yangon"};
    QTest::newRow("Europe/Pari") << "Europe/Pari" << QStringList{"Europe/Paris"};
    // Six ids one edit away (+1, +3, +10, +11, +12, -13): the first three in alphabetical order.
    QTest::newRow("Etc/GMT+13, six ties")
        << "Etc/GMT+13" << QStringList{"Etc/GMT+1", "Etc/GMT+10", "Etc/GMT+11"};
    // An old name, shown as today's id.
    QTest::newRow("asia/calcuta") << "asia/calcuta" << QStringList{"Asia/Kolkata"};
    // Far from every id: no question.
    QTest::newRow("nothing near") << "Mars/Olympus" << QStringList{};
    QTest::newRow("blank") << "   " << QStringList{};
}

void TestTimeZoneCatalog::closestIds() {
    QFETCH(QString, typed);
    QFETCH(QStringList, closest);
    QCOMPARE(seeded_->closestIds(typed), closest);
    QCOMPARE(random_->closestIds(typed), closest);
}

QTEST_GUILESS_MAIN(TestTimeZoneCatalog)
#include "tst_time_zone_catalog.moc"
