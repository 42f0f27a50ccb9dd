// Hands an alert to the desktop's notification service (org.freedesktop.Notifications, which
// GNOME, KDE, XFCE and dunst provide) over the session bus; where none answers, says so, so that
// the window shows the alert itself.
#pragma once

#include "alerts/alert_schedule.h"

#include <QDBusConnection>
#include <QObject>

namespace orvaline {

class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    // How long a call may wait for the service before the alert is shown another way.
    static constexpr int replyTimeoutMs = 3000;

    explicit DesktopNotifier(QObject* parent,
                             const QDBusConnection& bus = QDBusConnection::sessionBus());

    // Asks the service who it is; answers with serviceChecked.
    void checkService();
    // Sends the alert; no click action is asked, as some servers ignore them.
    void notify(const orvaline::AlertNotice& notice);

signals:
    void serviceChecked(bool answered);
    void delivered(const orvaline::AlertNotice& notice);
    // No service answered: the alert was not shown.
    void undelivered(const orvaline::AlertNotice& notice);

private:
    QDBusConnection bus_;
};

} // namespace orvaline
