// Noticing that the present jumped: which of the system's notices make a change and how they
// merge (a resume is told twice), what a read of the set-clock timer means, the real timer armed
// and quiet while no one sets the clock, and logind's signal taken from a bus, here a private
// dbus-daemon that the test stands in for logind on.
//
// Setting the real clock needs CAP_SYS_TIME and moves it for the whole machine, so no test sets
// it: that the kernel cancels the timer on a set is its documented behaviour (timerfd_create(2));
// the reading it gives then is checked through readingOf.
#include "hours/clock_change_watch.h"
#include "hours/clock_set_timer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <poll.h>

using orvaline::ClockChangeWatch;
using orvaline::ClockSetTimer;

Q_DECLARE_METATYPE(ClockSetTimer::Reading)

class TestClockChangeWatch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void notices_data();
    void notices();
    void readings_data();
    void readings();
    void realTimerStaysQuietUntilASet();
    void logindsWakeIsAChange();

private:
    QProcess bus_;
    QString busAddress_;
};

// The system bus, for this process, is a bus of its own: started before QtDBus first looks.
void TestClockChangeWatch::initTestCase() {
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    QVERIFY2(bus_.waitForStarted(5000), "dbus-daemon (Debian dbus-daemon) did not start");
    QTRY_VERIFY_WITH_TIMEOUT(bus_.canReadLine(), 5000);
    busAddress_ = QString::fromUtf8(bus_.readLine().trimmed());
    QVERIFY(!busAddress_.isEmpty());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", busAddress_.toUtf8());
}

void TestClockChangeWatch::cleanupTestCase() {
    bus_.terminate();
    bus_.waitForFinished(5000);
}

void TestClockChangeWatch::notices_data() {
    QTest::addColumn<QString>("told"); // s: clock set, z: going to sleep, w: woken, |: a pause
    QTest::addColumn<int>("changes");
    QTest::newRow("a set clock") << "s" << 1;
    QTest::newRow("going to sleep changes nothing yet") << "z" << 0;
    QTest::newRow("asleep, then woken") << "z|w" << 1;
    QTest::newRow("a resume told by the clock and by logind") << "sw" << 1;
    QTest::newRow("told by logind first") << "ws" << 1;
    QTest::newRow("a set clock, then another later") << "s|s" << 2;
    QTest::newRow("a resume, then a time daemon's step later") << "ws|s" << 2;
}

void TestClockChangeWatch::notices() {
    QFETCH(QString, told);
    QFETCH(int, changes);
    ClockChangeWatch watch;
    auto* settle = watch.findChild<QTimer*>(QStringLiteral("settle"));
    QVERIFY(settle);
    QSignalSpy changed(&watch, &ClockChangeWatch::changed);
    for (const QChar what : told) {
        if (what == QLatin1Char('s')) {
            watch.clockWasSet();
        } else if (what == QLatin1Char('z')) {
            watch.sleepAnnounced(true);
        } else if (what == QLatin1Char('w')) {
            watch.sleepAnnounced(false);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!settle->isActive(), 5000);
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!settle->isActive(), 5000);
    QCOMPARE(changed.count(), changes);
}

void TestClockChangeWatch::readings_data() {
    QTest::addColumn<long>("result");
    QTest::addColumn<int>("error");
    QTest::addColumn<ClockSetTimer::Reading>("reading");
    QTest::newRow("cancelled: the clock was set")
        << -1L << ECANCELED << ClockSetTimer::Reading::ClockSet;
    QTest::newRow("nothing to read yet") << -1L << EAGAIN << ClockSetTimer::Reading::NotSet;
    QTest::newRow("interrupted") << -1L << EINTR << ClockSetTimer::Reading::NotSet;
    QTest::newRow("the far instant passed: one expiry read")
        << 8L << 0 << ClockSetTimer::Reading::NotSet;
    QTest::newRow("closed under it") << -1L << EBADF << ClockSetTimer::Reading::Broken;
    QTest::newRow("not a timer") << -1L << EINVAL << ClockSetTimer::Reading::Broken;
}

void TestClockChangeWatch::readings() {
    QFETCH(long, result);
    QFETCH(int, error);
    QFETCH(ClockSetTimer::Reading, reading);
    QCOMPARE(ClockSetTimer::readingOf(result, error), reading);
}

void TestClockChangeWatch::realTimerStaysQuietUntilASet() {
    ClockSetTimer timer;
    QVERIFY(timer.isOpen());
    pollfd readable{timer.descriptor(), POLLIN, 0};
    QCOMPARE(poll(&readable, 1, 50), 0);
    // Read while nothing is there: no set, and it stays open and armed.
    QCOMPARE(timer.take(), ClockSetTimer::Reading::NotSet);
    QVERIFY(timer.isOpen());
    QCOMPARE(poll(&readable, 1, 50), 0);

    ClockChangeWatch watch;
    QVERIFY(!watch.watchesClockSets());
    watch.watchSystem();
    QVERIFY(watch.watchesClockSets());
    QSignalSpy changed(&watch, &ClockChangeWatch::changed);
    QTest::qWait(ClockChangeWatch::settleMs + 150);
    QCOMPARE(changed.count(), 0);
}

// Going to sleep is no change; the wake is one.
void TestClockChangeWatch::logindsWakeIsAChange() {
    QDBusConnection logind = QDBusConnection::connectToBus(busAddress_, QStringLiteral("logind"));
    QVERIFY(logind.isConnected());
    QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));

    ClockChangeWatch watch;
    watch.watchSystem();
    QVERIFY(watch.watchesSleep());
    QSignalSpy changed(&watch, &ClockChangeWatch::changed);
    const auto announce = [&logind](bool goingToSleep) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << goingToSleep;
        return logind.send(signal);
    };
    QVERIFY(announce(true));
    QTest::qWait(ClockChangeWatch::settleMs + 150);
    QCOMPARE(changed.count(), 0);
    QVERIFY(announce(false));
    QVERIFY(changed.wait(2000));
    QCOMPARE(changed.count(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
}

QTEST_GUILESS_MAIN(TestClockChangeWatch)
#include "tst_clock_change_watch.moc"
