// Follows the planetary hour that runs now at one place: after "Maintenant", from day to day; for
// a table the user asked for, while the present lies within it. It wakes only for what changes on
// screen (the next minute of the countdown, the next boundary; while the main window is minimised,
// only the hour's end), reckons everything from the clock's UTC instant, and again at once when
// the clock is set or the machine wakes.
#pragma once

#include "hours/clock.h"
#include "hours/clock_change_watch.h"
#include "hours/computed_place.h"
#include "hours/running_hour.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace orvaline {

class HourFollower : public QObject {
    Q_OBJECT

public:
    // How far a wake-up may stray from the instant it was aimed at and still count as that
    // instant: a coarse timer may fire 5 % of a minute early or late. Further off, the clock was
    // set or the machine slept, and all is found again from the clock.
    static constexpr qint64 slackMs = 5000;

    explicit HourFollower(QObject* parent);

    void setClock(std::shared_ptr<const Clock> clock);

    // The planetary day that holds the present, and after it each next one at its sunrise.
    void followNow(const ComputedPlace& place);
    // That day's table only: its running hour while the present lies within it.
    void watchTable(const ComputedPlace& place, QDate date, const SkyHourTable& sky);
    void stop();
    // While paused (the main window minimised) no minute ticks: only the hour's end wakes, once,
    // for a title that stays true without them. On resuming, all is brought up to date at once.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }

    // Something else on screen that follows the present changes at that instant (the Moon of the
    // city window): the next wake-up comes no later, except while paused. Forgotten once passed,
    // and whenever following starts again or stops; an invalid instant forgets it.
    void alsoWakeAt(const QDateTime& instant);

    bool isActive() const { return mode_ != Mode::Off; }
    bool followsNow() const { return mode_ == Mode::Now; }
    const ComputedPlace& place() const { return place_; }
    // found is false when no hour of the followed day runs now.
    const RunningHour& running() const { return running_; }
    // What is left of the running hour, in minutes rounded up (1 in its last minute).
    int minutesLeft() const { return minutesLeft_; }
    // When the next wake-up is due; invalid when none is.
    QDateTime nextWakeUp() const { return timer_->isActive() ? aimedAt_ : QDateTime(); }
    // The present on the clock it follows, for whatever else starts from now.
    QDateTime now() const { return clock_->now(); }
    // What tells it that the present jumped; it watches the system from the first following on.
    ClockChangeWatch* clockChangeWatch() const { return watch_; }

signals:
    // After every reckoning. newDay: another planetary day (or day without one) is followed,
    // whose table and date are to be shown.
    void changed(bool newDay);

private:
    enum class Mode { Off, Now, Table };

    void wake();
    void clockChanged();
    void reckon(const QDateTime& instant, bool findAgain);
    void aimAtNextEvent(const QDateTime& instant);
    void aimAtOwnEvent(const QDateTime& instant);
    void aimAt(const QDateTime& event, Qt::TimerType type);

    std::shared_ptr<const Clock> clock_;
    QTimer* timer_ = nullptr; // "wakeUp"
    ClockChangeWatch* watch_ = nullptr;
    Mode mode_ = Mode::Off;
    bool paused_ = false;
    ComputedPlace place_;
    RunningHour running_;
    int minutesLeft_ = 0;
    QDateTime aimedAt_;
    QDateTime alsoAt_;
};

} // namespace orvaline
