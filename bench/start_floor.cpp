// The toolkit's floor for start-up: the same steps as the real program with a bare main window
// of the same size that holds a menu bar with the same four commands and 40 plain labels, so
// that the difference from the real window is what its own contents cost beyond a window of
// texts that Qt lays out by itself.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvaline"));

    QMainWindow mainWindow;
    auto* client = new QWidget(&mainWindow);
    // The real window's client area, 7200 by 5415 twips at 15 twips a pixel.
    client->setFixedSize(480, 361);
    mainWindow.setCentralWidget(client);
    // Two columns of twenty, as many texts as the two panels' hour numbers and headers.
    for (int n = 0; n < 40; ++n) {
        auto* label = new QLabel(QString::number(n + 1), client);
        label->setGeometry(24 + 240 * (n / 20), 8 + 17 * (n % 20), 40, 17);
    }
    QMenuBar* bar = mainWindow.menuBar();
    bar->addMenu(QStringLiteral("Fichier"))->addAction(QStringLiteral("Quitter"));
    bar->addAction(QStringLiteral("Entrer les informations"));
    bar->addAction(QStringLiteral("Choisir la ville et la date"));
    bar->addAction(QStringLiteral("?"));
    mainWindow.adjustSize();
    mainWindow.show();
    const bool shown = QTest::qWaitForWindowExposed(&mainWindow);
    // Start-up ends at the first paint: what tearing the windows down costs is no part of it.
    std::_Exit(shown ? 0 : 1);
}
