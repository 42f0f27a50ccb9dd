/*
 * Names the application, loads French for Qt's own texts and shows the main window; the
 * translation step needs a live QApplication.
 */
#include "program_start.h"

#include "main/form1.h"
#include "requests/program_name.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvaline {

void describeApplication() {
    QApplication::setApplicationName(programName());
    QApplication::setApplicationVersion(QStringLiteral(ORVALINE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVALINE_APP_ID));
}

bool useFrenchForQtTexts() {
    // Owned by qApp, since installTranslator takes no ownership and the translator must outlive
    // this call.
    auto* translator = new QTranslator(qApp);
    // Tries qtbase_fr_FR.qm first, then shorter names such as qtbase_fr.qm.
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void showMainWindow(Form1& window) {
    // Sized first, because a centred position depends on the size.
    window.adjustSize();
    showCentredOnScreen(&window);
}

} // namespace orvaline
