// The follower of the running hour without a window, on a clock the test sets: a coarse timer
// that fires a little early still shows the minute it was aimed at, and a place without a table
// (the South Pole, on New Zealand's clock) waits for each next local midnight, never waking at
// once; and a change elsewhere on screen (the Moon's) wakes it too, except while paused.
//
// Paris, Monday 21 June 2027 (tests/fixtures/sun, astronomy-engine): sunrise 1813549615.955, the
// Moon's first day hour of 4854.397 s, so ending at 1813554470.352.
#include "hours/hour_follower.h"
#include "test_clock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

namespace {

using testclock::SetClock;
using testclock::utc;

constexpr double moonHourEnds = 1813554470.352;

} // namespace

class TestHourFollower : public QObject {
    Q_OBJECT

private slots:
    void init();
    void earlyWakeUp_data();
    void earlyWakeUp();
    void southPoleWaitsForMidnight_data();
    void southPoleWaitsForMidnight();
    void alsoWakesForAnotherChange_data();
    void alsoWakesForAnotherChange();

private:
    // The timer's wake-up, come with the clock at that instant (or off it by shiftMs).
    bool wakeUp(qint64 shiftMs = 0);

    std::shared_ptr<SetClock> clock_;
    std::unique_ptr<orvaline::HourFollower> follower_;
};

void TestHourFollower::init() {
    clock_ = std::make_shared<SetClock>();
    follower_ = std::make_unique<orvaline::HourFollower>(nullptr);
    follower_->setClock(clock_);
}

bool TestHourFollower::wakeUp(qint64 shiftMs) {
    auto* timer = follower_->findChild<QTimer*>(QStringLiteral("wakeUp"));
    if (!timer || !timer->isActive()) {
        return false;
    }
    clock_->set(follower_->nextWakeUp().addMSecs(shiftMs));
    QSignalSpy reckoned(follower_.get(), &orvaline::HourFollower::changed);
    timer->start(0);
    return reckoned.wait(2000);
}

void TestHourFollower::earlyWakeUp_data() {
    QTest::addColumn<qint64>("shiftMs"); // from the instant aimed at
    QTest::addColumn<int>("minutesLeft");
    QTest::addColumn<qint64>("nextAfterAimedMs"); // where the next wake-up is aimed, from it

    // Aimed at the minute the countdown goes from 79 to 78.
    QTest::newRow("on time") << qint64{0} << 78 << qint64{60'000};
    QTest::newRow("2 s early, as a coarse timer may") << qint64{-2000} << 78 << qint64{60'000};
    QTest::newRow("4.9 s early, within the slack") << qint64{-4900} << 78 << qint64{60'000};
    // Beyond the slack the clock is believed: a minute not yet come, aimed at again.
    QTest::newRow("6 s early: the clock is believed") << qint64{-6000} << 79 << qint64{0};
}

// "Maintenant" two minutes after sunrise: 78.9 minutes left of the Moon's hour.
void TestHourFollower::earlyWakeUp() {
    QFETCH(qint64, shiftMs);
    QFETCH(int, minutesLeft);
    QFETCH(qint64, nextAfterAimedMs);
    clock_->set(utc(1813549615.955 + 120));
    follower_->followNow({QStringLiteral("Paris"), {48.8534, 2.3488}, QTimeZone("Europe/Paris")});
    QCOMPARE(follower_->minutesLeft(), 79);
    const QDateTime aimed = follower_->nextWakeUp();
    // The program's Sun and the reference agree to a fraction of a second here.
    QVERIFY2(std::abs(aimed.msecsTo(utc(moonHourEnds - 78 * 60))) < 1000,
             qPrintable(aimed.toString(Qt::ISODateWithMs)));

    QVERIFY(wakeUp(shiftMs));
    QCOMPARE(follower_->running().hour, 0);
    QCOMPARE(follower_->minutesLeft(), minutesLeft);
    QCOMPARE(follower_->nextWakeUp(), aimed.addMSecs(nextAfterAimedMs));
}

void TestHourFollower::southPoleWaitsForMidnight_data() {
    QTest::addColumn<double>("now"); // UTC
    QTest::addColumn<QList<double>>("wakeUps");

    // 2027-04-03 10:30 UT, 23:30 NZDT, the polar night begun: midnight at 11:00 UT; the next one
    // after the clock goes back (14:00 UT) is 0:00 NZST on the 5th, 12:00 UT on the 4th, reached
    // in steps of six hours at most.
    QTest::newRow("the night the clock goes back")
        << 1806748200.0 << QList<double>{1806750000.0, 1806771600.0, 1806793200.0, 1806814800.0,
                                         1806836400.0, 1806840000.0, 1806861600.0};
    // 2027-12-20 12:00 UT, 1:00 NZDT on the 21st, the polar day: midnights at 11:00 UT.
    QTest::newRow("the polar day")
        << 1829304000.0
        << QList<double>{1829325600.0, 1829347200.0, 1829368800.0, 1829386800.0, 1829408400.0};
}

// No table: each wake-up tries the day again and aims at the next midnight, up to six hours
// ahead; none is at once.
void TestHourFollower::southPoleWaitsForMidnight() {
    QFETCH(double, now);
    QFETCH(QList<double>, wakeUps);
    clock_->set(utc(now));
    follower_->followNow(
        {QStringLiteral("P\u00f4le Sud"), {-90.0, 0.0}, QTimeZone("Antarctica/McMurdo")});
    for (const double expected : wakeUps) {
        QVERIFY(!follower_->running().found);
        QCOMPARE(follower_->nextWakeUp(), utc(expected));
        QVERIFY(wakeUp());
    }
}

void TestHourFollower::alsoWakesForAnotherChange_data() {
    QTest::addColumn<double>("alsoAfter"); // seconds from the present
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("followedAgain"); // "Maintenant" pressed again after it was asked
    QTest::addColumn<QString>("expected");   // "also", "minute" or "hour's end"
    QTest::newRow("before the next minute: woken for it") << 20.0 << false << false << "also";
    QTest::newRow("after the next minute: the minute first") << 600.0 << false << false << "minute";
    QTest::newRow("already past: the minute") << -10.0 << false << false << "minute";
    QTest::newRow("paused: only the hour's end") << 20.0 << true << false << "hour's end";
    QTest::newRow("forgotten when following starts again") << 20.0 << false << true << "minute";
}

// Two minutes after sunrise the countdown's next minute is some 49 s away.
void TestHourFollower::alsoWakesForAnotherChange() {
    QFETCH(double, alsoAfter);
    QFETCH(bool, paused);
    QFETCH(bool, followedAgain);
    QFETCH(QString, expected);
    const orvaline::ComputedPlace paris{
        QStringLiteral("Paris"), {48.8534, 2.3488}, QTimeZone("Europe/Paris")};
    const double now = 1813549615.955 + 120;
    clock_->set(utc(now));
    follower_->followNow(paris);
    const QDateTime minute = follower_->nextWakeUp();
    follower_->setPaused(paused);
    follower_->alsoWakeAt(utc(now + alsoAfter));
    if (followedAgain) {
        follower_->followNow(paris);
    }
    const QDateTime shown = expected == QLatin1String("also")     ? utc(now + alsoAfter)
                            : expected == QLatin1String("minute") ? minute
                                                                  : utc(moonHourEnds);
    QVERIFY2(std::abs(follower_->nextWakeUp().msecsTo(shown)) < 1000,
             qPrintable(follower_->nextWakeUp().toString(Qt::ISODateWithMs)));
    if (expected == QLatin1String("also")) {
        // Woken for it, the follower aims at its own minute again.
        QVERIFY(wakeUp());
        QCOMPARE(follower_->nextWakeUp(), minute);
    }
}

QTEST_GUILESS_MAIN(TestHourFollower)
#include "tst_hour_follower.moc"
