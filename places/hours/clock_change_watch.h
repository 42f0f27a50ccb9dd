// Tells whoever shows or waits for an instant that the present jumped: the system's clock was set,
// or the machine woke from sleep. Timers run on a clock that neither moves, so a wake-up aimed at
// an instant of the wall clock would otherwise come too early, too late, or not at all; on
// changed() everything is reckoned again from the clock.
#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace orvaline {

class ClockSetTimer;

class ClockChangeWatch : public QObject {
    Q_OBJECT

public:
    // A resume is told twice, by the kernel's set clock and by logind, a few milliseconds apart:
    // notices within this span of the first make one change.
    static constexpr int settleMs = 250;

    // Watches nothing until watchSystem(): a test tells it what happens instead. Each watch has
    // its own timer and bus match, and one serves any number of listeners: the follower's is
    // HourFollower::clockChangeWatch().
    explicit ClockChangeWatch(QObject* parent = nullptr);
    ~ClockChangeWatch() override;

    // Starts watching the system, once: the real-time clock's sets (Linux), and logind's sleeps
    // where the system bus offers them. Either may be missing; what is there still serves.
    void watchSystem();
    bool watchesClockSets() const;
    bool watchesSleep() const { return watchesSleep_; }

    // What the sources tell, as they tell it: the clock was set; logind's PrepareForSleep, true
    // as the machine goes to sleep and false as it wakes.
    void clockWasSet();
    void sleepAnnounced(bool goingToSleep);

signals:
    void changed();

private slots:
    // logind's signal, as QtDBus delivers it.
    void prepareForSleep(bool goingToSleep);

private:
    void notice();
    void readClockSetTimer();

    std::unique_ptr<ClockSetTimer> setTimer_;
    QSocketNotifier* setNotifier_ = nullptr;
    QTimer* settle_ = nullptr; // "settle"
    bool watching_ = false;
    bool watchesSleep_ = false;
};

} // namespace orvaline
