// What the GUI tests share: a session that starts the main window as main() does, a watcher that
// records and closes every modal dialog, and the gestures of a user (menu clicks, typing, paste,
// key presses) together with readers for what the windows show.
#pragma once

#include "main/form1.h"
#include "oracles.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
class QWindow;

namespace orvaline {
class RulerColumn;
class WrappedText;
} // namespace orvaline

namespace guitest {

// Control geometry is given in twips, 15 to a device-independent pixel; the tests convert on
// their own so that a fault in the windows' conversion shows.
constexpr int pixels(int twips) {
    return twips / 15;
}

constexpr QRect twips(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

// The object name of the focused widget; the line edit inside an editable combo box counts as
// the box itself.
QString focusName();

// What a modal dialog looked like when the watcher found it.
struct DialogRecord {
    QString className;
    QString title;
    QString text;
    QString informativeText;
    QString detailedText;
    QStringList buttonTexts;
    QStringList buttonsWithIcon; // the texts of the buttons that show a picture
    QMessageBox::StandardButtons standardButtons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool iconPixmapIsNull = true;
    Qt::TextFormat textFormat = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
    QString describe() const;
};

// Polls QApplication::activeModalWidget(), as Qt's own tst_qmessagebox does. A dialog that opens
// while a test expects one is recorded and answered with a click on its OK button; any other
// modal dialog is recorded as unexpected and closed, so that no test can hang on it.
class ModalWatcher : public QObject {
    Q_OBJECT

public:
    ModalWatcher();

    void start();
    void stop();

    // Runs the action and returns every modal dialog that opened during it, in order.
    QList<DialogRecord> expectDialogs(const std::function<void()>& action);

    QStringList unexpectedDialogs() const { return unexpected_; }

private:
    void poll();

    QTimer timer_;
    bool expecting_ = false;
    bool busy_ = false;
    QList<DialogRecord> expected_;
    QStringList unexpected_;
};

// One test's run of the program: Form1 created, sized, centred and shown as main() does, and a
// watcher on modal dialogs. finish() reports what a test left behind.
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    // Empty on success, else what went wrong.
    QString start();
    // Checks that no modal dialog was unexpected and none is still open, deletes the windows and
    // checks that no top-level window is left. Empty when all is well.
    QString finish();

    orvaline::Form1* form1() const { return form1_; }
    ModalWatcher& modals() { return watcher_; }

private:
    QPointer<orvaline::Form1> form1_;
    ModalWatcher watcher_;
};

// The fixture of every GUI suite, their init() and cleanup(): before each test the program starts
// as main() starts it; after it, the test fails if it left a modal dialog or a popup open, let a
// modal dialog open that it did not expect, or left a top-level window behind once the main
// window is gone, as Qt's own widget tests fail one that leaves a top-level widget.
class GuiTestCase : public QObject {
    Q_OBJECT

protected:
    // False in a suite whose tests start the program themselves, or only in a child process.
    virtual bool startsTheProgramForEachTest() const { return true; }
    // What a suite sets up in the program each test starts, before the test runs (a clock of its
    // own, for one).
    virtual void programStarted() {}

    Session session_;

private slots:
    void init();
    void cleanup();
};

// --- finding things -----------------------------------------------------------------------------

QAction* menuAction(orvaline::Form1* form1, const QString& objectName);
QMenu* menu(orvaline::Form1* form1, const QString& objectName);
// Top-level widgets with this object name (visible or not).
QList<QWidget*> topLevelsNamed(const QString& objectName);
QWidget* topLevelNamed(const QString& objectName);
QWidget* inputWindow(); // Form2, or null
QWidget* aboutWindow(); // Form3, or null
QWidget* cityWindow();  // Form4, or null
QLineEdit* timeField(QWidget* form2, const QString& name);
QComboBox* weekdayBox(QWidget* form2);
QWidget* panel(orvaline::Form1* form1, const QString& name); // Frame3 or Frame4
orvaline::RulerColumn* rulerColumn(orvaline::Form1* form1, const QString& name);

// --- user gestures ------------------------------------------------------------------------------

// Clicks a command of the menu bar at its place on the bar.
void clickMenuBar(orvaline::Form1* form1, const QString& actionName);
// Opens a menu of the bar with a click and clicks one of its items.
bool chooseMenuItem(orvaline::Form1* form1, const QString& menuName, const QString& itemName);
// "Entrer les informations" from the menu bar; returns the input window once it is active.
QWidget* openInputWindow(orvaline::Form1* form1);
// "Choisir la ville et la date" from the menu bar; returns the city window once it is active.
QWidget* openCityWindow(orvaline::Form1* form1);
// "?" from the menu bar; returns the About window once it is exposed.
QWidget* openAboutWindow(orvaline::Form1* form1);

// Key presses as the keyboard sends them: to the window, which hands them to its focus widget.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Escape on the city window while the list of "Ville" or "Fuseau horaire" is open: it closes the
// list (with no list open Escape would close the window, so a test presses it only then).
void closeOpenList(QWidget* form4);
// Types any text key by key, including characters outside Latin-1 (which QTest::keyClicks
// cannot send): each character arrives as a key event carrying its text.
void typeText(QWidget* window, const QString& text);
// Clicks a check box on its box, where a click toggles it whatever width the layout gave it.
void clickCheckBox(QCheckBox* box);
// Clicks into a field, selects what it holds and types the text over it (an empty text clears it).
void fillField(QWidget* field, const QString& text);
// Clicks into a field, selects what it holds and pastes the text over it with Ctrl+V.
void pasteIntoField(QWidget* field, const QString& text);
// The city window's summary line, and the text it holds.
// The city window's fields by name ("ville", "latitude", "longitude", "fuseau"), and its date.
QLineEdit* cityField(QWidget* form4, const QString& name);
QDateEdit* dateField(QWidget* form4);
// Types a date "dd/MM/yyyy" into the date field: Tab from "Ville" selects its day, and the field
// moves on to the next part once one is complete, so only the digits are typed.
void typeDate(QWidget* form4, QString date);
orvaline::WrappedText* summaryField(QWidget* form4);
QString summaryText(QWidget* form4);
// Fills the four time fields and the weekday of the input window.
void fillEntry(QWidget* form2, const QString& sunriseHour, const QString& sunriseMinutes,
               const QString& sunsetHour, const QString& sunsetMinutes, const QString& weekday);
// Chooses a weekday from the drop-down list of "jour" with the mouse.
bool chooseWeekdayFromList(QWidget* form2, const QString& weekday);
// Clicks "Fermer" in the About window and waits for it to be hidden. Empty when it was hidden
// and kept, else what happened instead.
QString pressFermer(QWidget* form3);
// Clicks "Calculer les heures planétaires" and returns the dialogs the press opened.
QList<DialogRecord> pressCalculate(Session& session, QWidget* form2);

// --- what the windows show ----------------------------------------------------------------------

// What is wrong with the dialogs of one press: with an expected message, exactly one message box
// titled "Erreur" saying it, as plain text, one OK button, no icon, modal to the application;
// with an empty one, no dialog at all. Empty when all is as expected.
QString dialogProblem(const QList<DialogRecord>& dialogs, const QString& expectedMessage);

// The names of the 52 cells, "Jour" slots 0 to 12 (hour, minute) then "Nuit" slots 0 to 12.
QStringList cellNames();
// "name=text" for each of the 52 cells, in the order of cellNames().
QStringList shownCells(orvaline::Form1* form1);
QString rulerText(orvaline::Form1* form1, const QString& columnName);
QStringList rulerRows(orvaline::Form1* form1, const QString& columnName);
// Every text, geometry and state of a window and its children, for "nothing changed" checks.
QStringList snapshot(QWidget* window);
// Where a control, as its window shows it, differs from the control painted alone: a sibling
// painting over it. Empty when the window shows it whole.
QString paintedOver(QWidget* control);
// The entries of the input window: four fields and the weekday text.
QStringList entries(QWidget* form2);

// --- the expected tables ------------------------------------------------------------------------

// "name=text" for the 52 cells from 13 day and 13 night boundaries given as "hour minute".
QStringList expectedCells(const QStringList& dayBoundaries, const QStringList& nightBoundaries);
QStringList workedExample1Cells(); // 06 30 / 19 00
QStringList workedExample2Cells(); // 07 10 / 16 45
QStringList emptyCells();
// The ruler texts of a weekday and the seven weekday names, as the engine tests know them.
using oracle::dayRulerTextOf;
using oracle::nightRulerTextOf;
using oracle::weekdays;

using oracle::incompleteMessage;
using oracle::notANumberMessage;
using oracle::outOfRangeMessage;

// Lets deferred deletes run (a closed input window is deleted later).
void processDeferredDeletes();

// A row that ends the program with QApplication::exec() runs in a process of its own: once the
// application has been told to quit, Qt refuses to start any further event loop in the same
// process (a message box would return at once), as befits a program that has ended.
// True in the process that runs the row itself.
bool runningAsChildRow();
// Runs the current test function's current data row in a fresh process of this test program;
// returns what went wrong there, empty when the row passed.
QString runCurrentRowInChildProcess();

// Runs the program's event loop and makes the gesture (which says whether it could be made) from
// inside it, as a user's click would come. Gives what went wrong: the gesture could not be made,
// the loop ended with a failure code, or the program had not ended after seconds.
QString runEventLoopUntilQuit(const std::function<bool()>& gesture);

} // namespace guitest
