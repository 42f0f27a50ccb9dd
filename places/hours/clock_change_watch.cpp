// The decisions are here, the sources small: the set-clock timer is read when its descriptor is
// readable, and logind's signal is taken from the system bus only where a logind answers there,
// so a machine without either simply goes without.
#include "hours/clock_change_watch.h"

#include "hours/clock_set_timer.h"

#include <QDBusConnection>
#include <QSocketNotifier>
#include <QTimer>

namespace orvaline {

namespace {

const QString logindService = QStringLiteral("org.freedesktop.login1");

} // namespace

ClockChangeWatch::ClockChangeWatch(QObject* parent) : QObject(parent), settle_(new QTimer(this)) {
    settle_->setObjectName(QStringLiteral("settle"));
    settle_->setSingleShot(true);
    settle_->setInterval(settleMs);
    connect(settle_, &QTimer::timeout, this, &ClockChangeWatch::changed);
}

ClockChangeWatch::~ClockChangeWatch() = default;

void ClockChangeWatch::watchSystem() {
    if (watching_) {
        return;
    }
    watching_ = true;
    setTimer_ = std::make_unique<ClockSetTimer>();
    if (setTimer_->isOpen()) {
        setNotifier_ = new QSocketNotifier(setTimer_->descriptor(), QSocketNotifier::Read, this);
        connect(setNotifier_, &QSocketNotifier::activated, this,
                &ClockChangeWatch::readClockSetTimer);
    }
    // Connecting costs a round trip only where there is a system bus; without one it fails at
    // once.
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected()) {
        watchesSleep_ =
            bus.connect(logindService, QStringLiteral("/org/freedesktop/login1"),
                        QStringLiteral("org.freedesktop.login1.Manager"),
                        QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    }
}

bool ClockChangeWatch::watchesClockSets() const {
    return setNotifier_ && setNotifier_->isEnabled();
}

void ClockChangeWatch::clockWasSet() {
    notice();
}

// Before sleeping the clock still holds: only the wake tells of a jump.
void ClockChangeWatch::sleepAnnounced(bool goingToSleep) {
    if (!goingToSleep) {
        notice();
    }
}

void ClockChangeWatch::prepareForSleep(bool goingToSleep) {
    sleepAnnounced(goingToSleep);
}

void ClockChangeWatch::notice() {
    if (!settle_->isActive()) {
        settle_->start();
    }
}

void ClockChangeWatch::readClockSetTimer() {
    switch (setTimer_->take()) {
    case ClockSetTimer::Reading::ClockSet:
        clockWasSet();
        break;
    case ClockSetTimer::Reading::NotSet:
        break;
    case ClockSetTimer::Reading::Broken:
        // Closed: a descriptor left readable would wake the loop without end.
        setNotifier_->setEnabled(false);
        break;
    }
}

} // namespace orvaline
