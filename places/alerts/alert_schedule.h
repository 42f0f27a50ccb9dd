// The alerts of the hours found while "M'avertir" is ticked: one some minutes before each hour
// and one at its start, given by one single-shot timer aimed at the next, on the program's clock.
// It lives while the program runs: nothing is kept for another run.
#pragma once

#include "hours/clock.h"
#include "hours/planet_hour_search.h"
#include "orvaline/planet.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class QTimer;

namespace orvaline {

// One alert as it is shown.
struct AlertNotice {
    QString summary;
    QString body;
    bool late = false; // its moment passed while the machine slept or the clock jumped
};

// When an alert is due, and for which hour.
struct HourAlert {
    double instant = 0;    // POSIX seconds, UTC
    qsizetype hour = 0;    // index into the hours given
    int minutesBefore = 0; // 0: at the hour's start
};

// The alerts of the hours in time order; minutesBefore 0 gives one alert an hour, at its start.
QList<HourAlert> hourAlerts(const QList<FoundHour>& hours, int minutesBefore);

class AlertSchedule : public QObject {
    Q_OBJECT

public:
    // How far a wake-up may fall from an alert's moment and still give it on time: a timer wakes
    // a little late, and a notice a few seconds late is not late.
    static constexpr qint64 slackMs = 5000;
    // The longest wait for the timer: after a clock change it is found right at the next wake-up
    // even where nobody tells of the change.
    static constexpr qint64 longestWaitMs = 3'600'000;

    explicit AlertSchedule(QObject* parent);

    void setClock(std::shared_ptr<const Clock> clock);

    // Replaces the alerts with those of these hours. Alerts whose moment is already past are not
    // given: only what passes while the schedule runs may come late.
    void start(Planet planet, const QString& placeName, const QList<FoundHour>& hours,
               int minutesBefore);
    // Ends every alert.
    void stop();
    // The clock was set or the machine resumed: alerts due by now are given (late when their
    // moment passed more than a few seconds ago and their hour still runs), the timer aimed again.
    void reaim();

    bool isActive() const { return !alerts_.isEmpty(); }
    // The moment of the next alert; invalid when none is left.
    QDateTime nextAlert() const;
    // The present on the schedule's clock.
    QDateTime now() const { return clock_->now(); }

signals:
    void alertDue(const orvaline::AlertNotice& notice);

private:
    void wake();
    void aim();

    std::shared_ptr<const Clock> clock_;
    QTimer* timer_ = nullptr; // "alertTimer"
    Planet planet_ = Planet::Saturne;
    QString placeName_;
    QList<FoundHour> hours_;
    QList<HourAlert> alerts_; // those still to give, in time order
};

} // namespace orvaline

Q_DECLARE_METATYPE(orvaline::AlertNotice)
