// One single-shot timer, aimed at the next thing that changes on screen. The countdown's minutes
// end exactly on the hour's end, so one wake-up a minute serves both; the minute ticks take a
// coarse timer, and the boundary a precise one, so that the highlight never moves early. The timer
// runs on a clock that no one sets: a set clock or a resume is learnt from the watch, never waited
// for.
#include "hours/hour_follower.h"

#include "hours/system_clock.h"

#include <algorithm>

namespace orvaline {

namespace {

constexpr qint64 minuteMs = 60'000;
// A timer's interval is an int of milliseconds; a far retry (the next midnight) is reached in
// steps of at most this.
constexpr qint64 longestWaitMs = qint64{6} * 3600 * 1000;

} // namespace

HourFollower::HourFollower(QObject* parent)
    : QObject(parent), clock_(std::make_shared<SystemClock>()), timer_(new QTimer(this)),
      watch_(new ClockChangeWatch(this)) {
    timer_->setObjectName(QStringLiteral("wakeUp"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &HourFollower::wake);
    watch_->setObjectName(QStringLiteral("clockChangeWatch"));
    connect(watch_, &ClockChangeWatch::changed, this, &HourFollower::clockChanged);
}

void HourFollower::setClock(std::shared_ptr<const Clock> clock) {
    clock_ = std::move(clock);
}

// The system is watched only once something follows the time: a program that only shows typed
// tables never asks the system bus.
void HourFollower::followNow(const ComputedPlace& place) {
    watch_->watchSystem();
    mode_ = Mode::Now;
    place_ = place;
    running_ = {};
    alsoAt_ = {};
    reckon(clock_->now(), true);
}

void HourFollower::watchTable(const ComputedPlace& place, QDate date, const SkyHourTable& sky) {
    watch_->watchSystem();
    mode_ = Mode::Table;
    place_ = place;
    running_ = {};
    alsoAt_ = {};
    running_.date = date;
    running_.sky = sky;
    reckon(clock_->now(), false);
}

void HourFollower::stop() {
    mode_ = Mode::Off;
    timer_->stop();
    running_ = {};
    alsoAt_ = {};
}

void HourFollower::alsoWakeAt(const QDateTime& instant) {
    alsoAt_ = instant.toUTC();
    const QDateTime now = clock_->now();
    if (isActive() && !paused_ && alsoAt_.isValid() && alsoAt_ > now &&
        (!timer_->isActive() || alsoAt_ < aimedAt_)) {
        aimAt(alsoAt_, Qt::PreciseTimer);
    }
}

void HourFollower::setPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (isActive()) {
        // Aimed again, at the hour's end or at the next minute; on resuming the day is looked for
        // again, as a wake-up may have been missed.
        reckon(clock_->now(), !paused_);
    }
}

// The wall clock jumped, or the machine slept: whatever was aimed at may lie anywhere now.
void HourFollower::clockChanged() {
    if (isActive()) {
        reckon(clock_->now(), true);
    }
}

void HourFollower::wake() {
    const QDateTime now = clock_->now();
    const qint64 stray = aimedAt_.msecsTo(now);
    if (std::abs(stray) > slackMs) {
        reckon(now, true);
        return;
    }
    // Early by a coarse timer's margin: the instant aimed at is what is to be shown.
    reckon(std::max(now, aimedAt_), false);
}

void HourFollower::reckon(const QDateTime& instant, bool findAgain) {
    bool newDay = false;
    if (mode_ == Mode::Now) {
        const bool withinDay =
            running_.found && instant >= running_.start && instant < running_.end;
        const bool withinTable = running_.sky.verdict == SunDayVerdict::Found &&
                                 runningHourIn(running_.sky, running_.date, instant).found;
        if (findAgain || !(withinDay || withinTable)) {
            const QDate before = running_.date;
            const bool hadTable = running_.sky.verdict == SunDayVerdict::Found && before.isValid();
            // A date on which the Sun rises twice holds two planetary days.
            const QDateTime sunriseBefore = running_.sky.sunrise;
            running_ = findRunningHour(place_.where, place_.zone, instant);
            newDay = running_.date != before ||
                     hadTable != (running_.sky.verdict == SunDayVerdict::Found) ||
                     (hadTable && running_.sky.sunrise != sunriseBefore);
        } else {
            running_ = runningHourIn(running_.sky, running_.date, instant);
        }
    } else if (mode_ == Mode::Table) {
        running_ = runningHourIn(running_.sky, running_.date, instant);
    } else {
        return;
    }
    minutesLeft_ = running_.found
                       ? static_cast<int>((instant.msecsTo(running_.end) + minuteMs - 1) / minuteMs)
                       : 0;
    aimAtNextEvent(instant);
    emit changed(newDay);
}

void HourFollower::aimAtNextEvent(const QDateTime& instant) {
    aimAtOwnEvent(instant);
    if (alsoAt_.isValid() && alsoAt_ <= instant) {
        alsoAt_ = {};
    }
    // Paused, nothing else on screen is looked at: only the hour's end wakes.
    if (!paused_ && alsoAt_.isValid() && (!timer_->isActive() || alsoAt_ < aimedAt_)) {
        aimAt(alsoAt_, Qt::PreciseTimer);
    }
}

void HourFollower::aimAtOwnEvent(const QDateTime& instant) {
    if (running_.found && paused_) {
        aimAt(running_.end, Qt::PreciseTimer);
    } else if (running_.found) {
        // The countdown shows minutes rounded up: it changes at whole minutes before the end.
        const QDateTime tick = running_.end.addMSecs(-(minutesLeft_ - 1) * minuteMs);
        aimAt(tick, minutesLeft_ == 1 ? Qt::PreciseTimer : Qt::CoarseTimer);
    } else if (mode_ == Mode::Now && running_.retryAt.isValid()) {
        aimAt(running_.retryAt, Qt::CoarseTimer);
    } else if (mode_ == Mode::Table && running_.sky.verdict == SunDayVerdict::Found &&
               instant < running_.sky.sunrise) {
        // A table of a day still to come starts to show its hour at its sunrise.
        aimAt(running_.sky.sunrise.toUTC(), Qt::PreciseTimer);
    } else {
        timer_->stop();
    }
}

void HourFollower::aimAt(const QDateTime& event, Qt::TimerType type) {
    const QDateTime now = clock_->now();
    const qint64 wait = std::clamp<qint64>(now.msecsTo(event), 0, longestWaitMs);
    aimedAt_ = now.addMSecs(wait);
    timer_->setTimerType(type);
    timer_->start(static_cast<int>(wait));
}

} // namespace orvaline
