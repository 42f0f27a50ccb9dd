// Calls are asynchronous: a service that is slow to start (activated on first use) never freezes
// the window, and an error or a timeout turns into the same answer as no service at all.
#include "alerts/desktop_notifier.h"

#include "requests/program_name.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace orvaline {

namespace {

// Makes two calls to the notification service, a probe and the alert itself, and turns each
// outcome into a signal. Without a bus connection the signal is emitted before the method returns;
// otherwise it comes later, from the event loop, so receivers must be connected before either
// call.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(service, path, service, method);
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent, const QDBusConnection& bus)
    : QObject(parent), bus_(bus) {}

void DesktopNotifier::checkService() {
    if (!bus_.isConnected()) {
        emit serviceChecked(false);
        return;
    }
    // Being a child of the notifier, the watcher goes with it if it is destroyed first, and no
    // signal follows.
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(call(QStringLiteral("GetServerInformation")), replyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                emit serviceChecked(!answer->isError());
            });
}

void DesktopNotifier::notify(const AlertNotice& notice) {
    if (!bus_.isConnected()) {
        emit undelivered(notice);
        return;
    }
    QDBusMessage message = call(QStringLiteral("Notify"));
    QVariantMap hints;
    // The notification specification wants a byte here; a plain 1 would travel as a 32-bit
    // integer. 1 is normal urgency.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-orvaline.hour"));
    // Order and types must match Notify's signature: 0U is unsigned and replaces no earlier
    // notification, -1 leaves the expiry to the server.
    message << programName() << 0U << QString() << notice.summary << notice.body << QStringList()
            << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, replyTimeoutMs), this);
    // The notice is captured by value because the caller's reference may be gone when the reply
    // comes.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notice](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                if (answer->isError()) {
                    emit undelivered(notice);
                } else {
                    emit delivered(notice);
                }
            });
}

} // namespace orvaline
