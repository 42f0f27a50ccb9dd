// The main window computes nothing: it shows the table that the input window or the city window
// hands it.
#include "form1.h"

#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "hour_panel.h"
#include "keyboard_menu_bar.h"
#include "orvaline/place_index.h"
#include "twips.h"
#include "window_fonts.h"
#include "window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>

namespace orvaline {

namespace {

// The bare title, which showSkyTable extends with a caption and showHourTable puts back.
QString programTitle() {
    return QStringLiteral("Orvaline");
}

QIcon sunIcon() {
    QIcon icon;
    // Size 16 gives ":/icons/sun-16.png", and so on up to 256; Qt then takes the image that best
    // suits each place where the icon appears.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/sun-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(programTitle());
    setWindowIcon(sunIcon());
    // Minimise and close, but no maximise: the window has one fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The panels are children of this widget, so their positions count from its corner, below the
    // menu bar, and they take its font.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(sansSerifFont(8.25));
    client->setFixedSize(px(7200), px(5415));
    setCentralWidget(client);

    // The two panels fit the client's 7200 by 5415: this one ends at 120 + 3495 = 3615, the next
    // starts at 3720 and ends at 7095, and both stop 120 above the bottom. A change to one width
    // has to be carried through these sums.
    dayPanel_ = new HourPanel({.side = PanelSide::Day,
                               .objectName = QStringLiteral("Frame3"),
                               .geometry = twipsRect(120, 120, 3495, 5175),
                               .barName = QStringLiteral("Frame1"),
                               .rulerName = QStringLiteral("Text1")},
                              client);
    nightPanel_ = new HourPanel({.side = PanelSide::Night,
                                 .objectName = QStringLiteral("Frame4"),
                                 .geometry = twipsRect(3720, 120, 3375, 5175),
                                 .barName = QStringLiteral("Frame2"),
                                 .rulerName = QStringLiteral("Text2")},
                                client);

    // Kept under its own type because keyPressEvent calls toggleKeyboardMode on it; the window
    // owns it once setMenuBar has run.
    menuBar_ = new KeyboardMenuBar(this);
    setMenuBar(menuBar_);
    QMenuBar* bar = menuBar_;
    QMenu* fileMenu = bar->addMenu(QStringLiteral("Fichier"));
    fileMenu->setObjectName(QStringLiteral("MnuFichier"));
    QAction* quit = fileMenu->addAction(QStringLiteral("Quitter"));
    quit->setObjectName(QStringLiteral("MnuQuitterItem"));
    connect(quit, &QAction::triggered, this, &Form1::MnuQuitterItem_Click);
    // An action placed straight on the bar runs at the click, with no menu to open first.
    QAction* enter = bar->addAction(QStringLiteral("Entrer les informations"));
    enter->setObjectName(QStringLiteral("MnuEntrer"));
    connect(enter, &QAction::triggered, this, &Form1::MnuEntrer_Click);
    QAction* city = bar->addAction(QStringLiteral("Choisir la ville et la date"));
    city->setObjectName(QStringLiteral("MnuVille"));
    connect(city, &QAction::triggered, this, &Form1::MnuVille_Click);
    QAction* help = bar->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    connect(help, &QAction::triggered, this, &Form1::MnuHelp_Click);

    // The window's layout now holds it at its size hint, which follows from the client's fixed
    // size and the menu bar, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Form1::~Form1() = default;

// The title is reset too, so that a caption left by an earlier city table does not stay above a
// table it does not describe.
void Form1::showHourTable(const PlanetaryHourTable& table) {
    dayPanel_->showBoundaries(table.dayBoundaries, table.dayRulerText);
    nightPanel_->showBoundaries(table.nightBoundaries, table.nightRulerText);
    setWindowTitle(programTitle());
}

// The caption has to come after showHourTable, which sets the bare title. With "Paris, lundi
// 21/06/2027" the title becomes "Orvaline — Paris, lundi 21/06/2027".
void Form1::showSkyTable(const PlanetaryHourTable& table, const QString& caption) {
    showHourTable(table);
    setWindowTitle(programTitle() + QStringLiteral(" \u2014 ") + caption);
}

// Both the menu's "Quitter" and closeEvent end here.
void Form1::MnuQuitterItem_Click() {
    QCoreApplication::quit();
}

// The input window is built at the first call and reused afterwards. Its pointer is a QPointer,
// which turns null if the window is destroyed, so the next call builds a new one. Raising and
// activating bring forward a window that is already open behind another.
void Form1::MnuEntrer_Click() {
    if (!form2_) {
        form2_ = new Form2(this);
    }
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
}

void Form1::MnuVille_Click() {
    if (!form4_) {
        // The places are loaded at the first opening only, and the window shares them: a Form4
        // built again would not load them a second time.
        if (!places_) {
            places_ = std::make_shared<const PlaceIndex>(PlaceIndex::loadBuiltIn());
        }
        form4_ = new Form4(this, places_);
        // Connected only where the window is created; a connection at each opening would run
        // showSkyTable several times for one computed table.
        connect(form4_, &Form4::tableComputed, this, &Form1::showSkyTable);
        // Beside the table it fills, at its first opening; later where it was left.
        form4_->adjustSize();
        showBeside(form4_, this);
    }
    form4_->show();
    form4_->raise();
    form4_->activateWindow();
}

// Same course as MnuEntrer_Click: one window, built on demand and then brought forward.
void Form1::MnuHelp_Click() {
    if (!form3_) {
        form3_ = new Form3(this);
    }
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, as "Quitter" does: a program left running with
    // only an input window or a hidden About window would be lost to the user.
    event->accept();
    MnuQuitterItem_Click();
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // Only F10 alone switches the menu bar's keyboard mode; Shift+F10, for example, goes on to
    // QMainWindow like other keys.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        menuBar_->toggleKeyboardMode();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace orvaline
