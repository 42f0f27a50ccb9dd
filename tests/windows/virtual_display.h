// A virtual X display with a window manager for the tests that need a real one: Xvfb with
// openbox, started for the test program and stopped with it.
#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

namespace guitest {

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Starts Xvfb with one screen of this size and openbox on it. Empty on success, else why not.
    QString start(QSize screenSize);
    // ":N", once started.
    QString name() const { return name_; }

    // Whether both programs can be found; tests skip without them.
    static bool toolsInstalled();

private:
    QProcess server_;
    QProcess windowManager_;
    QString name_;
};

} // namespace guitest
