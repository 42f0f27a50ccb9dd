// The planetary hour running at an instant: which planetary day holds it (the small hours belong
// to the day before), which hour runs, its ruler and its bounds, across midnight, sunrise, both
// clock changes, the polar days without a table and a date on which the Sun rises twice. The bounds
// are checked against the Sun's risings and settings of astronomy-engine (tests/fixtures/sun),
// divided into twelve by hand.
#include "base/engine_text.h"
#include "hours/running_hour.h"
#include "requests/running_hour_texts.h"
#include "test_clock.h"
#include "zones/local_clock.h"

#include <QTest>
#include <cmath>
#include <limits>

using orvaline::GeoPosition;
using orvaline::RunningHour;

namespace {

using testclock::utc;

constexpr double unchecked = std::numeric_limits<double>::quiet_NaN();
// Orvaline's Sun and astronomy-engine's agree to a few seconds; the instants below lie minutes
// from any boundary.
constexpr double toleranceSeconds = 30;

struct Site {
    GeoPosition where;
    QByteArray zoneId;
};

const Site paris{{48.8534, 2.3488}, "Europe/Paris"};
const Site rovaniemi{{66.5, 25.7167}, "Europe/Helsinki"};
const Site tromso{{69.6496, 18.957}, "Europe/Oslo"};
const Site southPole{{-90.0, 0.0}, "Antarctica/McMurdo"};
const Site vorkuta{{67.4974, 64.0603}, "Europe/Moscow"};

double secondsOf(const QDateTime& instant) {
    return static_cast<double>(instant.toMSecsSinceEpoch()) / 1000.0;
}

QString near(const char* what, const QDateTime& shown, double reference) {
    if (std::isnan(reference)) {
        return {};
    }
    if (!shown.isValid()) {
        return QStringLiteral("%1 missing").arg(QLatin1String(what));
    }
    if (std::abs(secondsOf(shown) - reference) > toleranceSeconds) {
        return QStringLiteral("%1 %2, reference %3")
            .arg(QLatin1String(what))
            .arg(secondsOf(shown), 0, 'f', 3)
            .arg(reference, 0, 'f', 3);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Site)

class TestRunningHour : public QObject {
    Q_OBJECT

private slots:
    void runningHour_data();
    void runningHour();
    void boundsMeetToTheMillisecond();
    void startsShowAsTheTableCells_data();
    void startsShowAsTheTableCells();
    void sameSunriseFoundTwice_data();
    void sameSunriseFoundTwice();
    void endText_data();
    void endText();
};

void TestRunningHour::runningHour_data() {
    QTest::addColumn<Site>("site");
    QTest::addColumn<double>("instant"); // UTC, POSIX seconds
    QTest::addColumn<bool>("found");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hour"); // -1: not checked
    QTest::addColumn<QString>("planet");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("retryAt");

    // Paris, Monday 21 June 2027: sunrise 1813549615.955, sunset 1813607868.723, next sunrise
    // 1813636029.106; day hours of 4854.397 s, night hours of 2346.699 s.
    const double sunrise = 1813549615.955;
    const double sunset = 1813607868.723;
    const double nextSunrise = 1813636029.106;
    const double dayHour = (sunset - sunrise) / 12;
    const double nightHour = (nextSunrise - sunset) / 12;
    const QDate monday(2027, 6, 21);
    // 3:00 on Monday morning (1:00 UTC) is in the 8th hour of Sunday's night, Jupiter's.
    QTest::newRow("3 h on Monday morning: Sunday's night")
        << paris << 1813539600.0 << true << QDate(2027, 6, 20) << 19 << "Jupiter" << unchecked
        << unchecked << unchecked;
    QTest::newRow("two minutes before sunrise: Sunday's last night hour")
        << paris << sunrise - 120 << true << QDate(2027, 6, 20) << 23 << "Mercure" << unchecked
        << sunrise << unchecked;
    QTest::newRow("two minutes after sunrise: Monday's first hour, the Moon's")
        << paris << sunrise + 120 << true << monday << 0 << "Lune" << sunrise << sunrise + dayHour
        << unchecked;
    QTest::newRow("before the 9th day boundary")
        << paris << sunrise + 8 * dayHour - 120 << true << monday << 7 << "Lune"
        << sunrise + 7 * dayHour << sunrise + 8 * dayHour << unchecked;
    QTest::newRow("after the 9th day boundary")
        << paris << sunrise + 8 * dayHour + 120 << true << monday << 8 << "Saturne"
        << sunrise + 8 * dayHour << sunrise + 9 * dayHour << unchecked;
    QTest::newRow("before sunset: the last day hour")
        << paris << sunset - 120 << true << monday << 11 << "Soleil" << sunrise + 11 * dayHour
        << sunset << unchecked;
    QTest::newRow("after sunset: the first night hour")
        << paris << sunset + 120 << true << monday << 12 << "V\u00e9nus" << sunset
        << sunset + nightHour << unchecked;
    // Tuesday 0:30 (22:30 UTC on Monday) is still Monday's night.
    QTest::newRow("past midnight: still Monday's night")
        << paris << 1813617000.0 << true << monday << 15 << "Saturne" << sunset + 3 * nightHour
        << sunset + 4 * nightHour << unchecked;
    QTest::newRow("before the next sunrise: Monday's last hour")
        << paris << nextSunrise - 120 << true << monday << 23 << "Jupiter"
        << sunset + 11 * nightHour << nextSunrise << unchecked;
    QTest::newRow("after the next sunrise: Tuesday's first hour, Mars's")
        << paris << nextSunrise + 120 << true << QDate(2027, 6, 22) << 0 << "Mars" << nextSunrise
        << unchecked << unchecked;

    // Saturday 27 March 2027: sunset 1806171208.689, next sunrise 1806212245.113 (57 min night
    // hours); at 1806195600 (2:00 CET) the clock goes to 3:00 CEST. 3:10 CEST is in the 8th
    // hour, which began at 1:52 CET: 57 minutes of real time, not the 1 h 57 the wall shows.
    const double springSunset = 1806171208.689;
    const double springNightHour = (1806212245.113 - springSunset) / 12;
    QTest::newRow("spring forward: 3:10 just after the clock jumps")
        << paris << 1806196200.0 << true << QDate(2027, 3, 27) << 19 << "Mercure"
        << springSunset + 7 * springNightHour << springSunset + 8 * springNightHour << unchecked;
    QTest::newRow("spring forward: 1:40 before it")
        << paris << 1806194400.0 << true << QDate(2027, 3, 27) << 18 << "V\u00e9nus"
        << springSunset + 6 * springNightHour << springSunset + 7 * springNightHour << unchecked;
    // Saturday 30 October 2027: sunset 1824914044.064, next sunrise 1824964522.699 (70 min night
    // hours); at 1824944400 (3:00 CEST) the clock goes back to 2:00 CET, so 2:30 comes twice.
    const double fallSunset = 1824914044.064;
    const double fallNightHour = (1824964522.699 - fallSunset) / 12;
    QTest::newRow("fall back: 2:30 the first time")
        << paris << 1824942600.0 << true << QDate(2027, 10, 30) << 18 << "V\u00e9nus"
        << fallSunset + 6 * fallNightHour << fallSunset + 7 * fallNightHour << unchecked;
    // This hour begins at 2:44 CEST and ends at 2:55 CET: ten minutes on the wall, seventy real.
    QTest::newRow("fall back: 2:30 the second time")
        << paris << 1824946200.0 << true << QDate(2027, 10, 30) << 19 << "Mercure"
        << fallSunset + 7 * fallNightHour << fallSunset + 8 * fallNightHour << unchecked;

    // Rovaniemi: the Sun rises on 6 June 2027 (1812234864.810) and does not set until July.
    QTest::newRow("midnight sun: no planetary day, try again at local midnight")
        << rovaniemi << 1813588800.0 << false << QDate(2027, 6, 21) << -1 << QString() << unchecked
        << unchecked << 1813611600.0;
    QTest::newRow("first day without sunset, after its sunrise")
        << rovaniemi << 1812238464.0 << false << QDate(2027, 6, 6) << -1 << QString() << unchecked
        << unchecked << 1812315600.0;
    QTest::newRow("the last short night before the midnight sun")
        << rovaniemi << 1812233000.0 << true << QDate(2027, 6, 5) << -1 << QString() << unchecked
        << unchecked << unchecked;
    // Tromsø: polar night until the Sun rises on 15 January 2027 at 1800009316.050.
    QTest::newRow("polar night's last morning: try again at the first sunrise")
        << tromso << 1800000000.0 << false << QDate(2027, 1, 15) << -1 << QString() << unchecked
        << unchecked << 1800009316.050;
    // The South Pole keeps New Zealand's clock and has no table for months: the next try is at
    // the next local midnight (zdump), even across a clock change, never at once.
    // 2027-06-21 0:00 UT is 12:00 NZST: midnight at 12:00 UT.
    QTest::newRow("South Pole, polar night: at the next midnight")
        << southPole << 1813536000.0 << false << QDate(2027, 6, 21) << -1 << QString() << unchecked
        << unchecked << 1813579200.0;
    // 2027-04-03 10:30 UT is 23:30 NZDT: midnight at 11:00 UT, on summer time still.
    QTest::newRow("South Pole, half an hour before the night the clock goes back")
        << southPole << 1806748200.0 << false << QDate(2027, 4, 3) << -1 << QString() << unchecked
        << unchecked << 1806750000.0;
    // 2027-04-03 12:00 UT is 1:00 NZDT on the 4th; the clock goes back at 14:00 UT, and the 5th
    // begins at 0:00 NZST, 12:00 UT on the 4th.
    QTest::newRow("South Pole, the day the clock goes back")
        << southPole << 1806753600.0 << false << QDate(2027, 4, 4) << -1 << QString() << unchecked
        << unchecked << 1806840000.0;
    // 2027-12-20 12:00 UT is 1:00 NZDT on the 21st, in the polar day: the 22nd begins at 11:00
    // UT on the 21st.
    QTest::newRow("South Pole, polar day")
        << southPole << 1829304000.0 << false << QDate(2027, 12, 21) << -1 << QString() << unchecked
        << unchecked << 1829386800.0;
    QTest::newRow("the first day after the polar night")
        << tromso << 1800009316.050 + 60 << true << QDate(2027, 1, 15) << 0 << QString()
        << 1800009316.050 << unchecked << unchecked;

    // Vorkuta, Saturday 22 May 2027, as the midnight sun comes: the Sun rises at 0:05
    // (1810933521.309), sets at 21:20 (1811010058.444) and rises again at 23:59 (1811019553.205),
    // before the date ends. That second sunrise begins a planetary day of 22 May too, its sunset
    // at 1811096856.214 and its next sunrise, the 23rd's own, at 1811105566.439: day hours of
    // 6441.917 s, night hours of 725.852 s.
    const double secondSunrise = 1811019553.205;
    const double secondSunset = 1811096856.214;
    const double secondDayHour = (secondSunset - secondSunrise) / 12;
    const double secondNightHour = (1811105566.439 - secondSunset) / 12;
    const QDate twice(2027, 5, 22);
    QTest::newRow("two sunrises on a date: the first day's last hour before the second")
        << vorkuta << secondSunrise - 600 << true << twice << 23 << QString() << unchecked
        << secondSunrise << unchecked;
    QTest::newRow("two sunrises on a date: after the second, the day it begins")
        << vorkuta << secondSunrise + 30 << true << twice << 0 << "Saturne" << secondSunrise
        << secondSunrise + secondDayHour << unchecked;
    QTest::newRow("two sunrises on a date: its second day at noon the next date")
        << vorkuta << 1811062800.0 << true << twice << 6 << QString()
        << secondSunrise + 6 * secondDayHour << secondSunrise + 7 * secondDayHour << unchecked;
    QTest::newRow("two sunrises on a date: its second day's night, the next date")
        << vorkuta << 1811105100.0 << true << twice << 23 << QString()
        << secondSunset + 11 * secondNightHour << 1811105566.439 << unchecked;
    QTest::newRow("two sunrises on a date: the next date's own day")
        << vorkuta << 1811105566.439 + 60 << true << QDate(2027, 5, 23) << 0 << "Soleil"
        << 1811105566.439 << unchecked << unchecked;
}

void TestRunningHour::runningHour() {
    QFETCH(Site, site);
    QFETCH(double, instant);
    QFETCH(bool, found);
    QFETCH(QDate, date);
    QFETCH(int, hour);
    QFETCH(QString, planet);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, retryAt);

    const RunningHour running =
        orvaline::findRunningHour(site.where, QTimeZone(site.zoneId), utc(instant));
    QCOMPARE(running.found, found);
    QCOMPARE(running.date, date);
    if (hour >= 0) {
        QCOMPARE(running.hour, hour);
    }
    if (found) {
        QVERIFY(running.hour >= 0 && running.hour < 24);
        QVERIFY(running.start <= utc(instant) && utc(instant) < running.end);
    } else {
        QCOMPARE(running.hour, -1);
        QVERIFY(running.retryAt > utc(instant));
    }
    if (!planet.isEmpty()) {
        QCOMPARE(orvaline::toQString(orvaline::planetName(running.planet)), planet);
    }
    const QString problems = near("start", running.start, start) + near("end", running.end, end) +
                             near("retry", running.retryAt, retryAt);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// The end handed out is the instant the next hour is found from: a millisecond before it, the
// same hour; at it, the next, whether the next is in the same table or the next day's.
void TestRunningHour::boundsMeetToTheMillisecond() {
    const QTimeZone zone(paris.zoneId);
    RunningHour running = orvaline::findRunningHour(paris.where, zone, utc(1813600000.0));
    QCOMPARE(running.hour, 10);
    int hoursSeen = 0;
    while (running.date == QDate(2027, 6, 21) && hoursSeen < 30) {
        const RunningHour before =
            orvaline::findRunningHour(paris.where, zone, running.end.addMSecs(-1));
        QCOMPARE(before.hour, running.hour);
        QCOMPARE(before.date, running.date);
        const RunningHour next = orvaline::findRunningHour(paris.where, zone, running.end);
        QVERIFY(next.found);
        QCOMPARE(next.start, running.end);
        QCOMPARE(next.hour, (running.hour + 1) % 24);
        running = next;
        ++hoursSeen;
    }
    QCOMPARE(hoursSeen, 14); // hours 11 to 23, then Tuesday's first
    QCOMPARE(running.date, QDate(2027, 6, 22));
}

void TestRunningHour::startsShowAsTheTableCells_data() {
    QTest::addColumn<QDate>("date");
    QTest::newRow("midsummer") << QDate(2027, 6, 21);
    QTest::newRow("spring-forward night") << QDate(2027, 3, 27);
    QTest::newRow("fall-back night") << QDate(2027, 10, 30);
}

// The highlight follows the instants and the cells show them rounded: each hour must start at
// the time its row's cell shows.
void TestRunningHour::startsShowAsTheTableCells() {
    QFETCH(QDate, date);
    const QTimeZone zone(paris.zoneId);
    const orvaline::SkyHourTable sky = orvaline::computeSkyHourTable(paris.where, zone, date);
    for (int hour = 0; hour < 24; ++hour) {
        const orvaline::HourBoundary& cell =
            hour < 12 ? sky.table.dayBoundaries[static_cast<std::size_t>(hour)]
                      : sky.table.nightBoundaries[static_cast<std::size_t>(hour - 12)];
        const QDateTime inside = utc(sky.boundaryInstants[static_cast<std::size_t>(hour)] + 1);
        const RunningHour running = orvaline::runningHourIn(sky, date, inside);
        QCOMPARE(running.hour, hour);
        const std::optional<orvaline::HourBoundary> shown =
            orvaline::localClockBoundary(secondsOf(running.start), zone);
        QVERIFY(shown);
        QCOMPARE(shown->hour.numericValue(), cell.hour.numericValue());
        QCOMPARE(shown->minute.numericValue(), cell.minute.numericValue());
    }
}

void TestRunningHour::sameSunriseFoundTwice_data() {
    QTest::addColumn<Site>("site");
    QTest::addColumn<QDate>("first"); // a month of days from this one
    QTest::newRow("Paris, January 2027") << paris << QDate(2027, 1, 1);
    QTest::newRow("Troms\u00f8, November 2027") << tromso << QDate(2027, 11, 1);
}

// A day's sunrise, found as its first event, may come a millisecond or so after the same rising
// found as the day before's last. Between the two no planetary day would hold the instant: it is
// the new day's first hour. Which days of a month do so depends on the last bits of the
// arithmetic, so every such day of the month is checked, and there must be some.
void TestRunningHour::sameSunriseFoundTwice() {
    QFETCH(Site, site);
    QFETCH(QDate, first);
    const QTimeZone zone(site.zoneId);
    int checked = 0;
    orvaline::SkyHourTable before = orvaline::computeSkyHourTable(site.where, zone, first);
    for (QDate date = first.addDays(1); date <= first.addDays(30); date = date.addDays(1)) {
        const orvaline::SkyHourTable today = orvaline::computeSkyHourTable(site.where, zone, date);
        const bool bothFound = before.verdict == orvaline::SunDayVerdict::Found &&
                               today.verdict == orvaline::SunDayVerdict::Found;
        const qint64 ended = std::llround(before.boundaryInstants[24] * 1000.0);
        const qint64 begins = std::llround(today.boundaryInstants[0] * 1000.0);
        before = today;
        if (!bothFound || ended >= begins) {
            continue;
        }
        QVERIFY2(begins - ended < 1000, qPrintable(QString::number(begins - ended)));
        const RunningHour running = orvaline::findRunningHour(
            site.where, zone, QDateTime::fromMSecsSinceEpoch(ended, QTimeZone::utc()));
        QVERIFY2(running.found, qPrintable(date.toString(Qt::ISODate)));
        QCOMPARE(running.date, date);
        QCOMPARE(running.hour, 0);
        QCOMPARE(running.start.toMSecsSinceEpoch(), begins);
        ++checked;
    }
    QVERIFY(checked > 0);
}

void TestRunningHour::endText_data() {
    QTest::addColumn<double>("instant"); // UTC, POSIX seconds
    QTest::addColumn<QDate>("shownDay"); // the day the text around it names
    QTest::addColumn<QString>("text");

    // Paris, Monday 21 June 2027 (see above): the 7th day hour ends at 13:52:22, the 3rd night
    // hour runs from 23:16:02 to 23:55:09, the 4th to 0:34:16 and the 5th to 1:13:22.
    const QDate monday(2027, 6, 21);
    const QDate tuesday(2027, 6, 22);
    QTest::newRow("a day hour, at 13:00")
        << 1813575600.0 << monday << QStringLiteral("jusqu'\u00e0 13 h 52");
    QTest::newRow("at 23:30, ending before midnight")
        << 1813613400.0 << monday << QStringLiteral("jusqu'\u00e0 23 h 55");
    QTest::newRow("at 23:58, ending after midnight")
        << 1813615080.0 << monday << QStringLiteral("jusqu'\u00e0 mardi 22/06 0 h 34");
    // 1:00 on Tuesday: the planetary day is still Monday's.
    QTest::newRow("at 1:00, beside Monday's date")
        << 1813618800.0 << monday << QStringLiteral("jusqu'\u00e0 mardi 22/06 1 h 13");
    QTest::newRow("at 1:00, beside Tuesday's date")
        << 1813618800.0 << tuesday << QStringLiteral("jusqu'\u00e0 1 h 13");
}

// The end of the running hour as the table's next cell shows it, and its calendar day whenever
// that is not the day the line already names.
void TestRunningHour::endText() {
    QFETCH(double, instant);
    QFETCH(QDate, shownDay);
    QFETCH(QString, text);
    const RunningHour running =
        orvaline::findRunningHour(paris.where, QTimeZone(paris.zoneId), utc(instant));
    QVERIFY(running.found);
    QCOMPARE(running.date, QDate(2027, 6, 21));
    QCOMPARE(orvaline::untilText(running, shownDay), text);
}

QTEST_GUILESS_MAIN(TestRunningHour)
#include "tst_running_hour.moc"
