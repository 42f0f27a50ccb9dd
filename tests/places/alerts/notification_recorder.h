// A notification service of the tests' own: it owns org.freedesktop.Notifications on the session
// bus, as a desktop's server does, and keeps every call it is sent instead of showing it.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

class NotificationRecorder : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // On a connection of its own, as another program would be; false when the name is taken.
    bool start();
    void quit();

    const QList<NotifyCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout);
    QStringList GetCapabilities();
    void CloseNotification(uint id);
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);

signals:
    void notified();

private:
    QDBusConnection bus_{QString()};
    QList<NotifyCall> calls_;
    uint lastId_ = 0;
};
