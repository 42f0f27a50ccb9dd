// The Moon's state at an instant: its phase either side of the principal phases, and the wraps of
// the sign and the mansion at 0 deg Belier.
#include "orvaline/moon.h"
#include "test_support.h"

#include <QMetaType>
#include <QTest>
#include <cmath>

using orvaline::MoonState;
using orvaline::PrincipalPhase;
using orvaline::ZodiacSign;

Q_DECLARE_METATYPE(orvaline::PrincipalPhase)
Q_DECLARE_METATYPE(orvaline::ZodiacSign)

namespace {

constexpr double minute = 60;
constexpr double hour = 3600;

// The principal phases of April 2024 as the almanacs publish them, to the minute (UTC).
constexpr double newMoon = 1712600460;      // 2024-04-08 18:21
constexpr double firstQuarter = 1713208380; // 2024-04-15 19:13
constexpr double fullMoon = 1713916140;     // 2024-04-23 23:49
constexpr double lastQuarter = 1714562820;  // 2024-05-01 11:27

} // namespace

class TestMoon : public QObject {
    Q_OBJECT

private slots:
    void phaseAround_data();
    void phaseAround();
    void wrapAtBelier_data();
    void wrapAtBelier();
};

void TestMoon::phaseAround_data() {
    QTest::addColumn<double>("instant");
    QTest::addColumn<bool>("waxing");
    QTest::addColumn<PrincipalPhase>("nextPhase");
    QTest::addColumn<double>("nextPhaseAt");
    QTest::addColumn<int>("lowestPercent");
    QTest::addColumn<int>("highestPercent");

    QTest::newRow("waning, before the new moon")
        << newMoon - 20 * minute << false << PrincipalPhase::NouvelleLune << newMoon << 0 << 0;
    QTest::newRow("waxing, after the new moon")
        << newMoon + 20 * minute << true << PrincipalPhase::PremierQuartier << firstQuarter << 0
        << 0;
    QTest::newRow("waxing, before the first quarter")
        << firstQuarter - 2 * hour << true << PrincipalPhase::PremierQuartier << firstQuarter << 48
        << 50;
    QTest::newRow("waxing, before the full moon")
        << fullMoon - 20 * minute << true << PrincipalPhase::PleineLune << fullMoon << 100 << 100;
    QTest::newRow("waning, after the full moon")
        << fullMoon + 20 * minute << false << PrincipalPhase::DernierQuartier << lastQuarter << 100
        << 100;
    // The next new moon, 2024-05-08 3:22.
    QTest::newRow("waning, after the last quarter")
        << lastQuarter + 2 * hour << false << PrincipalPhase::NouvelleLune << 1715138520.0 << 48
        << 50;
}

void TestMoon::phaseAround() {
    QFETCH(double, instant);
    QFETCH(bool, waxing);
    QFETCH(PrincipalPhase, nextPhase);
    QFETCH(double, nextPhaseAt);
    QFETCH(int, lowestPercent);
    QFETCH(int, highestPercent);

    const MoonState state = orvaline::moonAt(instant);
    QCOMPARE(state.waxing, waxing);
    QCOMPARE(state.waxing, state.elongation < 180);
    QCOMPARE(state.nextPhase, nextPhase);
    // Published to the minute: within its half-minute and the 60 s that the events are held to.
    QVERIFY2(std::abs(state.nextPhaseAt - nextPhaseAt) <= 90,
             qPrintable(QString::number(state.nextPhaseAt - nextPhaseAt)));
    QVERIFY2(state.illuminatedPercent >= lowestPercent &&
                 state.illuminatedPercent <= highestPercent,
             qPrintable(QString::number(state.illuminatedPercent)));
}

void TestMoon::wrapAtBelier_data() {
    QTest::addColumn<double>("offset");
    QTest::addColumn<ZodiacSign>("sign");
    QTest::addColumn<int>("mansion");

    QTest::newRow("an hour before: Poissons, 28th mansion") << -hour << ZodiacSign::Poissons << 28;
    QTest::newRow("an hour after: Belier, 1st mansion") << hour << ZodiacSign::Belier << 1;
}

// 0 deg Belier ends both the last sign and the last mansion.
void TestMoon::wrapAtBelier() {
    QFETCH(double, offset);
    QFETCH(ZodiacSign, sign);
    QFETCH(int, mansion);

    // The Moon enters Belier once in April 2024, on the 7th.
    const auto ingresses = orvaline::signIngresses(newMoon - 7 * 86400, newMoon + 7 * 86400);
    double ingress = 0;
    for (const auto& event : ingresses) {
        if (event.sign == ZodiacSign::Belier) {
            ingress = event.instant;
        }
    }
    QVERIFY(ingress > newMoon - 2 * 86400 && ingress < newMoon);

    const MoonState state = orvaline::moonAt(ingress + offset);
    QCOMPARE(state.sign, sign);
    QCOMPARE(state.mansion, mansion);
    QCOMPARE(orvaline::signAfter(ZodiacSign::Poissons), ZodiacSign::Belier);
    if (offset < 0) {
        QVERIFY(std::abs(state.signEnd - ingress) < 0.01);
        QVERIFY(std::abs(state.mansionEnd - ingress) < 0.01);
    }
}

QTEST_APPLESS_MAIN(TestMoon)
#include "tst_moon.moc"
