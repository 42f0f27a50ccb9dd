// Where a date begins on a zone's clock, against the tz database as zdump prints it: ordinary
// days, clock changes at or around midnight (east of UTC before UTC's own midnight, and more than
// eleven hours ahead), mean times that end a few seconds before it, a midnight that comes twice,
// a date the calendar skipped, and 2038, past the tz files' last explicit change.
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
    // East of UTC, a clock change before UTC midnight, on the day of the change and the next
    // (zdump): the date begins on the offset that holds at its own midnight.
    // Sydney, 2027-04-03 16:00 UT: 3:00 AEDT becomes 2:00 AEST.
    QTest::newRow("Sydney 04/04/2027, back an hour")
        << QByteArray("Australia/Sydney") << QDate(2027, 4, 4) << utc(2027, 4, 3, 13, 0);
    QTest::newRow("Sydney 05/04/2027, the day after")
        << QByteArray("Australia/Sydney") << QDate(2027, 4, 5) << utc(2027, 4, 4, 14, 0);
    // 2027-10-02 16:00 UT: 2:00 AEST becomes 3:00 AEDT.
    QTest::newRow("Sydney 03/10/2027, forward an hour")
        << QByteArray("Australia/Sydney") << QDate(2027, 10, 3) << utc(2027, 10, 2, 14, 0);
    QTest::newRow("Sydney 04/10/2027, the day after")
        << QByteArray("Australia/Sydney") << QDate(2027, 10, 4) << utc(2027, 10, 3, 13, 0);
    // Auckland, 2027-04-03 14:00 UT: 3:00 NZDT (UTC+13) becomes 2:00 NZST.
    QTest::newRow("Auckland 04/04/2027, back from UTC+13")
        << QByteArray("Pacific/Auckland") << QDate(2027, 4, 4) << utc(2027, 4, 3, 11, 0);
    QTest::newRow("Auckland 05/04/2027, the day after")
        << QByteArray("Pacific/Auckland") << QDate(2027, 4, 5) << utc(2027, 4, 4, 12, 0);
    // 2027-09-25 14:00 UT: 2:00 NZST becomes 3:00 NZDT.
    QTest::newRow("Auckland 26/09/2027, forward to UTC+13")
        << QByteArray("Pacific/Auckland") << QDate(2027, 9, 26) << utc(2027, 9, 25, 12, 0);
    QTest::newRow("Auckland 27/09/2027, the day after")
        << QByteArray("Pacific/Auckland") << QDate(2027, 9, 27) << utc(2027, 9, 26, 11, 0);
    // McMurdo keeps New Zealand's clock.
    QTest::newRow("McMurdo 04/04/2027")
        << QByteArray("Antarctica/McMurdo") << QDate(2027, 4, 4) << utc(2027, 4, 3, 11, 0);
    QTest::newRow("McMurdo 27/09/2027")
        << QByteArray("Antarctica/McMurdo") << QDate(2027, 9, 27) << utc(2027, 9, 26, 11, 0);
    // Jerusalem, 2027-03-26 0:00 UT: 2:00 IST becomes 3:00 IDT.
    QTest::newRow("Jerusalem 26/03/2027, forward an hour")
        << QByteArray("Asia/Jerusalem") << QDate(2027, 3, 26) << utc(2027, 3, 25, 22, 0);
    QTest::newRow("Jerusalem 27/03/2027, the day after")
        << QByteArray("Asia/Jerusalem") << QDate(2027, 3, 27) << utc(2027, 3, 26, 21, 0);
    // 2027-10-30 23:00 UT: 2:00 IDT becomes 1:00 IST.
    QTest::newRow("Jerusalem 31/10/2027, back an hour")
        << QByteArray("Asia/Jerusalem") << QDate(2027, 10, 31) << utc(2027, 10, 30, 21, 0);
    QTest::newRow("Jerusalem 01/11/2027, the day after")
        << QByteArray("Asia/Jerusalem") << QDate(2027, 11, 1) << utc(2027, 10, 31, 22, 0);
    // Cairo, 2027-04-29 22:00 UT: 23:59:59 EET becomes 1:00 EEST; the date begins at the jump.
    QTest::newRow("Cairo 30/04/2027, midnight skipped")
        << QByteArray("Africa/Cairo") << QDate(2027, 4, 30) << utc(2027, 4, 29, 22, 0);
    QTest::newRow("Cairo 29/04/2027, the day before")
        << QByteArray("Africa/Cairo") << QDate(2027, 4, 29) << utc(2027, 4, 28, 22, 0);
    // 2027-10-28 21:00 UT: 23:59:59 EEST becomes 23:00 EET; midnight then comes at 22:00 UT.
    QTest::newRow("Cairo 29/10/2027, after the hour before midnight came twice")
        << QByteArray("Africa/Cairo") << QDate(2027, 10, 29) << utc(2027, 10, 28, 22, 0);
    QTest::newRow("Cairo 28/10/2027, the day of the change")
        << QByteArray("Africa/Cairo") << QDate(2027, 10, 28) << utc(2027, 10, 27, 21, 0);
    // Beirut, 2027-03-27 22:00 UT: 23:59:59 EET becomes 1:00 EEST.
    QTest::newRow("Beirut 28/03/2027, midnight skipped")
        << QByteArray("Asia/Beirut") << QDate(2027, 3, 28) << utc(2027, 3, 27, 22, 0);
    // 2027-10-30 21:00 UT: 23:59:59 EEST becomes 23:00 EET.
    QTest::newRow("Beirut 31/10/2027, after the hour before midnight came twice")
        << QByteArray("Asia/Beirut") << QDate(2027, 10, 31) << utc(2027, 10, 30, 22, 0);
    // More than eleven hours ahead, a change at midnight. Kiritimati, 1994-12-31 10:00 UT:
    // 23:59:59 on the 30th at UTC-10 becomes 0:00 on 1 January at UTC+14.
    QTest::newRow("Kiritimati 30/12/1994, the last day behind")
        << QByteArray("Pacific/Kiritimati") << QDate(1994, 12, 30) << utc(1994, 12, 30, 10, 0);
    QTest::newRow("Kiritimati 31/12/1994, skipped")
        << QByteArray("Pacific/Kiritimati") << QDate(1994, 12, 31) << QDateTime();
    QTest::newRow("Kiritimati 01/01/1995, begun at the jump")
        << QByteArray("Pacific/Kiritimati") << QDate(1995, 1, 1) << utc(1994, 12, 31, 10, 0);
    // Kanton, the same night from UTC-11 to UTC+13.
    QTest::newRow("Kanton 01/01/1995, begun at the jump")
        << QByteArray("Pacific/Kanton") << QDate(1995, 1, 1) << utc(1994, 12, 31, 11, 0);
    // Apia, 2012-03-31 14:00 UT: 3:59:59 at UTC+14 becomes 3:00 at UTC+13.
    QTest::newRow("Apia 01/04/2012, back from UTC+14")
        << QByteArray("Pacific/Apia") << QDate(2012, 4, 1) << utc(2012, 3, 31, 10, 0);
    QTest::newRow("Apia 02/04/2012, the day after")
        << QByteArray("Pacific/Apia") << QDate(2012, 4, 2) << utc(2012, 4, 1, 11, 0);
    // 2012-09-29 14:00 UT: 2:59:59 at UTC+13 becomes 4:00 at UTC+14.
    QTest::newRow("Apia 30/09/2012, forward to UTC+14")
        << QByteArray("Pacific/Apia") << QDate(2012, 9, 30) << utc(2012, 9, 29, 11, 0);
    QTest::newRow("Apia 01/10/2012, the day after")
        << QByteArray("Pacific/Apia") << QDate(2012, 10, 1) << utc(2012, 9, 30, 10, 0);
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
