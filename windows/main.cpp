// Starts Orvaline with its main window centred on the screen, or says in one line that there is
// no screen to start on.
#include "main/form1.h"
#include "program_start.h"
#include "widgets/display_failure.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    orvaline::DisplayFailureGuard displayFailure;
    QApplication app(argc, argv);
    displayFailure.release();
    orvaline::describeApplication();
    orvaline::useFrenchForQtTexts();

    orvaline::Form1 mainWindow;
    orvaline::showMainWindow(mainWindow);
    return QApplication::exec();
}
