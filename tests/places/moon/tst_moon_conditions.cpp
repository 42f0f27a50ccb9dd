// The Moon's conditions of "Prochaines heures" against a month counted by hand: Vénus's hours on
// its own day in Paris from vendredi 01/01/2027 over 30 days (the 1st and 8th of the day, the
// 3rd and 10th of the night of five Fridays), each judged by hand against the Moon's events of
// that month as the engine gives them, which the first test pins (to the second, Paris time):
//   signs:  Scorpion 01/01 11:15:46, Capricorne 06/01 10:17:04, Verseau 08/01 23:10:38,
//           Bélier 13/01 22:13:26, Taureau 16/01 05:43:42, Cancer 20/01 10:20:50,
//           Lion 22/01 09:45:05, Scorpion 28/01 18:21:07, Sagittaire 31/01 04:13:34;
//   phases: nouvelle lune 07/01 21:24:07, pleine lune 22/01 13:17:10;
//   voids:  01/01 04:27:19-11:15:46, 08/01 06:10:51-23:10:38, 15/01 21:34:26-16/01 05:43:42,
//           21/01 01:45:13-22/01 09:45:05, 28/01 08:46:08-18:21:07.
#include "hours/planet_hour_search.h"

#include <QDateTime>
#include <QTest>
#include <algorithm>

using orvaline::FoundHour;
using orvaline::MoonConditions;
using orvaline::MoonPhaseCondition;
using orvaline::PlanetHourRequest;
using orvaline::ZodiacSign;

Q_DECLARE_METATYPE(MoonPhaseCondition)
Q_DECLARE_METATYPE(MoonConditions)

namespace {

const QTimeZone paris("Europe/Paris");

double parisInstant(int day, int month, int hour, int minute, int second) {
    return static_cast<double>(
        QDateTime(QDate(2027, month, day), QTime(hour, minute, second), paris).toSecsSinceEpoch());
}

// "15/01 nuit 10": the planetary day, its side and the hour's ordinal.
QString hourName(const FoundHour& hour) {
    return QStringLiteral("%1 %2 %3")
        .arg(hour.day.toString(QStringLiteral("dd/MM")),
             hour.night ? QStringLiteral("nuit") : QStringLiteral("jour"))
        .arg(hour.ordinal);
}

QList<FoundHour> venusFridays(const MoonConditions& moon) {
    PlanetHourRequest request;
    request.where = {48.8534, 2.3488};
    request.zone = paris;
    request.firstDay = QDate(2027, 1, 1);
    request.planet = orvaline::Planet::Venus;
    request.onlyPlanetDay = true;
    request.span = orvaline::SearchSpan::ThirtyDays;
    request.moon = moon;
    return orvaline::searchPlanetHours(request).hours;
}

} // namespace

class MoonConditionsTest : public QObject {
    Q_OBJECT

private slots:
    void handCountRestsOnTheseEvents();
    void venusFridaysOfJanuary_data();
    void venusFridaysOfJanuary();
    void anHourHoldingAFullMoon();
    void eachHourBeginsWithItsMoon();
    void moonLeftToTheEntries_data();
    void moonLeftToTheEntries();
};

// If the engine's events move, the hand count below is to be done again.
void MoonConditionsTest::handCountRestsOnTheseEvents() {
    const double from = parisInstant(1, 1, 0, 0, 0) - 86400.0;
    const double to = parisInstant(2, 2, 0, 0, 0);
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1; };
    const std::vector<orvaline::SignIngress> signs = orvaline::signIngresses(from, to);
    const QList<std::pair<ZodiacSign, double>> expectedSigns{
        {ZodiacSign::Scorpion, parisInstant(1, 1, 11, 15, 46)},
        {ZodiacSign::Capricorne, parisInstant(6, 1, 10, 17, 4)},
        {ZodiacSign::Verseau, parisInstant(8, 1, 23, 10, 38)},
        {ZodiacSign::Belier, parisInstant(13, 1, 22, 13, 26)},
        {ZodiacSign::Taureau, parisInstant(16, 1, 5, 43, 42)},
        {ZodiacSign::Cancer, parisInstant(20, 1, 10, 20, 50)},
        {ZodiacSign::Lion, parisInstant(22, 1, 9, 45, 5)},
        {ZodiacSign::Scorpion, parisInstant(28, 1, 18, 21, 7)},
        {ZodiacSign::Sagittaire, parisInstant(31, 1, 4, 13, 34)}};
    for (const auto& expectedSign : expectedSigns) {
        const ZodiacSign sign = expectedSign.first;
        const double at = expectedSign.second;
        QVERIFY2(std::any_of(signs.begin(), signs.end(),
                             [&](const auto& s) { return s.sign == sign && near(s.instant, at); }),
                 qPrintable(QString::number(at, 'f', 0)));
    }
    const std::vector<orvaline::PhaseEvent> phases = orvaline::principalPhases(from, to);
    QVERIFY(std::any_of(phases.begin(), phases.end(), [&](const auto& p) {
        return p.phase == orvaline::PrincipalPhase::NouvelleLune &&
               near(p.instant, parisInstant(7, 1, 21, 24, 7));
    }));
    QVERIFY(std::any_of(phases.begin(), phases.end(), [&](const auto& p) {
        return p.phase == orvaline::PrincipalPhase::PleineLune &&
               near(p.instant, parisInstant(22, 1, 13, 17, 10));
    }));
    const std::vector<orvaline::VoidOfCourse> voids = orvaline::voidPeriods(from, to);
    const QList<std::pair<double, double>> expectedVoids{
        {parisInstant(1, 1, 4, 27, 19), parisInstant(1, 1, 11, 15, 46)},
        {parisInstant(8, 1, 6, 10, 51), parisInstant(8, 1, 23, 10, 38)},
        {parisInstant(15, 1, 21, 34, 26), parisInstant(16, 1, 5, 43, 42)},
        {parisInstant(21, 1, 1, 45, 13), parisInstant(22, 1, 9, 45, 5)},
        {parisInstant(28, 1, 8, 46, 8), parisInstant(28, 1, 18, 21, 7)}};
    for (const auto& expectedVoid : expectedVoids) {
        const double start = expectedVoid.first;
        const double end = expectedVoid.second;
        QVERIFY2(
            std::any_of(voids.begin(), voids.end(),
                        [&](const auto& v) { return near(v.start, start) && near(v.end, end); }),
            qPrintable(QString::number(start, 'f', 0)));
    }
}

void MoonConditionsTest::venusFridaysOfJanuary_data() {
    QTest::addColumn<MoonPhaseCondition>("phase");
    QTest::addColumn<int>("sign"); // -1: any
    QTest::addColumn<bool>("withoutVoid");
    QTest::addColumn<QStringList>("expected");
    const MoonPhaseCondition any = MoonPhaseCondition::Any;
    QTest::newRow("no condition: the twenty hours")
        << any << -1 << false
        << QStringList{"01/01 jour 1", "01/01 jour 8", "01/01 nuit 3", "01/01 nuit 10",
                       "08/01 jour 1", "08/01 jour 8", "08/01 nuit 3", "08/01 nuit 10",
                       "15/01 jour 1", "15/01 jour 8", "15/01 nuit 3", "15/01 nuit 10",
                       "22/01 jour 1", "22/01 jour 8", "22/01 nuit 3", "22/01 nuit 10",
                       "29/01 jour 1", "29/01 jour 8", "29/01 nuit 3", "29/01 nuit 10"};
    // From the new moon of the 7th to the full moon of the 22nd at 13 h 17.
    QTest::newRow("waxing") << MoonPhaseCondition::Waxing << -1 << false
                            << QStringList{"08/01 jour 1",  "08/01 jour 8",  "08/01 nuit 3",
                                           "08/01 nuit 10", "15/01 jour 1",  "15/01 jour 8",
                                           "15/01 nuit 3",  "15/01 nuit 10", "22/01 jour 1"};
    QTest::newRow("waning") << MoonPhaseCondition::Waning << -1 << false
                            << QStringList{"01/01 jour 1",  "01/01 jour 8", "01/01 nuit 3",
                                           "01/01 nuit 10", "22/01 jour 8", "22/01 nuit 3",
                                           "22/01 nuit 10", "29/01 jour 1", "29/01 jour 8",
                                           "29/01 nuit 3",  "29/01 nuit 10"};
    // The Moon enters Taureau at 5 h 43 during the 10th night hour of the 15th (4 h 49 to
    // 6 h 05 on the 16th): that hour is in neither sign throughout.
    QTest::newRow("in Taureau: entered during the only hour that has it")
        << any << int(ZodiacSign::Taureau) << false << QStringList{};
    QTest::newRow("in Bélier: not the hour it leaves it")
        << any << int(ZodiacSign::Belier) << false
        << QStringList{"15/01 jour 1", "15/01 jour 8", "15/01 nuit 3"};
    QTest::newRow("without a void of course")
        << any << -1 << true
        << QStringList{"01/01 jour 8", "01/01 nuit 3",  "01/01 nuit 10", "08/01 nuit 10",
                       "15/01 jour 1", "15/01 jour 8",  "15/01 nuit 3",  "22/01 jour 8",
                       "22/01 nuit 3", "22/01 nuit 10", "29/01 jour 1",  "29/01 jour 8",
                       "29/01 nuit 3", "29/01 nuit 10"};
    QTest::newRow("waxing in Capricorne")
        << MoonPhaseCondition::Waxing << int(ZodiacSign::Capricorne) << false
        << QStringList{"08/01 jour 1", "08/01 jour 8", "08/01 nuit 3"};
    QTest::newRow("waxing in Capricorne, not void: all three were void")
        << MoonPhaseCondition::Waxing << int(ZodiacSign::Capricorne) << true << QStringList{};
    QTest::newRow("waning in Scorpion, not void")
        << MoonPhaseCondition::Waning << int(ZodiacSign::Scorpion) << true
        << QStringList{"01/01 jour 8", "01/01 nuit 3", "01/01 nuit 10", "29/01 jour 1",
                       "29/01 jour 8", "29/01 nuit 3", "29/01 nuit 10"};
}

void MoonConditionsTest::venusFridaysOfJanuary() {
    QFETCH(MoonPhaseCondition, phase);
    QFETCH(int, sign);
    QFETCH(bool, withoutVoid);
    QFETCH(QStringList, expected);
    MoonConditions moon;
    moon.phase = phase;
    if (sign >= 0) {
        moon.sign = static_cast<ZodiacSign>(sign);
    }
    moon.withoutVoid = withoutVoid;
    QStringList found;
    for (const FoundHour& hour : venusFridays(moon)) {
        found.append(hourName(hour));
    }
    QCOMPARE(found, expected);
}

// The Sun's 7th day hour of vendredi 22/01/2027 (13 h 02 to 13 h 47) holds the full moon of
// 13 h 17: listed with no condition, with neither phase.
void MoonConditionsTest::anHourHoldingAFullMoon() {
    PlanetHourRequest request;
    request.where = {48.8534, 2.3488};
    request.zone = paris;
    request.firstDay = QDate(2027, 1, 22);
    request.planet = orvaline::Planet::Soleil;
    request.sides = orvaline::HourSides::Day;
    request.span = orvaline::SearchSpan::SevenDays;
    const QList<FoundHour> all = orvaline::searchPlanetHours(request).hours;
    QVERIFY(!all.isEmpty());
    QCOMPARE(hourName(all.first()), QStringLiteral("22/01 jour 7"));
    QVERIFY(all.first().startInstant < parisInstant(22, 1, 13, 17, 10) &&
            parisInstant(22, 1, 13, 17, 10) < all.first().endInstant);
    request.moon.phase = MoonPhaseCondition::Waxing;
    QVERIFY(orvaline::searchPlanetHours(request).hours.isEmpty());
    request.moon.phase = MoonPhaseCondition::Waning;
    const QList<FoundHour> waning = orvaline::searchPlanetHours(request).hours;
    QCOMPARE(waning.size(), all.size() - 1);
    QCOMPARE(hourName(waning.first()), hourName(all.at(1)));
}

// The Moon each entry ends with, at the hour's start, as counted by hand above.
void MoonConditionsTest::eachHourBeginsWithItsMoon() {
    const QList<FoundHour> hours = venusFridays({});
    QCOMPARE(hours.size(), 20);
    const auto moonOf = [&](const QString& name) {
        for (const FoundHour& hour : hours) {
            if (hourName(hour) == name) {
                return QStringLiteral("%1 %2 %3")
                    .arg(hour.moon.waxing ? QStringLiteral("croissante")
                                          : QStringLiteral("d\u00e9croissante"))
                    .arg(int(hour.moon.sign))
                    .arg(hour.moon.voidOfCourse ? QStringLiteral("vide") : QStringLiteral("-"));
            }
        }
        return QString();
    };
    QCOMPARE(moonOf(QStringLiteral("01/01 jour 1")),
             QStringLiteral("d\u00e9croissante %1 vide").arg(int(ZodiacSign::Balance)));
    QCOMPARE(moonOf(QStringLiteral("08/01 nuit 10")),
             QStringLiteral("croissante %1 -").arg(int(ZodiacSign::Verseau)));
    // Void since the first quarter, still in Bélier as the hour begins.
    QCOMPARE(moonOf(QStringLiteral("15/01 nuit 10")),
             QStringLiteral("croissante %1 vide").arg(int(ZodiacSign::Belier)));
    QCOMPARE(moonOf(QStringLiteral("22/01 jour 8")),
             QStringLiteral("d\u00e9croissante %1 -").arg(int(ZodiacSign::Lion)));
}

// A search that leaves each hour's Moon to the list finds the very same hours under each
// condition, and the Moon a track gives each of them as it is shown is the one the search gives:
// a year of Vénus's hours at Paris, some 1 250 of them, a few near each of the Moon's events.
void MoonConditionsTest::moonLeftToTheEntries_data() {
    QTest::addColumn<MoonConditions>("moon");
    QTest::newRow("no condition") << MoonConditions{};
    QTest::newRow("waning") << MoonConditions{MoonPhaseCondition::Waning, std::nullopt, false};
    QTest::newRow("in Taureau") << MoonConditions{MoonPhaseCondition::Any, ZodiacSign::Taureau,
                                                  false};
    QTest::newRow("without void") << MoonConditions{MoonPhaseCondition::Any, std::nullopt, true};
    QTest::newRow("all three") << MoonConditions{MoonPhaseCondition::Waxing, ZodiacSign::Cancer,
                                                 true};
}

void MoonConditionsTest::moonLeftToTheEntries() {
    QFETCH(MoonConditions, moon);
    PlanetHourRequest request;
    request.where = {48.8534, 2.3488};
    request.zone = paris;
    request.firstDay = QDate(2027, 1, 1);
    request.planet = orvaline::Planet::Venus;
    request.span = orvaline::SearchSpan::OneYear;
    request.moon = moon;
    const QList<FoundHour> withMoon = orvaline::searchPlanetHours(request).hours;
    request.moonOfEachHour = false;
    const QList<FoundHour> without = orvaline::searchPlanetHours(request).hours;
    QVERIFY(!withMoon.isEmpty());
    QCOMPARE(without.size(), withMoon.size());
    orvaline::MoonTrack track;
    for (qsizetype i = 0; i < withMoon.size(); ++i) {
        QCOMPARE(without[i].startInstant, withMoon[i].startInstant);
        QCOMPARE(without[i].endInstant, withMoon[i].endInstant);
        const orvaline::HourMoon shown = orvaline::hourMoon(track.at(without[i].startInstant));
        QVERIFY2(shown.waxing == withMoon[i].moon.waxing && shown.sign == withMoon[i].moon.sign &&
                     shown.voidOfCourse == withMoon[i].moon.voidOfCourse,
                 qPrintable(hourName(withMoon[i])));
    }
}

QTEST_GUILESS_MAIN(MoonConditionsTest)
#include "tst_moon_conditions.moc"
