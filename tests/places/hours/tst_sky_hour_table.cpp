// The hour table computed from a place, a time zone and a date: local midnight, the local clock
// of every boundary and its rounding, the weekday, the nights across a clock change, and the
// days on which the Sun gives no table.
#include "hours/sky_hour_table.h"
#include "oracles.h"
#include "requests/planet_hour_texts.h"
#include "verdict_names.h"
#include "zones/local_clock.h"

#include <QMetaType>
#include <QTest>
#include <cmath>

using orvaline::GeoPosition;
using orvaline::HourBoundary;
using orvaline::SkyHourTable;
using orvaline::SunDayVerdict;

namespace {

const GeoPosition paris{48.8534, 2.3488};

QTimeZone zone(const char* id) {
    return QTimeZone(QByteArray(id));
}

int minuteOfDay(const HourBoundary& boundary) {
    return static_cast<int>(boundary.hour.numericValue() * 60 + boundary.minute.numericValue());
}

// The clock's advance from one boundary to the next, in minutes, across midnight if need be.
int clockStep(const HourBoundary& from, const HourBoundary& to) {
    const int step = (minuteOfDay(to) - minuteOfDay(from) + 1440) % 1440;
    return step > 720 ? step - 1440 : step;
}

QString clockText(const HourBoundary& boundary) {
    return QStringLiteral("%1:%2")
        .arg(boundary.hour.numericValue())
        .arg(boundary.minute.numericValue());
}

} // namespace

Q_DECLARE_METATYPE(GeoPosition)

class TestSkyHourTable : public QObject {
    Q_OBJECT

private slots:
    void parisMidsummerMatchesReference();
    void rounding_data();
    void rounding();
    void unreachableInstant_data();
    void unreachableInstant();
    void refusedRequest_data();
    void refusedRequest();
    void weekday_data();
    void weekday();
    void clockChangeNight_data();
    void clockChangeNight();
    void sunriseInZone_data();
    void sunriseInZone();
    void noTable_data();
    void noTable();
    void grazingDay_data();
    void grazingDay();
    void midnight_data();
    void midnight();
    void noMidnightWithoutTable();
};

// Every cell against the times that astronomy-engine gives for that day (see tests/fixtures/sun),
// divided into twelve and shown on the Paris clock (UTC+2 in summer).
void TestSkyHourTable::parisMidsummerMatchesReference() {
    const SkyHourTable result =
        orvaline::computeSkyHourTable(paris, zone("Europe/Paris"), QDate(2027, 6, 21));
    QCOMPARE(result.verdict, SunDayVerdict::Found);

    const QStringList day{"05:46:55.955", "07:07:50.352", "08:28:44.750", "09:49:39.147",
                          "11:10:33.544", "12:31:27.942", "13:52:22.339", "15:13:16.736",
                          "16:34:11.134", "17:55:05.531", "19:15:59.928", "20:36:54.326",
                          "21:57:48.723"};
    const QStringList night{"21:57:48.723", "22:36:55.422", "23:16:02.120", "23:55:08.819",
                            "00:34:15.517", "01:13:22.216", "01:52:28.914", "02:31:35.613",
                            "03:10:42.312", "03:49:49.010", "04:28:55.709", "05:08:02.407",
                            "05:47:09.106"};
    const auto check = [](const QString& side, int k, const HourBoundary& cell,
                          const QString& reference) {
        QVERIFY(!cell.hour.isTyped() && !cell.minute.isTyped());
        QVERIFY(cell.hour.numericValue() >= 0 && cell.hour.numericValue() <= 23);
        QVERIFY(cell.minute.numericValue() >= 0 && cell.minute.numericValue() <= 59);
        const double referenceSeconds =
            QTime::fromString(reference, QStringLiteral("HH:mm:ss.zzz")).msecsSinceStartOfDay() /
            1000.0;
        double gap = std::abs(minuteOfDay(cell) * 60.0 - referenceSeconds);
        gap = std::min(gap, 86400 - gap);
        // The cell is the instant rounded to the minute, 30 s at most, and the engine's instant
        // lies within half a second of the reference's here.
        QVERIFY2(gap <= 30.5, qPrintable(QStringLiteral("%1 boundary %2 shows %3, reference %4")
                                             .arg(side)
                                             .arg(k + 1)
                                             .arg(clockText(cell), reference)));
    };
    for (int k = 0; k < 13; ++k) {
        check(QStringLiteral("day"), k, result.table.dayBoundaries[static_cast<std::size_t>(k)],
              day[k]);
        check(QStringLiteral("night"), k, result.table.nightBoundaries[static_cast<std::size_t>(k)],
              night[k]);
    }
    QCOMPARE(QString::fromStdU16String(result.table.dayRulerText), oracle::dayRulerTextOf("Lundi"));
    QCOMPARE(QString::fromStdU16String(result.table.nightRulerText),
             oracle::nightRulerTextOf("Lundi"));
    QCOMPARE(result.sunrise.timeZone(), zone("Europe/Paris"));
    QCOMPARE(result.sunrise.offsetFromUtc(), 2 * 3600);
    QVERIFY(std::abs(result.sunrise.toMSecsSinceEpoch() / 1000.0 - 1813549615.955) < 10);
}

void TestSkyHourTable::rounding_data() {
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<double>("instant");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QDate>("date"); // the calendar day of that minute; invalid: not checked

    QTest::newRow("29.999 s past the minute rounds down")
        << QByteArray("UTC") << 1813581269.999 << 12 << 34 << QDate(2027, 6, 21);
    QTest::newRow("30 s past the minute rounds up")
        << QByteArray("UTC") << 1813581270.0 << 12 << 35 << QDate(2027, 6, 21);
    QTest::newRow("23:59:30 becomes 0:00")
        << QByteArray("UTC") << 1813622370.0 << 0 << 0 << QDate(2027, 6, 22);
    // 22:59:40 UTC is 23:59:40 in Paris: the cell shows 0 h 00, on the next date.
    QTest::newRow("Paris, 23:59:40 on 01/01 shows on 02/01")
        << QByteArray("Europe/Paris") << 1798844380.0 << 0 << 0 << QDate(2027, 1, 2);
    QTest::newRow("23:59:29.5 stays 23:59")
        << QByteArray("UTC") << 1813622369.5 << 23 << 59 << QDate(2027, 6, 21);
    // Paris mean time, UTC+0:09:21, until 1911: the seconds of the offset count in the rounding.
    QTest::newRow("Paris 1900, 10:00:30 local")
        << QByteArray("Europe/Paris") << -2194178931.0 << 10 << 1 << QDate(1900, 6, 21);
    QTest::newRow("Paris 1900, 10:00:29 local")
        << QByteArray("Europe/Paris") << -2194178932.0 << 10 << 0 << QDate(1900, 6, 21);
    // The minute is read on the clock that holds at it: 2:00 does not exist that night.
    QTest::newRow("last second before the clock goes forward")
        << QByteArray("Europe/Paris") << 1806195599.5 << 3 << 0 << QDate(2027, 3, 28);
    QTest::newRow("1:59:45 before the clock goes forward")
        << QByteArray("Europe/Paris") << 1806195585.0 << 3 << 0 << QDate(2027, 3, 28);
    QTest::newRow("1:59:29 before the clock goes forward")
        << QByteArray("Europe/Paris") << 1806195569.0 << 1 << 59 << QDate(2027, 3, 28);
    QTest::newRow("first second after the clock goes forward")
        << QByteArray("Europe/Paris") << 1806195600.0 << 3 << 0 << QDate(2027, 3, 28);
    QTest::newRow("repeated hour, first time")
        << QByteArray("Europe/Paris") << 1824942600.0 << 2 << 30 << QDate(2027, 10, 31);
    QTest::newRow("repeated hour, second time")
        << QByteArray("Europe/Paris") << 1824946200.0 << 2 << 30 << QDate(2027, 10, 31);
    // 2:59:45 on the summer clock: fifteen seconds later the clock reads 2:00 again, not 3:00.
    QTest::newRow("2:59:45 before the clock goes back")
        << QByteArray("Europe/Paris") << 1824944385.0 << 2 << 0 << QDate(2027, 10, 31);
    QTest::newRow("2:59:29 before the clock goes back")
        << QByteArray("Europe/Paris") << 1824944369.0 << 2 << 59 << QDate(2027, 10, 31);
    QTest::newRow("2:59:45 after the clock went back")
        << QByteArray("Europe/Paris") << 1824947985.0 << 3 << 0 << QDate(2027, 10, 31);
    // 8e15 s is 92 592 592 592 days and 51 200 s: 14:13:20.
    QTest::newRow("8e15 s, far but within reach")
        << QByteArray("UTC") << 8e15 << 14 << 13 << QDate();
    QTest::newRow("-8e15 s") << QByteArray("UTC") << -8e15 << 9 << 47 << QDate();
}

void TestSkyHourTable::rounding() {
    QFETCH(QByteArray, zoneId);
    QFETCH(double, instant);
    QFETCH(int, hour);
    QFETCH(int, minute);

    const std::optional<HourBoundary> shown =
        orvaline::localClockBoundary(instant, QTimeZone(zoneId));
    QVERIFY(shown);
    QCOMPARE(shown->hour.numericValue(), hour);
    QCOMPARE(shown->minute.numericValue(), minute);
    QCOMPARE(QString::fromStdU16String(shown->minute.displayText()), QString::number(minute));
    QFETCH(QDate, date);
    if (date.isValid()) {
        QCOMPARE(orvaline::localClockDate(instant, QTimeZone(zoneId)), std::optional<QDate>(date));
    }
}

// Instants that no clock shows: refused, where a cast to whole seconds would be undefined.
void TestSkyHourTable::unreachableInstant_data() {
    QTest::addColumn<double>("instant");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::newRow("NaN") << std::nan("") << QByteArray("Europe/Paris");
    QTest::newRow("plus infinity") << HUGE_VAL << QByteArray("Europe/Paris");
    QTest::newRow("minus infinity") << -HUGE_VAL << QByteArray("Europe/Paris");
    QTest::newRow("9.2e18 s, past a 64-bit second") << 9.2e18 << QByteArray("UTC");
    QTest::newRow("-9.2e18 s") << -9.2e18 << QByteArray("UTC");
    QTest::newRow("1e300 s") << 1e300 << QByteArray("UTC");
    QTest::newRow("1e16 s, past Qt's dates") << 1e16 << QByteArray("UTC");
    QTest::newRow("an ordinary instant in no zone") << 1813549615.955 << QByteArray();
}

void TestSkyHourTable::unreachableInstant() {
    QFETCH(double, instant);
    QFETCH(QByteArray, zoneId);
    // An empty id stands for the invalid zone, QTimeZone(), which the constructor from an id
    // does not give.
    const QTimeZone zone = zoneId.isEmpty() ? QTimeZone() : QTimeZone(zoneId);
    QCOMPARE(orvaline::localClockBoundary(instant, zone).has_value(), false);
    QVERIFY(!orvaline::localClockDate(instant, zone).has_value());
}

// A date or zone that is none: refused as a whole, never a weekday read from outside the week.
void TestSkyHourTable::refusedRequest_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::newRow("no date") << QDate() << QByteArray("Europe/Paris");
    QTest::newRow("31 April") << QDate(2027, 4, 31) << QByteArray("Europe/Paris");
    QTest::newRow("no zone") << QDate(2027, 6, 21) << QByteArray();
    QTest::newRow("a zone id the system lacks") << QDate(2027, 6, 21) << QByteArray("Mars/Olympus");
}

void TestSkyHourTable::refusedRequest() {
    QFETCH(QDate, date);
    QFETCH(QByteArray, zoneId);
    const QTimeZone zone = zoneId.isEmpty() ? QTimeZone() : QTimeZone(zoneId);
    const SkyHourTable result = orvaline::computeSkyHourTable(paris, zone, date);
    QVERIFY(result.refused);
    QVERIFY(result.table.dayRulerText.empty());
    QVERIFY(!result.sunrise.isValid());
}

void TestSkyHourTable::weekday_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("weekday");

    QTest::newRow("Paris, a Monday")
        << 48.8534 << 2.3488 << QByteArray("Europe/Paris") << QDate(2027, 6, 21) << "Lundi";
    QTest::newRow("Paris, a Sunday")
        << 48.8534 << 2.3488 << QByteArray("Europe/Paris") << QDate(2027, 6, 27) << "Dimanche";
    // Local midnight falls on the Sunday in UTC; the weekday is that of the local date.
    QTest::newRow("Auckland, a Monday begun on Sunday in UTC")
        << -36.8485 << 174.7633 << QByteArray("Pacific/Auckland") << QDate(2027, 6, 21) << "Lundi";
    QTest::newRow("Honolulu, the last day of 2100")
        << 21.3069 << -157.8583 << QByteArray("Pacific/Honolulu") << QDate(2100, 12, 31)
        << "Vendredi";
    QTest::newRow("Paris, the first day of 1900")
        << 48.8534 << 2.3488 << QByteArray("Europe/Paris") << QDate(1900, 1, 1) << "Lundi";
}

void TestSkyHourTable::weekday() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(QString, weekday);

    const SkyHourTable result =
        orvaline::computeSkyHourTable({latitude, longitude}, QTimeZone(zoneId), date);
    QCOMPARE(result.verdict, SunDayVerdict::Found);
    QCOMPARE(QString::fromStdU16String(std::u16string(orvaline::weekdayName(result.table.weekday))),
             weekday);
    QCOMPARE(QString::fromStdU16String(result.table.dayRulerText), oracle::dayRulerTextOf(weekday));
    QCOMPARE(QString::fromStdU16String(result.table.nightRulerText),
             oracle::nightRulerTextOf(weekday));
}

void TestSkyHourTable::clockChangeNight_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("shift"); // minutes the clock jumps during the night

    QTest::newRow("Paris, the night the clocks go forward")
        << 48.8534 << 2.3488 << QByteArray("Europe/Paris") << QDate(2027, 3, 27) << 60;
    QTest::newRow("Paris, the night the clocks go back")
        << 48.8534 << 2.3488 << QByteArray("Europe/Paris") << QDate(2027, 10, 30) << -60;
    // Chile goes forward at midnight, so the next date begins at 1:00.
    QTest::newRow("Santiago, forward at midnight")
        << -33.4569 << -70.6483 << QByteArray("America/Santiago") << QDate(2027, 9, 4) << 60;
    QTest::newRow("Adelaide, back by an hour on a half-hour zone")
        << -34.9285 << 138.6007 << QByteArray("Australia/Adelaide") << QDate(2027, 4, 3) << -60;
}

// The night stays twelve equal parts of real time: every step of the clock is the part, save the
// one across the change, which is the part plus the jump; and the last boundary is the sunrise
// that the next date's table begins with, on the new clock.
void TestSkyHourTable::clockChangeNight() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(int, shift);

    const QTimeZone timeZone(zoneId);
    const SkyHourTable night = orvaline::computeSkyHourTable({latitude, longitude}, timeZone, date);
    const SkyHourTable nextDay =
        orvaline::computeSkyHourTable({latitude, longitude}, timeZone, date.addDays(1));
    QCOMPARE(night.verdict, SunDayVerdict::Found);
    QCOMPARE(nextDay.verdict, SunDayVerdict::Found);

    const auto& boundaries = night.table.nightBoundaries;
    QCOMPARE(boundaries.front(), night.table.dayBoundaries.back());
    QCOMPARE(boundaries.back(), nextDay.table.dayBoundaries.front());
    QCOMPARE(night.nextSunrise.offsetFromUtc() - night.sunset.offsetFromUtc(), shift * 60);

    const double part = static_cast<double>(night.sunset.secsTo(night.nextSunrise)) / 60 / 12;
    int jumps = 0;
    for (std::size_t k = 1; k < boundaries.size(); ++k) {
        const int step = clockStep(boundaries[k - 1], boundaries[k]);
        if (std::abs(step - part) <= 1) {
            continue;
        }
        QVERIFY2(std::abs(step - part - shift) <= 1,
                 qPrintable(QStringLiteral("step %1 to %2 is %3 min, the part %4 min")
                                .arg(clockText(boundaries[k - 1]), clockText(boundaries[k]))
                                .arg(step)
                                .arg(part)));
        ++jumps;
    }
    QCOMPARE(jumps, 1);
}

// Local midnight from the zone, where the clock is odd: mean solar time with seconds in its
// offset, a midnight skipped by a clock change, a day of 25 hours. The sunrise, sunset and next
// sunrise must be astronomy-engine's (see tests/fixtures/sun), and the first cell the sunrise.
void TestSkyHourTable::sunriseInZone_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("sunrise");
    QTest::addColumn<double>("sunset");
    QTest::addColumn<double>("nextSunrise");
    QTest::addColumn<QString>("sunriseCell");

    QTest::newRow("Paris 1900, mean time UTC+0:09:21")
        << 48.8534 << 2.3488 << QByteArray("Europe/Paris") << QDate(1900, 6, 21) << -2194200809.776
        << -2194142546.878 << -2194114397.395 << "3:56";
    QTest::newRow("Santiago, a day that begins at 1:00")
        << -33.4569 << -70.6483 << QByteArray("America/Santiago") << QDate(2027, 9, 5)
        << 1820141727.072 << 1820183258.475 << 1820228047.345 << "7:55";
    QTest::newRow("Santiago, a day of 25 hours")
        << -33.4569 << -70.6483 << QByteArray("America/Santiago") << QDate(2027, 4, 3)
        << 1806749761.853 << 1806791712.822 << 1806836205.587 << "7:56";
    QTest::newRow("Kathmandu, UTC+5:45")
        << 27.7017 << 85.3206 << QByteArray("Asia/Kathmandu") << QDate(2027, 6, 21)
        << 1813533812.204 << 1813583840.055 << 1813620225.060 << "5:9";
    // Dates that begin just after a clock change near midnight, where Qt 6.4's startOfDay() is
    // off: it put Papeete's midnight at 9:59 UTC, so that the date had no sunrise.
    QTest::newRow("Papeete 01/10/1912, mean time ends a minute before midnight")
        << -17.5334 << -149.5667 << QByteArray("Pacific/Tahiti") << QDate(1912, 10, 1)
        << -1806653976.572 << -1806609865.366 << -1806567625.252 << "5:40";
    QTest::newRow("Alofi 16/10/1952, mean time ends 20 s before midnight")
        << -19.0595 << -169.9187 << QByteArray("Pacific/Niue") << QDate(1952, 10, 16)
        << -543049858.605 << -543004707.683 << -542963502.189 << "5:29";
    QTest::newRow("Kiritimati 01/01/1901, mean time ends at 23:59:59")
        << 1.87 << -157.43 << QByteArray("Pacific/Kiritimati") << QDate(1901, 1, 1)
        << -2177393223.373 << -2177349956.944 << -2177306795.765 << "5:53";
    QTest::newRow("Creston 01/10/1916, back an hour at midnight")
        << 49.1 << -116.5135 << QByteArray("America/Creston") << QDate(1916, 10, 1)
        << -1680430473.921 << -1680388496.250 << -1680343984.936 << "5:45";
    QTest::newRow("0, 0 in MST7MDT 15/03/2038, the day after summer time begins")
        << 0.0 << 0.0 << QByteArray("MST7MDT") << QDate(2038, 3, 15) << 2152245936.018
        << 2152289526.549 << 2152332319.132 << "0:6";
    QTest::newRow("Havana 03/11/2019, midnight twice")
        << 23.133 << -82.383 << QByteArray("America/Havana") << QDate(2019, 11, 3) << 1572780941.688
        << 1572821411.872 << 1572867376.017 << "6:36";
}

void TestSkyHourTable::sunriseInZone() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(double, sunrise);
    QFETCH(double, sunset);
    QFETCH(double, nextSunrise);
    QFETCH(QString, sunriseCell);

    const SkyHourTable result =
        orvaline::computeSkyHourTable({latitude, longitude}, QTimeZone(zoneId), date);
    QCOMPARE(result.verdict, SunDayVerdict::Found);
    // A date whose midnight the clock skipped still exists.
    QVERIFY(!result.dateSkipped);
    QVERIFY(std::abs(result.sunrise.toMSecsSinceEpoch() / 1000.0 - sunrise) < 10);
    QVERIFY(std::abs(result.sunset.toMSecsSinceEpoch() / 1000.0 - sunset) < 10);
    QVERIFY(std::abs(result.nextSunrise.toMSecsSinceEpoch() / 1000.0 - nextSunrise) < 10);
    QCOMPARE(clockText(result.table.dayBoundaries.front()), sunriseCell);
}

void TestSkyHourTable::noTable_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<SunDayVerdict>("verdict");
    QTest::addColumn<bool>("rose");
    QTest::addColumn<bool>("set");
    QTest::addColumn<bool>("skipped");

    QTest::newRow("Tromsø, midnight sun")
        << 69.6496 << 18.957 << QByteArray("Europe/Oslo") << QDate(2027, 6, 21)
        << SunDayVerdict::SunStaysUp << false << false << false;
    QTest::newRow("Tromsø, polar night")
        << 69.6496 << 18.957 << QByteArray("Europe/Oslo") << QDate(2027, 12, 21)
        << SunDayVerdict::SunStaysDown << false << false << false;
    QTest::newRow("Rovaniemi, rises into the midnight sun")
        << 66.5 << 25.7167 << QByteArray("Europe/Helsinki") << QDate(2027, 6, 6)
        << SunDayVerdict::NoSunset << true << false << false;
    QTest::newRow("Murmansk, sets into the polar night")
        << 68.9792 << 33.0925 << QByteArray("Europe/Moscow") << QDate(2027, 12, 1)
        << SunDayVerdict::NoNextSunrise << true << true << false;
    // Samoa went from 29 to 31 December 2011: a date without a day has no sunrise, and is told so.
    // The 23-hour day from 7:00 to 6:00 UTC misses both sunrises at 6:05 UTC; Qt 6.4 ended it
    // an hour late, taking the next one in.
    QTest::newRow("0, 0 in MST7MDT 14/03/2038, the day summer time begins")
        << 0.0 << 0.0 << QByteArray("MST7MDT") << QDate(2038, 3, 14) << SunDayVerdict::SunStaysDown
        << false << false << false;
    QTest::newRow("Apia, a date the calendar skipped")
        << -13.8333 << -171.7667 << QByteArray("Pacific/Apia") << QDate(2011, 12, 30)
        << SunDayVerdict::SunStaysDown << false << false << true;
}

// The verdict, the events found as far as they go, and no table at all.
void TestSkyHourTable::noTable() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(SunDayVerdict, verdict);
    QFETCH(bool, rose);
    QFETCH(bool, set);
    QFETCH(bool, skipped);

    const SkyHourTable result =
        orvaline::computeSkyHourTable({latitude, longitude}, QTimeZone(zoneId), date);
    QCOMPARE(result.dateSkipped, skipped);
    QCOMPARE(result.verdict, verdict);
    QCOMPARE(result.sunrise.isValid(), rose);
    QCOMPARE(result.sunset.isValid(), set);
    QVERIFY(!result.nextSunrise.isValid());
    QVERIFY(result.table.dayRulerText.empty() && result.table.nightRulerText.empty());
    for (std::size_t k = 0; k < 13; ++k) {
        QCOMPARE(result.table.dayBoundaries[k], HourBoundary{});
        QCOMPARE(result.table.nightBoundaries[k], HourBoundary{});
    }
}

// Days on which two crossings of the horizon come closer than the search's step of 600 s, against
// astronomy-engine: Tromsø's first night after the midnight sun (266 s, just after midnight, see
// tests/fixtures/sun) and a day of a few minutes at Longyearbyen (astronomy-engine 2.1.19 with the
// fixture's search: sunrise 1518693066.346, a day of 1 s; grazing so close, the sunset itself is
// too ill-defined to compare).
void TestSkyHourTable::grazingDay_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("sunrise");
    QTest::addColumn<double>("nextSunrise");
    QTest::addColumn<QString>("sunriseCell");
    QTest::addColumn<double>("longestDay"); // seconds from sunrise to sunset

    QTest::newRow("Tromsø 26/07/2035, after a night of 266 s")
        << 69.6496 << 18.957 << QByteArray("Europe/Oslo") << QDate(2035, 7, 26) << 2069016779.162
        << 2069105184.967 << "0:53" << 86400.0;
    QTest::newRow("Longyearbyen 15/02/2018, a day of minutes")
        << 78.2232 << 15.6267 << QByteArray("Arctic/Longyearbyen") << QDate(2018, 2, 15)
        << 1518693066.346 << 1518776166.729 << "12:11" << 600.0;
}

void TestSkyHourTable::grazingDay() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(double, sunrise);
    QFETCH(double, nextSunrise);
    QFETCH(QString, sunriseCell);
    QFETCH(double, longestDay);

    const SkyHourTable result =
        orvaline::computeSkyHourTable({latitude, longitude}, QTimeZone(zoneId), date);
    QCOMPARE(result.verdict, SunDayVerdict::Found);
    // The engine's goal beyond 65 degrees of latitude: within a minute.
    QVERIFY(std::abs(result.sunrise.toMSecsSinceEpoch() / 1000.0 - sunrise) < 60);
    QVERIFY(std::abs(result.nextSunrise.toMSecsSinceEpoch() / 1000.0 - nextSunrise) < 60);
    QVERIFY(result.sunset.toMSecsSinceEpoch() - result.sunrise.toMSecsSinceEpoch() <
            static_cast<qint64>(longestDay * 1000));
    QCOMPARE(clockText(result.table.dayBoundaries.front()), sunriseCell);
}

void TestSkyHourTable::midnight_data() {
    QTest::addColumn<GeoPosition>("where");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hour");        // the hour that holds midnight, 0..23
    QTest::addColumn<double>("fraction"); // how far into it, from the reference
    QTest::addColumn<int>("firstAfter");  // the first boundary shown on the next date, 0..24
    QTest::addColumn<QString>("told");    // what a screen reader hears with the times after it

    // From tests/fixtures/sun, the day and the night each cut into twelve by hand. Paris,
    // 01/01/2027: the 6th night hour runs from 23:35:47 to 0:54:06.
    QTest::newRow("Paris, winter: the 6th night hour")
        << paris << QByteArray("Europe/Paris") << QDate(2027, 1, 1) << 17 << 0.3091 << 18
        << "samedi 02/01/2027";
    // Paris, 21/06/2027: the 3rd night hour runs from 23:16:02 to 23:55:09, the 4th to 0:34:16.
    QTest::newRow("Paris, midsummer: the 4th night hour")
        << paris << QByteArray("Europe/Paris") << QDate(2027, 6, 21) << 15 << 0.1241 << 16
        << "mardi 22/06/2027";
    // Santiago, 04/09/2027: the clock goes from 23:59:59 to 1:00 at 4:00 UTC, within the 6th
    // night hour (3:38:50 to 4:41:12 UTC); the date begins at the jump.
    QTest::newRow("Santiago, the night midnight is skipped")
        << GeoPosition{-33.4569, -70.6483} << QByteArray("America/Santiago") << QDate(2027, 9, 4)
        << 17 << 0.3392 << 18 << "dimanche 05/09/2027";
    // Tromsø, 17/05/2027: the Sun sets at 0:19 on the 18th; the 12th day hour holds midnight.
    QTest::newRow("Troms\u00f8, midnight in a day hour")
        << GeoPosition{69.6496, 18.957} << QByteArray("Europe/Oslo") << QDate(2027, 5, 17) << 11
        << 0.8320 << 12 << "mardi 18/05/2027";
}

// Where the date changes within a table, for the main window's mark: the hour, how far into it,
// and which cells show the next date.
void TestSkyHourTable::midnight() {
    QFETCH(GeoPosition, where);
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(int, hour);
    QFETCH(double, fraction);
    QFETCH(int, firstAfter);

    const SkyHourTable sky = orvaline::computeSkyHourTable(where, QTimeZone(zoneId), date);
    QCOMPARE(sky.verdict, SunDayVerdict::Found);
    QCOMPARE(sky.date, date);
    const orvaline::TableMidnight midnight = orvaline::midnightIn(sky);
    QCOMPARE(midnight.hour, hour);
    QCOMPARE(midnight.date, date.addDays(1));
    // The program's Sun and the reference agree to seconds, an hour lasts an hour or so.
    QVERIFY2(std::abs(midnight.fraction - fraction) < 0.002,
             qPrintable(QString::number(midnight.fraction)));
    QFETCH(QString, told);
    for (int k = 0; k < static_cast<int>(sky.boundaryDates.size()); ++k) {
        QCOMPARE(sky.boundaryDates[static_cast<std::size_t>(k)],
                 k < firstAfter ? date : date.addDays(1));
        QCOMPARE(orvaline::cellDayText(sky, k), k < firstAfter ? QString() : told);
    }
    QCOMPARE(orvaline::cellDayText(sky, -1), QString());
    QCOMPARE(orvaline::cellDayText(sky, 25), QString());
}

// A table that was not computed has no midnight to show.
void TestSkyHourTable::noMidnightWithoutTable() {
    const SkyHourTable polar = orvaline::computeSkyHourTable(
        GeoPosition{69.6496, 18.957}, QTimeZone(QByteArray("Europe/Oslo")), QDate(2027, 6, 21));
    QCOMPARE(polar.verdict, SunDayVerdict::SunStaysUp);
    QCOMPARE(orvaline::midnightIn(polar).hour, -1);
    SkyHourTable refused;
    refused.refused = true;
    QCOMPARE(orvaline::midnightIn(refused).hour, -1);
}

QTEST_GUILESS_MAIN(TestSkyHourTable)
#include "tst_sky_hour_table.moc"
