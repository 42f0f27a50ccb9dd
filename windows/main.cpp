// Starts Orvaline with its main window centred on the screen.
#include "form1.h"
#include "window_placement.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvaline"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALINE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVALINE_APP_ID));

    orvaline::Form1 mainWindow;
    mainWindow.adjustSize();
    orvaline::showCentredOnScreen(&mainWindow);
    return QApplication::exec();
}
