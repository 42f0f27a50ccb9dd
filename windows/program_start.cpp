#include "program_start.h"

#include "main/form1.h"
#include "requests/program_name.h"
#include "widgets/window_placement.h"

#include <QApplication>

namespace orvaline {

void describeApplication() {
    QApplication::setApplicationName(programName());
    QApplication::setApplicationVersion(QStringLiteral(ORVALINE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVALINE_APP_ID));
}

void showMainWindow(Form1& window) {
    window.adjustSize();
    showCentredOnScreen(&window);
}

} // namespace orvaline
