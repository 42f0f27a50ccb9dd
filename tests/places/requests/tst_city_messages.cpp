// The summary line of the city window: the calendar day of its sunset and next sunrise where they
// leave the plain reading (sunset on the line's date, next sunrise on the date after). The
// instants behind each row are in tests/fixtures/sun (astronomy-engine), rounded by hand: Paris,
// 21/06/2027; Tromsø, 17/05/2027, sunset 0:19:18 on the 18th; Fairbanks, 21/06/2027, sunset
// 0:47:43 on the 22nd; Vorkouta, 22/05/2027, sunrises at 0:05 and 23:59:13, the second day's
// sunset at 21:27:36 and next sunrise at 23:52:46 on the 23rd; Vorkouta, 19/07/2027, sunrise
// 23:58:39, sunset 21:35:33 on the 20th, next sunrise 0:05:27 on the 21st.
#include "hours/sky_hour_table.h"
#include "requests/city_messages.h"

#include <QTest>

namespace {

const orvaline::GeoPosition paris{48.8534, 2.3488};
const orvaline::GeoPosition tromso{69.6496, 18.957};
const orvaline::GeoPosition fairbanks{64.8378, -147.7164};
const orvaline::GeoPosition vorkuta{67.4974, 64.0603};

} // namespace

Q_DECLARE_METATYPE(orvaline::GeoPosition)

class TestCityMessages : public QObject {
    Q_OBJECT

private slots:
    void summaryLine_data();
    void summaryLine();
};

void TestCityMessages::summaryLine_data() {
    QTest::addColumn<orvaline::GeoPosition>("where");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("secondDay");
    QTest::addColumn<QString>("line");
    QTest::newRow("an ordinary day")
        << paris << "Paris"
        << "Europe/Paris" << QDate(2027, 6, 21) << false
        << "Paris, lundi 21/06/2027 : lever 5 h 47, coucher 21 h 58, lever suivant 5 h 47 "
           "(Europe/Paris)";
    // The next sunrise is on the sunset's date, the day after the line's: it goes without saying.
    QTest::newRow("a sunset after midnight")
        << tromso << "Troms\u00f8"
        << "Europe/Oslo" << QDate(2027, 5, 17) << false
        << "Troms\u00f8, lundi 17/05/2027 : lever 1 h 21, coucher mardi 18/05 0 h 19, lever "
           "suivant 1 h 01 (Europe/Oslo)";
    QTest::newRow("a sunset after midnight, west of the zone's meridian")
        << fairbanks << "Fairbanks"
        << "America/Anchorage" << QDate(2027, 6, 21) << false
        << "Fairbanks, lundi 21/06/2027 : lever 2 h 58, coucher mardi 22/06 0 h 48, lever "
           "suivant 2 h 58 (America/Anchorage)";
    QTest::newRow("two sunrises on a date: the first day, its next sunrise the same date")
        << vorkuta << "Vorkouta"
        << "Europe/Moscow" << QDate(2027, 5, 22) << false
        << "Vorkouta, samedi 22/05/2027 : lever 0 h 05, coucher 21 h 21, lever suivant samedi "
           "22/05 23 h 59 (Europe/Moscow)";
    QTest::newRow("two sunrises on a date: the second day")
        << vorkuta << "Vorkouta"
        << "Europe/Moscow" << QDate(2027, 5, 22) << true
        << "Vorkouta, samedi 22/05/2027 : lever 23 h 59, coucher dimanche 23/05 21 h 28, lever "
           "suivant 23 h 53 (Europe/Moscow)";
    QTest::newRow("a next sunrise two dates later")
        << vorkuta << "Vorkouta"
        << "Europe/Moscow" << QDate(2027, 7, 19) << false
        << "Vorkouta, lundi 19/07/2027 : lever 23 h 59, coucher mardi 20/07 21 h 36, lever "
           "suivant mercredi 21/07 0 h 05 (Europe/Moscow)";
}

void TestCityMessages::summaryLine() {
    QFETCH(orvaline::GeoPosition, where);
    QFETCH(QString, name);
    QFETCH(QString, zone);
    QFETCH(QDate, date);
    QFETCH(bool, secondDay);
    QFETCH(QString, line);
    const QTimeZone timeZone(zone.toUtf8());
    orvaline::SkyHourTable sky = orvaline::computeSkyHourTable(where, timeZone, date);
    QCOMPARE(sky.verdict, orvaline::SunDayVerdict::Found);
    if (secondDay) {
        const std::optional<orvaline::SkyHourTable> second =
            orvaline::secondSkyHourTable(where, timeZone, sky);
        QVERIFY(second.has_value());
        sky = *second;
    }
    QCOMPARE(orvaline::summaryLine(sky, name, sky.date, zone), line);
}

QTEST_APPLESS_MAIN(TestCityMessages)
#include "tst_city_messages.moc"
