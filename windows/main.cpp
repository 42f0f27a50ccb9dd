// Starts Orvaline with its main window centred on the screen.
#include "form1.h"
#include "program_start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvaline::describeApplication();

    orvaline::Form1 mainWindow;
    orvaline::showMainWindow(mainWindow);
    return QApplication::exec();
}
