// Where a date begins on a zone's clock, against the tz database as zdump prints it: ordinary
// days, clock changes at or around midnight, mean times that end a few seconds before it, a
// midnight that comes twice, a date the calendar skipped, and 2038, past the tz files' last
// explicit change.
#include "zones/local_midnight.h"

#include <QDateTime>
#include <QTest>

class TestLocalMidnight : public QObject {
    Q_OBJECT

private slots:
    void dateStart_data();
    void dateStart();
};

void TestLocalMidnight::dateStart_data() {
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDateTime>("start"); // in UTC; invalid: the date has none

    const auto utc = [](int y, int m, int d, int h, int min) {
        return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
    };
    QTest::newRow("Paris, a summer day")
        << QByteArray("Europe/Paris") << QDate(2027, 6, 21) << utc(2027, 6, 20, 22, 0);
    QTest::newRow("Paris 1900, mean time UTC+0:09:21")
        << QByteArray("Europe/Paris") << QDate(1900, 6, 21)
        << QDateTime(QDate(1900, 6, 20), QTime(23, 50, 39), QTimeZone::utc());
    // 1912-10-01 09:58:16 UT: 23:59:59 LMT becomes 23:58:16 -10, so midnight is at 10:00 UT.
    QTest::newRow("Papeete 01/10/1912")
        << QByteArray("Pacific/Tahiti") << QDate(1912, 10, 1) << utc(1912, 10, 1, 10, 0);
    // 1952-10-16 11:19:40 UT: 23:59:59 LMT becomes 23:59:40 -11:20.
    QTest::newRow("Niue 16/10/1952")
        << QByteArray("Pacific/Niue") << QDate(1952, 10, 16) << utc(1952, 10, 16, 11, 20);
    // 1901-01-01 10:29:20 UT: 23:59:59 LMT becomes 23:49:20 -10:40.
    QTest::newRow("Kiritimati 01/01/1901")
        << QByteArray("Pacific/Kiritimati") << QDate(1901, 1, 1) << utc(1901, 1, 1, 10, 40);
    // 1916-10-01 07:00 UT: 23:59:59 MST becomes 23:00 PST, and midnight comes at 8:00 UT.
    QTest::newRow("Creston 01/10/1916")
        << QByteArray("America/Creston") << QDate(1916, 10, 1) << utc(1916, 10, 1, 8, 0);
    // 2038-03-14 09:00 UT: 2:00 MST becomes 3:00 MDT.
    QTest::newRow("MST7MDT 14/03/2038, the day summer time begins")
        << QByteArray("MST7MDT") << QDate(2038, 3, 14) << utc(2038, 3, 14, 7, 0);
    QTest::newRow("MST7MDT 15/03/2038, the day after")
        << QByteArray("MST7MDT") << QDate(2038, 3, 15) << utc(2038, 3, 15, 6, 0);
    QTest::newRow("Denver 15/03/2038")
        << QByteArray("America/Denver") << QDate(2038, 3, 15) << utc(2038, 3, 15, 6, 0);
    // 2027-09-05 04:00 UT: 23:59:59 -04 becomes 1:00 -03; the date begins at the change.
    QTest::newRow("Santiago 05/09/2027, midnight skipped")
        << QByteArray("America/Santiago") << QDate(2027, 9, 5) << utc(2027, 9, 5, 4, 0);
    // 2027-04-04 03:00 UT: 23:59:59 -03 becomes 23:00 -04 on the 3rd.
    QTest::newRow("Santiago 04/04/2027, back an hour at midnight")
        << QByteArray("America/Santiago") << QDate(2027, 4, 4) << utc(2027, 4, 4, 4, 0);
    // 2019-11-03 05:00 UT: 0:59:59 CDT becomes 0:00 CST; the first midnight is at 4:00 UT.
    QTest::newRow("Havana 03/11/2019, midnight twice")
        << QByteArray("America/Havana") << QDate(2019, 11, 3) << utc(2019, 11, 3, 4, 0);
    // 2011-12-30 10:00 UT: 23:59:59 on the 29th becomes 0:00 on the 31st.
    QTest::newRow("Apia 30/12/2011, skipped")
        << QByteArray("Pacific/Apia") << QDate(2011, 12, 30) << QDateTime();
    QTest::newRow("Apia 31/12/2011, begun at the jump")
        << QByteArray("Pacific/Apia") << QDate(2011, 12, 31) << utc(2011, 12, 30, 10, 0);
    QTest::newRow("Kiritimati, UTC+14")
        << QByteArray("Pacific/Kiritimati") << QDate(2027, 1, 1) << utc(2026, 12, 31, 10, 0);
    QTest::newRow("Etc/GMT+12") << QByteArray("Etc/GMT+12") << QDate(2100, 12, 31)
                                << utc(2100, 12, 31, 12, 0);
    QTest::newRow("no date") << QByteArray("Europe/Paris") << QDate() << QDateTime();
    QTest::newRow("no zone") << QByteArray() << QDate(2027, 6, 21) << QDateTime();
}

void TestLocalMidnight::dateStart() {
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(QDateTime, start);
    // An empty id stands for the invalid zone, QTimeZone().
    const QTimeZone zone = zoneId.isEmpty() ? QTimeZone() : QTimeZone(zoneId);
    const std::optional<qint64> found = orvaline::localDateStart(date, zone);
    QCOMPARE(found.has_value(), start.isValid());
    if (found) {
        QCOMPARE(QDateTime::fromSecsSinceEpoch(*found, QTimeZone::utc()), start);
    }
}

QTEST_GUILESS_MAIN(TestLocalMidnight)
#include "tst_local_midnight.moc"
