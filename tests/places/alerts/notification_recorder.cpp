// The calls are answered as a desktop's notification service answers them (an id for each
// notification), so that the program under test cannot tell this service from a real one.
#include "notification_recorder.h"

namespace {

// Registered by start and released by quit, so both must use this one spelling.
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
// QtDBus keeps connections by name, so the one opened in start has to be closed in quit under the
// same name before another can be opened afresh.
const QString connectionName = QStringLiteral("notification-recorder");

} // namespace

bool NotificationRecorder::start() {
    bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    // The object goes on the bus before the name, so a client that sees the name already finds
    // something to answer it. The first failure skips the rest.
    return bus_.isConnected() &&
           bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                               QDBusConnection::ExportAllSlots) &&
           bus_.registerService(serviceName);
}

void NotificationRecorder::quit() {
    if (!bus_.isConnected()) {
        return;
    }
    bus_.unregisterService(serviceName);
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    QDBusConnection::disconnectFromBus(connectionName);
    // Drops the last handle held here, without which the connection would stay open; a second quit
    // then returns early.
    bus_ = QDBusConnection(QString());
}

uint NotificationRecorder::Notify(const QString& appName, uint replacesId,
                                  const QString& /*appIcon*/, const QString& summary,
                                  const QString& body, const QStringList& actions,
                                  const QVariantMap& hints, int expireTimeout) {
    calls_.append({appName, replacesId, summary, body, actions, hints, expireTimeout});
    emit notified();
    // Counts up from 1, and clear does not reset it.
    return ++lastId_;
}

QStringList NotificationRecorder::GetCapabilities() {
    return {QStringLiteral("body")};
}

void NotificationRecorder::CloseNotification(uint /*id*/) {}

QString NotificationRecorder::GetServerInformation(QString& vendor, QString& version,
                                                   QString& specVersion) {
    vendor = QStringLiteral("Orvaline tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("notification-recorder");
}
