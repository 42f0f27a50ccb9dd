// The main window computes nothing: it shows the table that the input window or the city window
// hands it.
#include "main/form1.h"

#include "about/form3.h"
#include "city/form4.h"
#include "hours/hour_follower.h"
#include "input/form2.h"
#include "list/place_index.h"
#include "main/hour_panel.h"
#include "orvaline/rulers.h"
#include "requests/city_messages.h"
#include "requests/date_texts.h"
#include "requests/planet_hour_texts.h"
#include "requests/program_name.h"
#include "requests/running_hour_texts.h"
#include "sun_icon_images.h"
#include "widgets/keyboard_menu_bar.h"
#include "widgets/twips.h"
#include "widgets/window_fonts.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QPixmap>

namespace orvaline {

namespace {

// Every size, for the task bar and the window switcher, from pixels compiled in: decoding six
// PNG files here was a tenth of the start-up.
QIcon sunIcon() {
    QIcon icon;
    for (const SunIconImage& image : sunIconImages()) {
        const QImage pixels(reinterpret_cast<const uchar*>(image.pixels), image.size, image.size,
                            qsizetype{image.size} * 4, image.format);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

} // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(programName());
    setWindowIcon(sunIcon());
    // The date under the pointer at midnight's mark, while the city window beside is the active
    // one, as it mostly is when a table has just been computed.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Minimise and close, but no maximise: the window has one fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(sansSerifFont(8.25));
    client->setFixedSize(px(7200), px(5415));
    setCentralWidget(client);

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

    menuBar_ = new KeyboardMenuBar(this);
    setMenuBar(menuBar_);
    QMenuBar* bar = menuBar_;
    QMenu* fileMenu = bar->addMenu(QStringLiteral("Fichier"));
    fileMenu->setObjectName(QStringLiteral("MnuFichier"));
    QAction* quit = fileMenu->addAction(QStringLiteral("Quitter"));
    quit->setObjectName(QStringLiteral("MnuQuitterItem"));
    connect(quit, &QAction::triggered, this, &Form1::MnuQuitterItem_Click);
    QAction* enter = bar->addAction(QStringLiteral("Entrer les informations"));
    enter->setObjectName(QStringLiteral("MnuEntrer"));
    connect(enter, &QAction::triggered, this, &Form1::MnuEntrer_Click);
    QAction* city = bar->addAction(QStringLiteral("Choisir la ville et la date"));
    city->setObjectName(QStringLiteral("MnuVille"));
    connect(city, &QAction::triggered, this, &Form1::MnuVille_Click);
    QAction* help = bar->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    connect(help, &QAction::triggered, this, &Form1::MnuHelp_Click);

    layout()->setSizeConstraint(QLayout::SetFixedSize);

    follower_ = new HourFollower(this);
    connect(follower_, &HourFollower::changed, this, &Form1::showFollowedHour);
}

Form1::~Form1() = default;

void Form1::showHourTable(const PlanetaryHourTable& table) {
    showTable(table, QString());
    showCalendar(nullptr);
}

void Form1::showSkyTable(const SkyHourTable& sky, const QString& caption) {
    showTable(sky.table, caption);
    showCalendar(&sky);
}

// The title is set once, with the caption, so that a window manager sees one change.
void Form1::showTable(const PlanetaryHourTable& table, const QString& caption) {
    follower_->stop();
    caption_ = caption;
    showCells(table);
    highlightHour(-1);
    showTitle();
}

void Form1::showCells(const PlanetaryHourTable& table) {
    const FirstRulers rulers = firstRulers(table.weekday);
    dayPanel_->showBoundaries(table.dayBoundaries, rulers.day);
    nightPanel_->showBoundaries(table.nightBoundaries, rulers.night);
}

void Form1::showCalendar(const SkyHourTable* sky) {
    const TableMidnight midnight = sky ? midnightIn(*sky) : TableMidnight();
    for (HourPanel* panel : {dayPanel_, nightPanel_}) {
        const int first = panel == dayPanel_ ? 0 : hoursPerSide;
        PanelCalendar calendar;
        if (midnight.hour >= first && midnight.hour < first + hoursPerSide) {
            calendar.midnightRow = midnight.hour - first;
            calendar.fraction = midnight.fraction;
            calendar.newDate = calendarDayText(midnight.date);
        }
        for (int slot = 0; sky && slot < boundariesPerSide; ++slot) {
            calendar.slotDays[static_cast<std::size_t>(slot)] = cellDayText(*sky, first + slot);
        }
        panel->showCalendar(calendar);
    }
}

// A day without a table leaves the last one in the cells, with no hour marked and no caption.
void Form1::showFollowedHour(bool newDay) {
    const RunningHour& running = follower_->running();
    if (newDay) {
        caption_.clear();
        if (running.sky.verdict == SunDayVerdict::Found) {
            showCells(running.sky.table);
            showCalendar(&running.sky);
            caption_ = tableCaption(running.sky, follower_->place().name, running.date);
        }
    }
    highlightHour(running.found ? running.hour : -1);
    showTitle();
}

// The one place the title is decided: the running hour while one is marked, else what the table
// is.
void Form1::showTitle() {
    const RunningHour& running = follower_->running();
    if (follower_->isActive() && running.found && follower_->isPaused()) {
        setWindowTitle(runningHourUntilTitle(follower_->place().name, running));
    } else if (follower_->isActive() && running.found) {
        setWindowTitle(
            runningHourTitle(follower_->place().name, running.planet, follower_->minutesLeft()));
    } else if (!caption_.isEmpty()) {
        setWindowTitle(programName() + QStringLiteral(" \u2014 ") + caption_);
    } else {
        setWindowTitle(programName());
    }
}

void Form1::highlightHour(int hour) {
    markHour(hour, HourMark::Running);
}

void Form1::showChosenHour(int hour) {
    markHour(hour, HourMark::Chosen);
}

void Form1::markHour(int hour, HourMark mark) {
    const bool inTable = hour >= 0 && hour < hoursPerDay;
    const int row = inTable ? hourOrdinal(hour) - 1 : -1;
    dayPanel_->highlightRow(inTable && !isNightHour(hour) ? row : -1, mark);
    nightPanel_->highlightRow(inTable && isNightHour(hour) ? row : -1, mark);
}

void Form1::MnuQuitterItem_Click() {
    QCoreApplication::quit();
}

void Form1::MnuEntrer_Click() {
    if (!form2_) {
        form2_ = new Form2(this);
    }
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
}

void Form1::usePlaces(std::shared_ptr<const PlaceIndex> places) {
    if (!form4_) {
        places_ = std::move(places);
    }
}

void Form1::MnuVille_Click() {
    if (!form4_) {
        if (!places_) {
            places_ = std::make_shared<const PlaceIndex>(PlaceIndex::loadBuiltIn());
        }
        form4_ = new Form4(this, places_, follower_);
        connect(form4_, &Form4::tableComputed, this, &Form1::showSkyTable);
        connect(form4_, &Form4::hourChosen, this, &Form1::showChosenHour);
        // Beside the table it fills, at its first opening; later where it was left.
        // Its own size hint, not adjustSize(): that one caps a window at two thirds of the screen
        // and drops the room the city window keeps for its texts to grow.
        form4_->resize(form4_->sizeHint());
        showBeside(form4_, this);
    }
    form4_->show();
    form4_->raise();
    form4_->activateWindow();
}

void Form1::MnuHelp_Click() {
    if (!form3_) {
        form3_ = new Form3(this);
    }
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
}

// Nothing counts down while no one can see it: the task bar and the window switcher get a title
// that needs no ticks.
void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        follower_->setPaused(isMinimized());
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, as "Quitter" does: a program left running with
    // only an input window or a hidden About window would be lost to the user.
    event->accept();
    MnuQuitterItem_Click();
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        menuBar_->toggleKeyboardMode();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace orvaline
