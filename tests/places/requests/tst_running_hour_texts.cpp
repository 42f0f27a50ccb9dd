// The words of the running hour in the main window's title: counting down while the window is
// seen, and while it is minimised the form that stays true without ticks, the hour's end as the
// table's cell shows it. Paris, on the days of tests/fixtures/sun (astronomy-engine): Monday 21
// June 2027, sunrise 1813549615.955, sunset 1813607868.723; the fall-back night of Saturday 30
// October 2027, sunset 1824914044.064, next sunrise 1824964522.699.
#include "hours/running_hour.h"
#include "requests/running_hour_texts.h"
#include "test_clock.h"

#include <QTest>
#include <cmath>

namespace {

using testclock::utc;

const orvaline::GeoPosition paris{48.8534, 2.3488};

} // namespace

Q_DECLARE_METATYPE(orvaline::Planet)

class TestRunningHourTexts : public QObject {
    Q_OBJECT

private slots:
    void minimisedTitle_data();
    void minimisedTitle();
    void countdownTitle_data();
    void countdownTitle();
};

void TestRunningHourTexts::minimisedTitle_data() {
    QTest::addColumn<double>("instant");
    QTest::addColumn<QString>("title");
    QTest::newRow("the Moon's first day hour")
        << 1813549615.955 + 120
        << "Orvaline \u2014 Paris \u2014 heure de la Lune jusqu'\u00e0 7 h 08";
    QTest::newRow("the Sun's last day hour, until sunset")
        << 1813607868.723 - 120
        << "Orvaline \u2014 Paris \u2014 heure du Soleil jusqu'\u00e0 21 h 58";
    QTest::newRow("the first night hour")
        << 1813607868.723 + 120
        << "Orvaline \u2014 Paris \u2014 heure de V\u00e9nus jusqu'\u00e0 22 h 37";
    // Begun at 23:55 on Monday, it ends on Tuesday: the title, read at any time, names that day.
    QTest::newRow("after midnight, an hour begun before it")
        << 1813617000.0
        << "Orvaline \u2014 Paris \u2014 heure de Saturne jusqu'\u00e0 mardi 22/06 0 h 34";
    // From 0:34 to 1:13 on Tuesday: one calendar day, which goes without saying.
    QTest::newRow("after midnight, an hour begun after it")
        << 1813618800.0 << "Orvaline \u2014 Paris \u2014 heure de Jupiter jusqu'\u00e0 1 h 13";
    // Begun at 2:44 summer time, it ends at 2:55 winter time, after the clock went back.
    QTest::newRow("across the clock going back")
        << 1824946200.0 << "Orvaline \u2014 Paris \u2014 heure de Mercure jusqu'\u00e0 2 h 55";
}

void TestRunningHourTexts::minimisedTitle() {
    QFETCH(double, instant);
    QFETCH(QString, title);
    const orvaline::RunningHour running =
        orvaline::findRunningHour(paris, QTimeZone("Europe/Paris"), utc(instant));
    QVERIFY(running.found);
    QCOMPARE(orvaline::runningHourUntilTitle(QStringLiteral("Paris"), running), title);
}

void TestRunningHourTexts::countdownTitle_data() {
    QTest::addColumn<orvaline::Planet>("planet");
    QTest::addColumn<int>("minutesLeft");
    QTest::addColumn<QString>("title");
    QTest::newRow("minutes") << orvaline::Planet::Venus << 23
                             << "Orvaline \u2014 Pau \u2014 heure de V\u00e9nus, encore 23 min";
    QTest::newRow("an hour and minutes, two digits")
        << orvaline::Planet::Soleil << 65
        << "Orvaline \u2014 Pau \u2014 heure du Soleil, encore 1 h 05 min";
    QTest::newRow("the last minute") << orvaline::Planet::Lune << 1
                                     << "Orvaline \u2014 Pau \u2014 heure de la Lune, encore 1 min";
}

void TestRunningHourTexts::countdownTitle() {
    QFETCH(orvaline::Planet, planet);
    QFETCH(int, minutesLeft);
    QFETCH(QString, title);
    QCOMPARE(orvaline::runningHourTitle(QStringLiteral("Pau"), planet, minutesLeft), title);
}

QTEST_GUILESS_MAIN(TestRunningHourTexts)
#include "tst_running_hour_texts.moc"
