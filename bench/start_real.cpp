// Starts the way the program starts, with its real main window, and quits as soon as the window
// is on screen: the time and memory this takes are what a user waits for and pays.
#include "main/form1.h"
#include "program_start.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QTest>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvaline"));
    orvaline::useFrenchForQtTexts();

    orvaline::Form1 mainWindow;
    mainWindow.adjustSize();
    orvaline::showCentredOnScreen(&mainWindow);
    const bool shown = QTest::qWaitForWindowExposed(&mainWindow);
    // Start-up ends at the first paint: what tearing the windows down costs is no part of it.
    std::_Exit(shown ? 0 : 1);
}
