// Loaded into the real program with LD_PRELOAD by the start tests, it stands in for
// QApplication::exec(), which main() calls once everything is set up: it writes what main() set
// up to standard output, one "key=value" a line, closes the main window from inside the event
// loop as its close button would, and runs the real event loop, whose result main() returns.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <dlfcn.h>

namespace {

void report(const char* key, const QString& value) {
    std::printf("%s=%s\n", key, value.toUtf8().constData());
}

} // namespace

int QApplication::exec() {
    report("name", QCoreApplication::applicationName());
    report("displayName", QGuiApplication::applicationDisplayName());
    report("version", QCoreApplication::applicationVersion());
    report("desktopFileName", QGuiApplication::desktopFileName());
    // Qt's own words in its file dialog and its buttons, as the export and the PDF show them.
    report("fileDialog", QCoreApplication::translate("QFileDialog", "Look in:") + QLatin1Char(' ') +
                             QCoreApplication::translate("QFileDialog", "&Save") +
                             QLatin1Char(' ') +
                             QCoreApplication::translate("QPlatformTheme", "Cancel"));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            report("window", widget->objectName() + QLatin1Char(' ') + widget->windowTitle());
        }
    }
    std::fflush(stdout);

    QTimer::singleShot(0, qApp, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) {
                widget->close();
            }
        }
    });
    using Exec = int (*)();
    const auto realExec = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN12QApplication4execEv"));
    if (!realExec) {
        report("exec", QStringLiteral("not found"));
        return 2;
    }
    const int result = realExec();
    report("exec", QString::number(result));
    std::fflush(stdout);
    return result;
}
