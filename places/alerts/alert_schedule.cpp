// The timer is a monotonic one: after a suspend or a set clock it may wake far from the moment it
// was aimed at, so each wake-up asks the clock what is due rather than trusting the wait. An
// alert is handed out once at most, whatever the clock does afterwards: a clock set back never
// repeats one.
#include "alerts/alert_schedule.h"

#include "hours/system_clock.h"
#include "requests/hour_event_texts.h"

#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace orvaline {

namespace {

qint64 instantMs(double instant) {
    return std::llround(instant * 1000.0);
}

} // namespace

QList<HourAlert> hourAlerts(const QList<FoundHour>& hours, int minutesBefore) {
    QList<HourAlert> alerts;
    alerts.reserve(hours.size() * 2);
    for (qsizetype i = 0; i < hours.size(); ++i) {
        const double start = hours[i].startInstant;
        if (minutesBefore > 0) {
            alerts.append({start - 60.0 * minutesBefore, i, minutesBefore});
        }
        alerts.append({start, i, 0});
    }
    // An hour's notice before may come after the start of the hour before it when that hour is
    // short and the notice long.
    std::stable_sort(alerts.begin(), alerts.end(),
                     [](const HourAlert& a, const HourAlert& b) { return a.instant < b.instant; });
    return alerts;
}

AlertSchedule::AlertSchedule(QObject* parent)
    : QObject(parent), clock_(std::make_shared<SystemClock>()), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("alertTimer"));
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &AlertSchedule::wake);
}

void AlertSchedule::setClock(std::shared_ptr<const Clock> clock) {
    clock_ = std::move(clock);
}

void AlertSchedule::start(Planet planet, const QString& placeName, const QList<FoundHour>& hours,
                          int minutesBefore) {
    planet_ = planet;
    placeName_ = placeName;
    hours_ = hours;
    const qint64 now = clock_->now().toMSecsSinceEpoch();
    alerts_ = hourAlerts(hours, minutesBefore);
    alerts_.removeIf([now](const HourAlert& alert) { return instantMs(alert.instant) <= now; });
    aim();
}

void AlertSchedule::stop() {
    timer_->stop();
    alerts_.clear();
    hours_.clear();
}

void AlertSchedule::reaim() {
    wake();
}

QDateTime AlertSchedule::nextAlert() const {
    if (alerts_.isEmpty()) {
        return {};
    }
    return QDateTime::fromMSecsSinceEpoch(instantMs(alerts_.front().instant), QTimeZone::utc());
}

void AlertSchedule::wake() {
    const qint64 now = clock_->now().toMSecsSinceEpoch();
    QList<HourAlert> due;
    while (!alerts_.isEmpty() && instantMs(alerts_.front().instant) <= now + slackMs) {
        due.append(alerts_.takeFirst());
    }
    for (qsizetype i = 0; i < due.size(); ++i) {
        const HourAlert& alert = due[i];
        const FoundHour& hour = hours_[alert.hour];
        const bool late = now - instantMs(alert.instant) > slackMs;
        if (late) {
            // Of the moments of one hour slept through, only the last is told, and only while
            // the hour can still be used.
            const bool toldLater =
                std::any_of(due.begin() + i + 1, due.end(),
                            [&alert](const HourAlert& other) { return other.hour == alert.hour; });
            if (toldLater || now >= instantMs(hour.endInstant)) {
                continue;
            }
        }
        AlertNotice notice;
        notice.late = late;
        notice.summary = alertSummary(planet_, placeName_, alert.minutesBefore, late);
        // With the Moon at the hour's start, as the entry in the list ends.
        notice.body = alertBody(hour) + QStringLiteral(" \u00b7 ") + moonAtText(hour.startInstant);
        emit alertDue(notice);
    }
    aim();
}

void AlertSchedule::aim() {
    if (alerts_.isEmpty()) {
        timer_->stop();
        return;
    }
    const qint64 now = clock_->now().toMSecsSinceEpoch();
    const qint64 wait =
        std::clamp<qint64>(instantMs(alerts_.front().instant) - now, 0, longestWaitMs);
    timer_->start(static_cast<int>(wait));
}

} // namespace orvaline
