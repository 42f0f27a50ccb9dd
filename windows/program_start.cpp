#include "program_start.h"

#include "main/form1.h"
#include "widgets/window_placement.h"

#include <QApplication>

namespace orvaline {

void describeApplication() {
    QApplication::setApplicationName(QStringLiteral("Orvaline"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALINE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVALINE_APP_ID));
}

void showMainWindow(Form1& window) {
    window.adjustSize();
    showCentredOnScreen(&window);
}

} // namespace orvaline
