// The toolkit's floor for start-up: the same steps as the real program with a bare main window
// that holds only a menu bar with the same commands, and the same size, so that the difference
// from the real window is what its own contents cost.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvaline"));

    QMainWindow mainWindow;
    auto* client = new QWidget(&mainWindow);
    // The real window's client area, 7200 by 5415 twips at 15 twips a pixel.
    client->setFixedSize(480, 361);
    mainWindow.setCentralWidget(client);
    QMenuBar* bar = mainWindow.menuBar();
    bar->addMenu(QStringLiteral("Fichier"))->addAction(QStringLiteral("Quitter"));
    bar->addAction(QStringLiteral("Entrer les informations"));
    bar->addAction(QStringLiteral("?"));
    mainWindow.adjustSize();
    mainWindow.show();
    return QTest::qWaitForWindowExposed(&mainWindow) ? 0 : 1;
}
