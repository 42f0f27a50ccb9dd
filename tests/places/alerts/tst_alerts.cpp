// The alerts of the hours found, sent over a real session bus to a service that records them: the
// right notifications at the right instants on a clock the test sets, nothing once stopped, the
// timer aimed again after the clock jumps or the machine sleeps, and the answer when no service
// is there.
#include "alerts/alert_schedule.h"
#include "alerts/desktop_notifier.h"
#include "hours/planet_hour_search.h"
#include "notification_recorder.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>

using orvaline::AlertNotice;
using orvaline::AlertSchedule;
using orvaline::DesktopNotifier;
using orvaline::FoundHour;

namespace {

// The present, where the test puts it.
class SetClock : public orvaline::Clock {
public:
    QDateTime now() const override { return now_; }
    void set(double seconds) {
        now_ = QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), QTimeZone::utc());
    }
    double seconds() const { return static_cast<double>(now_.toMSecsSinceEpoch()) / 1000.0; }

private:
    QDateTime now_;
};

// Vénus at Lyon over the week from Friday 01/01/2027: its hours of that day and the next.
QList<FoundHour> venusAtLyon() {
    orvaline::PlanetHourRequest request;
    request.where = {45.7485, 4.8467};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    request.firstDay = QDate(2027, 1, 1);
    request.planet = orvaline::Planet::Venus;
    return orvaline::searchPlanetHours(request).hours;
}

} // namespace

class AlertsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void givenAtTheirInstants_data();
    void givenAtTheirInstants();
    void noneOnceStopped();
    void aimedAgainAfterTheClockMoves_data();
    void aimedAgainAfterTheClockMoves();
    void aNewSearchReplacesTheAlerts();
    void aNightHourNamesItsCalendarDay();
    void noServiceAnswers();

private:
    // The timer come due: the clock set to the moment it was aimed at (or another) and the
    // timer run at once rather than waited for. Returns the notifications the service got.
    QList<NotifyCall> wakeAt(double seconds);
    // How long the timer waits, in seconds, from the clock's present.
    double timerWait() const;

    NotificationRecorder recorder_;
    std::shared_ptr<SetClock> clock_;
    AlertSchedule* schedule_ = nullptr;
    DesktopNotifier* notifier_ = nullptr;
    QList<FoundHour> hours_ = venusAtLyon();
};

void AlertsTest::init() {
    QVERIFY(recorder_.start());
    clock_ = std::make_shared<SetClock>();
    schedule_ = new AlertSchedule(this);
    schedule_->setClock(clock_);
    notifier_ = new DesktopNotifier(this);
    connect(schedule_, &AlertSchedule::alertDue, notifier_, &DesktopNotifier::notify);
    QVERIFY(hours_.size() >= 4);
}

void AlertsTest::cleanup() {
    delete schedule_;
    delete notifier_;
    recorder_.quit();
    recorder_.clear();
}

QList<NotifyCall> AlertsTest::wakeAt(double seconds) {
    clock_->set(seconds);
    QSignalSpy delivered(notifier_, &DesktopNotifier::delivered);
    QSignalSpy undelivered(notifier_, &DesktopNotifier::undelivered);
    QSignalSpy due(schedule_, &AlertSchedule::alertDue);
    auto* timer = schedule_->findChild<QTimer*>(QStringLiteral("alertTimer"));
    if (!timer) {
        return {};
    }
    recorder_.clear();
    timer->start(0);
    QTest::qWait(20);
    // Every alert handed out has had its answer from the bus.
    if (!QTest::qWaitFor([&] { return delivered.size() + undelivered.size() >= due.size(); },
                         3000)) {
        return {};
    }
    return recorder_.calls();
}

double AlertsTest::timerWait() const {
    auto* timer = schedule_->findChild<QTimer*>(QStringLiteral("alertTimer"));
    return timer && timer->isActive() ? timer->interval() / 1000.0 : -1.0;
}

void AlertsTest::givenAtTheirInstants_data() {
    QTest::addColumn<int>("minutesBefore");
    QTest::newRow("five minutes before and at the start") << 5;
    QTest::newRow("an hour before and at the start") << 60;
    QTest::newRow("at the start only") << 0;
}

void AlertsTest::givenAtTheirInstants() {
    QFETCH(int, minutesBefore);
    clock_->set(hours_[0].startInstant - 2 * 3600.0);
    schedule_->start(orvaline::Planet::Venus, QStringLiteral("Lyon"), hours_.mid(0, 3),
                     minutesBefore);

    for (int k = 0; k < 3; ++k) {
        const FoundHour& hour = hours_[k];
        QList<double> moments;
        if (minutesBefore > 0) {
            moments.append(hour.startInstant - 60.0 * minutesBefore);
        }
        moments.append(hour.startInstant);
        for (const double moment : moments) {
            QCOMPARE(schedule_->nextAlert().toMSecsSinceEpoch(), std::llround(moment * 1000.0));
            // Nothing is due a little before.
            QVERIFY(wakeAt(moment - 30.0).isEmpty());
            QCOMPARE(timerWait(), 30.0);
            const QList<NotifyCall> calls = wakeAt(moment);
            QCOMPARE(calls.size(), 1);
            const NotifyCall& call = calls[0];
            const bool atStart = moment == hour.startInstant;
            QCOMPARE(call.summary,
                     atStart || minutesBefore == 0
                         ? QStringLiteral("Heure de V\u00e9nus \u00e0 Lyon")
                         : QStringLiteral("Heure de V\u00e9nus \u00e0 Lyon dans %1 min")
                               .arg(minutesBefore));
            QCOMPARE(call.appName, QStringLiteral("Orvaline"));
            QVERIFY(call.actions.isEmpty());
            QCOMPARE(call.replacesId, 0U);
        }
    }
    QVERIFY(!schedule_->nextAlert().isValid());
    QCOMPARE(timerWait(), -1.0);
}

// The body as the list writes the hour (sunrise at Lyon on 01/01/2027 at 8 h 22, sunset at 17 h
// 06: a day hour of 43 to 44 minutes), and the Moon at its start.
void AlertsTest::noneOnceStopped() {
    clock_->set(hours_[0].startInstant - 600.0);
    schedule_->start(orvaline::Planet::Venus, QStringLiteral("Lyon"), hours_, 5);
    QList<NotifyCall> calls = wakeAt(hours_[0].startInstant - 300.0);
    QCOMPARE(calls.size(), 1);
    // The Moon past its last quarter (31/12/2026), some 190 degrees along, in Balance.
    QVERIFY2(calls[0].body.startsWith(QStringLiteral(
                 "1re heure du jour, vendredi 01/01/2027, de 8 h 22 \u00e0 9 h 05 \u00b7 Lune "
                 "d\u00e9croissante en Balance")),
             qPrintable(calls[0].body));
    schedule_->stop();
    QVERIFY(!schedule_->isActive());
    QCOMPARE(timerWait(), -1.0);
    // Even a timer woken by something else finds nothing left to give.
    for (const FoundHour& hour : hours_) {
        QVERIFY(wakeAt(hour.startInstant).isEmpty());
    }
    QTest::qWait(100);
    QVERIFY(recorder_.calls().isEmpty());
}

void AlertsTest::aimedAgainAfterTheClockMoves_data() {
    QTest::addColumn<double>("before");    // seconds from the second hour's start
    QTest::addColumn<double>("after");     // where the clock is found on waking, the same way
    QTest::addColumn<QStringList>("told"); // summaries given on waking
    QTest::addColumn<double>("nextFrom");  // then the next alert, from the second hour's start

    const QString hour = QStringLiteral("Heure de V\u00e9nus \u00e0 Lyon");
    // Both of the second hour's moments slept through, its hour still running: one alert, late.
    QTest::newRow("a suspend of 20 minutes over the start")
        << -600.0 << 1200.0 << QStringList{hour + QStringLiteral(" (alerte en retard)")}
        << std::nan("third hour");
    QTest::newRow("a suspend over the notice before the start")
        << -600.0 << -120.0 << QStringList{hour + QStringLiteral(" dans 5 min (alerte en retard)")}
        << 0.0;
    // The second hour is the 8th of the day, some 44 minutes long.
    QTest::newRow("a suspend past the hour's end")
        << -600.0 << 3000.0 << QStringList{} << std::nan("third hour");
    QTest::newRow("a wake-up a few seconds late is on time")
        << -600.0 << 3.0 << QStringList{hour} << std::nan("third hour");
    // Set back after its notice was given: that notice never comes twice.
    QTest::newRow("the clock set back two hours")
        << -300.0 << -300.0 - 7200.0 << QStringList{} << 0.0;
}

void AlertsTest::aimedAgainAfterTheClockMoves() {
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(QStringList, told);
    QFETCH(double, nextFrom);
    const FoundHour& second = hours_[1];
    clock_->set(second.startInstant + before - 1.0);
    schedule_->start(orvaline::Planet::Venus, QStringLiteral("Lyon"), hours_, 5);
    if (before >= -300.0) {
        QCOMPARE(wakeAt(second.startInstant + before).size(), 1);
    }

    clock_->set(second.startInstant + after);
    recorder_.clear();
    QSignalSpy due(schedule_, &AlertSchedule::alertDue);
    schedule_->reaim();
    QStringList summaries;
    for (const QList<QVariant>& args : due) {
        const auto notice = args[0].value<AlertNotice>();
        QCOMPARE(notice.late, notice.summary.endsWith(QStringLiteral("(alerte en retard)")));
        summaries.append(notice.summary);
    }
    QCOMPARE(summaries, told);
    QTRY_COMPARE(recorder_.calls().size(), told.size());

    const double next =
        std::isnan(nextFrom) ? hours_[2].startInstant - 300.0 : second.startInstant + nextFrom;
    QCOMPARE(schedule_->nextAlert().toMSecsSinceEpoch(), std::llround(next * 1000.0));
    const double wait = next - clock_->seconds();
    QVERIFY(qAbs(timerWait() - std::min(wait, AlertSchedule::longestWaitMs / 1000.0)) < 0.002);
}

void AlertsTest::aNewSearchReplacesTheAlerts() {
    clock_->set(hours_[0].startInstant - 600.0);
    schedule_->start(orvaline::Planet::Venus, QStringLiteral("Lyon"), hours_.mid(0, 1), 5);
    schedule_->start(orvaline::Planet::Mars, QStringLiteral("Pau"), hours_.mid(2, 1), 0);
    QCOMPARE(schedule_->nextAlert().toMSecsSinceEpoch(),
             std::llround(hours_[2].startInstant * 1000.0));
    QVERIFY(wakeAt(hours_[0].startInstant).isEmpty());
    const QList<NotifyCall> calls = wakeAt(hours_[2].startInstant);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].summary, QStringLiteral("Heure de Mars \u00e0 Pau"));
}

// Friday's 10th night hour begins on Saturday morning: the body names Saturday, lest the user wait
// for it a day early.
void AlertsTest::aNightHourNamesItsCalendarDay() {
    const FoundHour& tenth = hours_[3];
    QCOMPARE(tenth.ordinal, 10);
    clock_->set(tenth.startInstant - 600.0);
    schedule_->start(orvaline::Planet::Venus, QStringLiteral("Lyon"), hours_, 0);
    const QList<NotifyCall> calls = wakeAt(tenth.startInstant);
    QCOMPARE(calls.size(), 1);
    QVERIFY2(calls[0].body.startsWith(
                 QStringLiteral("10e heure de la nuit, vendredi 01/01/2027, le samedi 02/01 de ")),
             qPrintable(calls[0].body));
}

void AlertsTest::noServiceAnswers() {
    {
        QSignalSpy checked(notifier_, &DesktopNotifier::serviceChecked);
        notifier_->checkService();
        QVERIFY(checked.wait(3000));
        QCOMPARE(checked[0][0].toBool(), true);
    }
    recorder_.quit();
    QSignalSpy checked(notifier_, &DesktopNotifier::serviceChecked);
    notifier_->checkService();
    QVERIFY(checked.wait(3000));
    QCOMPARE(checked[0][0].toBool(), false);

    QSignalSpy undelivered(notifier_, &DesktopNotifier::undelivered);
    clock_->set(hours_[0].startInstant - 600.0);
    schedule_->start(orvaline::Planet::Venus, QStringLiteral("Lyon"), hours_, 0);
    clock_->set(hours_[0].startInstant);
    schedule_->reaim();
    QVERIFY(undelivered.wait(3000));
    QCOMPARE(undelivered[0][0].value<AlertNotice>().summary,
             QStringLiteral("Heure de V\u00e9nus \u00e0 Lyon"));
}

QTEST_GUILESS_MAIN(AlertsTest)
#include "tst_alerts.moc"
