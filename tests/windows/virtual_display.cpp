/*
 * Runs an X server and a window manager as child processes for the tests. start() launches Xvfb,
 * reads from its standard output the display number it chose, and only then launches openbox with
 * that display in its environment. A step that fails ends start() with a text saying why, and the
 * destructor stops whatever is still running.
 */
#include "virtual_display.h"

#include <QProcessEnvironment>
#include <QStandardPaths>

namespace guitest {

namespace {

// A process that never started counts as not running, so this also suits a start() that failed
// halfway.
void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

VirtualDisplay::~VirtualDisplay() {
    // openbox is a client of the X server, so it goes first, while its display still exists.
    stop(windowManager_);
    stop(server_);
}

bool VirtualDisplay::toolsInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
}

QString VirtualDisplay::start(QSize screenSize) {
    // Xvfb picks a free display number itself and writes it to the descriptor named.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(10000)) {
        return QStringLiteral("Xvfb did not start: ") + server_.errorString();
    }
    QByteArray number;
    // The number can arrive in pieces; without waiting for the newline, "12" could be taken for
    // "1".
    while (!number.contains('\n')) {
        if (!server_.waitForReadyRead(10000)) {
            return QStringLiteral("Xvfb gave no display number: ") +
                   QString::fromLocal8Bit(server_.readAllStandardError());
        }
        number += server_.readAllStandardOutput();
    }
    name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    windowManager_.setProcessEnvironment(environment);
    windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // This shows only that the process runs; x11::windowManagerRunning() tells when openbox has
    // announced itself.
    if (!windowManager_.waitForStarted(10000)) {
        return QStringLiteral("openbox did not start: ") + windowManager_.errorString();
    }
    return {};
}

} // namespace guitest
