/*
 * Drives the program's windows with synthetic mouse and key events and turns what they show into
 * plain strings that tests can compare. For a test that wants the program, Session::start creates
 * the main window and then starts ModalWatcher, whose timer answers modal dialogs even while the
 * code that opened them is blocked in a nested event loop. Session::finish closes what was left
 * open, destroys the window and returns the problems it met as text, empty when there were none.
 * In between, widgets are found by object name, gestures go to them or to their native window, and
 * cells, rulers and entries are read back as lists in a fixed order that the expected tables
 * share.
 */
#include "gui_test_support.h"

#include "main/form1.h"
#include "main/ruler_column.h"
#include "program_start.h"
#include "widgets/wrapped_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

namespace guitest {

// A focused widget whose parent is a combo box, such as its inner line edit, is reported under the
// combo box's name, since that is the control a test knows.
QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget())) {
        focus = focus->parentWidget();
    }
    return focus ? focus->objectName() : QStringLiteral("<no focus>");
}

namespace {

// Copies the values out, because the dialog may be gone once it has been answered. For a dialog
// that is not a QMessageBox only the class name, title and modality are filled in.
DialogRecord recordOf(QWidget* dialog) {
    DialogRecord record;
    record.className = QString::fromLatin1(dialog->metaObject()->className());
    record.title = dialog->windowTitle();
    record.modality = dialog->windowModality();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        record.text = box->text();
        record.informativeText = box->informativeText();
        record.detailedText = box->detailedText();
        for (QAbstractButton* button : box->buttons()) {
            record.buttonTexts.append(button->text());
            if (!button->icon().isNull()) {
                record.buttonsWithIcon.append(button->text());
            }
        }
        record.standardButtons = box->standardButtons();
        record.icon = box->icon();
        record.iconPixmapIsNull = box->iconPixmap().isNull();
        record.textFormat = box->textFormat();
    }
    return record;
}

// Answers a dialog: OK when it was expected, else whatever closes it without accepting.
void answer(QWidget* dialog, bool expected) {
    // Only a message box with an OK button can be accepted. An expected dialog of another kind, or
    // a box without OK, falls through to the rejection below.
    if (auto* box = qobject_cast<QMessageBox*>(dialog); box && expected) {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
    }
    // After a click on OK the box is normally hidden already, and rejecting it then would be a
    // second answer.
    if (dialog->isVisible()) {
        if (auto* modalDialog = qobject_cast<QDialog*>(dialog)) {
            modalDialog->reject();
        } else {
            dialog->close();
        }
    }
}

// The native window, or null as long as the widget's window has not been created. Key events sent
// to it reach whichever widget has the focus, as real ones do.
QWindow* handleOf(QWidget* widget) {
    QWidget* window = widget->window();
    return window ? window->windowHandle() : nullptr;
}

// A drop-down menu appears on the bar through its own menuAction, whereas a direct command is an
// action with that name; the menu is tried first.
QAction* barAction(orvaline::Form1* form1, const QString& name) {
    if (QMenu* found = menu(form1, name)) {
        return found->menuAction();
    }
    return menuAction(form1, name);
}

} // namespace

// The four values are put in by one call to arg, so a "%1" inside a dialog's title or text is not
// taken for a placeholder.
QString DialogRecord::describe() const {
    return QStringLiteral("%1 titled \"%2\" saying \"%3\" with buttons [%4]")
        .arg(className, title, text, buttonTexts.join(QStringLiteral(", ")));
}

// --- ModalWatcher -------------------------------------------------------------------------------

ModalWatcher::ModalWatcher() {
    // A modal dialog's exec() runs an event loop of its own in which this timer still fires. That
    // is how a dialog gets answered while the code that opened it waits.
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
}

void ModalWatcher::start() {
    // A test answers for its own dialogs only, not for those of the test before it.
    unexpected_.clear();
    expected_.clear();
    timer_.start();
}

// The records are kept, since Session::finish reads the unexpected ones after stopping the
// watcher.
void ModalWatcher::stop() {
    timer_.stop();
}

// Runs the action and returns the dialogs answered before it came back, in the order they
// appeared. A dialog that poll meets after the action has returned counts as unexpected. Calls
// must not be nested: the inner one would clear the outer one's records and end its expectation.
QList<DialogRecord> ModalWatcher::expectDialogs(const std::function<void()>& action) {
    if (!timer_.isActive()) {
        timer_.start();
    }
    expected_.clear();
    expecting_ = true;
    action();
    expecting_ = false;
    // Hands the list over and leaves the member empty for the next call.
    return std::exchange(expected_, {});
}

void ModalWatcher::poll() {
    if (busy_) {
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        return;
    }
    // Answer only a dialog the window system shows, as a user would.
    if (QWindow* handle = modal->windowHandle(); !handle || !handle->isExposed()) {
        // Nothing is recorded yet, so the next tick simply tries again.
        return;
    }
    // Answering can run an event loop in its turn, and the timer would then enter poll again; the
    // flag keeps the same dialog from being recorded and answered twice.
    busy_ = true;
    const DialogRecord record = recordOf(modal);
    if (expecting_) {
        expected_.append(record);
    } else {
        unexpected_.append(record.describe());
    }
    answer(modal, expecting_);
    busy_ = false;
}

// --- Session ------------------------------------------------------------------------------------

Session::~Session() {
    // The watcher stops first, so that it does not poll while the window is being destroyed.
    watcher_.stop();
    delete form1_;
}

namespace {

// The offscreen platform cannot raise a window, grab the keyboard or pass size hints on, and says
// so each time the program asks; those notices say nothing about the program.
QtMessageHandler previousHandler = nullptr;

// Drops only warnings that begin with this prefix; the rest goes to the handler that was installed
// before, so other messages are still seen.
void quietOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("This plugin does not support "))) {
        return;
    }
    // Still null if a message arrives after the installation in Session::start but before the
    // previous handler has been stored.
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

} // namespace

QString Session::start() {
    // Done once per process. A second installation would get quietOffscreenNotices back as the
    // previous handler, and the filter would then call itself without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(quietOffscreenNotices);
        return true;
    }();
    Q_UNUSED(installed);
    // The finders search all top-level widgets by name, so a leftover window could be mistaken for
    // one of this program's.
    if (!QApplication::topLevelWidgets().isEmpty()) {
        return QStringLiteral("top-level widgets exist before the program starts");
    }
    auto* window = new orvaline::Form1;
    // Stored before the window is shown, so that finish() can still destroy it when the wait below
    // fails.
    form1_ = window;
    orvaline::showMainWindow(*window);
    if (!QTest::qWaitForWindowActive(window)) {
        return QStringLiteral("the main window did not become active");
    }
    watcher_.start();
    return {};
}

// Goes on after a problem, so that one test's leftovers are reported together and do not reach the
// next test. The order matters: open popups and dialogs are closed while their owner still exists,
// and top-level widgets are counted only after the main window has gone.
QString Session::finish() {
    QStringList problems;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        problems.append(QStringLiteral("a popup was left open: %1")
                            .arg(QString::fromLatin1(popup->metaObject()->className())));
        popup->close();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        problems.append(
            QStringLiteral("a modal dialog was left open: %1").arg(recordOf(modal).describe()));
        answer(modal, false);
    }
    watcher_.stop();
    for (const QString& dialog : watcher_.unexpectedDialogs()) {
        problems.append(QStringLiteral("unexpected modal dialog: %1").arg(dialog));
    }
    delete form1_;
    // Windows that were told to delete themselves later must be gone before the count, or they
    // would be reported as having outlived the main window.
    processDeferredDeletes();
    const QWidgetList left = QApplication::topLevelWidgets();
    for (QWidget* widget : left) {
        problems.append(QStringLiteral("a top-level widget outlived the main window: %1 \"%2\"%3")
                            .arg(QString::fromLatin1(widget->metaObject()->className()),
                                 widget->objectName(),
                                 widget->isVisible() ? QStringLiteral(" (shown)") : QString()));
    }
    // Clears the way for the next Session::start, which refuses to run while top-level widgets
    // exist.
    qDeleteAll(left);
    return problems.join(QLatin1Char('\n'));
}

void GuiTestCase::init() {
    // A test that starts the program itself gets neither the session nor programStarted() from
    // here, but cleanup() still runs the checks of finish() after it.
    if (!startsTheProgramForEachTest()) {
        return;
    }
    const QString problem = session_.start();
    // On failure QVERIFY2 returns from init, so programStarted() runs only with an active main
    // window.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    programStarted();
}

void GuiTestCase::cleanup() {
    const QString problems = session_.finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// --- finding things -----------------------------------------------------------------------------

QAction* menuAction(orvaline::Form1* form1, const QString& objectName) {
    // Like the other finders that take a window, this gives null both for a null window and for a
    // name that is not found, so calls can be chained and the result checked once.
    return form1 ? form1->findChild<QAction*>(objectName) : nullptr;
}

QMenu* menu(orvaline::Form1* form1, const QString& objectName) {
    return form1 ? form1->findChild<QMenu*>(objectName) : nullptr;
}

// Hidden windows are included, so a caller that needs a shown one must check isVisible() itself.
// The list also lets a test see that a window exists more than once, which topLevelNamed hides.
QList<QWidget*> topLevelsNamed(const QString& objectName) {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == objectName) {
            found.append(widget);
        }
    }
    return found;
}

QWidget* topLevelNamed(const QString& objectName) {
    const QList<QWidget*> found = topLevelsNamed(objectName);
    return found.isEmpty() ? nullptr : found.first();
}

QWidget* inputWindow() {
    return topLevelNamed(QStringLiteral("Form2"));
}

QWidget* aboutWindow() {
    return topLevelNamed(QStringLiteral("Form3"));
}

QWidget* cityWindow() {
    return topLevelNamed(QStringLiteral("Form4"));
}

QLineEdit* timeField(QWidget* form2, const QString& name) {
    return form2 ? form2->findChild<QLineEdit*>(name) : nullptr;
}

QComboBox* weekdayBox(QWidget* form2) {
    return form2 ? form2->findChild<QComboBox*>(QStringLiteral("jour")) : nullptr;
}

QWidget* panel(orvaline::Form1* form1, const QString& name) {
    return form1 ? form1->findChild<QWidget*>(name) : nullptr;
}

orvaline::RulerColumn* rulerColumn(orvaline::Form1* form1, const QString& name) {
    return form1 ? form1->findChild<orvaline::RulerColumn*>(name) : nullptr;
}

// --- user gestures ------------------------------------------------------------------------------

void clickMenuBar(orvaline::Form1* form1, const QString& actionName) {
    QAction* action = barAction(form1, actionName);
    QTEST_ASSERT(action);
    QMenuBar* bar = form1->menuBar();
    const QRect place = bar->actionGeometry(action);
    // An action that is not laid out on the bar has no valid rectangle, and a click at its centre
    // would land somewhere unrelated.
    QTEST_ASSERT(place.isValid());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, place.center());
}

bool chooseMenuItem(orvaline::Form1* form1, const QString& menuName, const QString& itemName) {
    QMenu* list = menu(form1, menuName);
    QAction* item = menuAction(form1, itemName);
    // Checked before the click, so that a wrong name does not leave a menu open.
    if (!list || !item) {
        return false;
    }
    clickMenuBar(form1, menuName);
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000)) {
        return false;
    }
    // A menu counts as visible before the window system has shown it; the click waits for the
    // second.
    if (QWindow* handle = list->windowHandle()) {
        if (!QTest::qWaitForWindowExposed(handle)) {
            return false;
        }
    }
    const QRect place = list->actionGeometry(item);
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, place.center());
    // True says that the click was sent, not that the item was enabled or did anything; the caller
    // has to check the effect.
    return true;
}

namespace {

// Clicks a command of the menu bar and waits up to timeoutMs for the window it opens to be
// shown; the window, or null.
QWidget* clickAndWaitShown(orvaline::Form1* form1, const QString& actionName,
                           QWidget* (*findWindow)(), int timeoutMs) {
    clickMenuBar(form1, actionName);
    QWidget* window = nullptr;
    const bool shown = QTest::qWaitFor(
        [&window, findWindow] {
            // Looked up again on each try, because the window may not exist until the command has
            // created it.
            window = findWindow();
            return window && window->isVisible();
        },
        timeoutMs);
    return shown ? window : nullptr;
}

} // namespace

QWidget* openInputWindow(orvaline::Form1* form1) {
    QWidget* window = clickAndWaitShown(form1, QStringLiteral("MnuEntrer"), inputWindow, 2000);
    // Being shown is not enough here: the entry is typed through the native window, and the keys
    // find their field only when the window is active.
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

QWidget* openCityWindow(orvaline::Form1* form1) {
    // Longer: its first opening reads and indexes the place list.
    QWidget* window = clickAndWaitShown(form1, QStringLiteral("MnuVille"), cityWindow, 5000);
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

QWidget* openAboutWindow(orvaline::Form1* form1) {
    QWidget* window = clickAndWaitShown(form1, QStringLiteral("MnuHelp"), aboutWindow, 2000);
    // Exposure suffices for the About window, which is used with the mouse; unlike the other two
    // openers, this one does not promise that the window is active.
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The widget passed in only selects the native window. The key goes to the widget that has the
    // focus there, so the caller must have set the focus first.
    QWindow* handle = handleOf(window);
    QTEST_ASSERT(handle);
    QTest::keyClick(handle, key, modifiers);
}

void closeOpenList(QWidget* form4) {
    for (const char* name : {"ville", "fuseau"}) {
        auto* edit = form4->findChild<QLineEdit*>(QString::fromLatin1(name));
        // Escape is pressed only while a list is open, as otherwise it would act on the window
        // itself.
        if (edit && edit->completer() && edit->completer()->popup()->isVisible()) {
            pressKey(form4, Qt::Key_Escape);
            QTRY_VERIFY(!edit->completer()->popup()->isVisible());
        }
    }
}

void typeText(QWidget* window, const QString& text) {
    QWindow* handle = handleOf(window);
    QTEST_ASSERT(handle);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Printable ASCII is sent as real key presses. Anything else, "é" or a tab for instance,
        // goes below as text, so a tab in the text does not move the focus.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(handle, c.toLatin1());
            continue;
        }
        // A character outside ASCII arrives with no key code of its own, as from an input method;
        // a surrogate pair is one character.
        qsizetype length = 1;
        // An unpaired surrogate keeps length 1 and is sent alone.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            length = 2;
        }
        QTest::sendKeyEvent(QTest::Click, handle, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        // The loop adds the remaining step: for a pair at index 1, i becomes 2 here and 3 at the
        // next round, so the low half is not sent again.
        i += length - 1;
    }
}

namespace {

// Leaves the whole content selected, so that whatever is typed or pasted next replaces it.
void focusAndSelectAll(QWidget* field) {
    QWidget* target = field;
    // An editable combo box is clicked in its line edit, since a click at the centre of the box as
    // a whole is not sure to reach the text.
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit()) {
        target = box->lineEdit();
    }
    QTest::mouseClick(target, Qt::LeftButton);
    pressKey(field, Qt::Key_A, Qt::ControlModifier);
}

} // namespace

void clickCheckBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    // A check box reacts only around its indicator and label, so in a box stretched wider than its
    // text a click at the widget's centre could miss.
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void fillField(QWidget* field, const QString& text) {
    QTEST_ASSERT(field);
    focusAndSelectAll(field);
    // Typing nothing would leave the old content selected but in place, so an empty text needs a
    // Delete.
    if (text.isEmpty()) {
        pressKey(field, Qt::Key_Delete);
    } else {
        typeText(field, text);
    }
}

void pasteIntoField(QWidget* field, const QString& text) {
    QTEST_ASSERT(field);
    focusAndSelectAll(field);
    // Unlike typing, this brings the text into the field in one insertion, so limits on its
    // content meet it as a whole. The text stays on the clipboard afterwards.
    QGuiApplication::clipboard()->setText(text);
    if (text.isEmpty()) {
        pressKey(field, Qt::Key_Delete);
    } else {
        pressKey(field, Qt::Key_V, Qt::ControlModifier);
    }
}

void fillEntry(QWidget* form2, const QString& sunriseHour, const QString& sunriseMinutes,
               const QString& sunsetHour, const QString& sunsetMinutes, const QString& weekday) {
    fillField(timeField(form2, QStringLiteral("EhdebN")), sunriseHour);
    fillField(timeField(form2, QStringLiteral("EmdebN")), sunriseMinutes);
    fillField(timeField(form2, QStringLiteral("EhfinN")), sunsetHour);
    fillField(timeField(form2, QStringLiteral("EmfinN")), sunsetMinutes);
    // The weekday is typed too, not picked; chooseWeekdayFromList is the way through the list.
    fillField(weekdayBox(form2), weekday);
}

bool chooseWeekdayFromList(QWidget* form2, const QString& weekday) {
    QComboBox* box = weekdayBox(form2);
    if (!box) {
        return false;
    }
    // Looked up before the list is opened, so an unknown weekday returns false with the box
    // untouched.
    const int index = box->findText(weekday, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        return false;
    }
    // The arrow's place depends on the style and on whether the box is editable, so the style is
    // asked for it with an option describing this box.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, arrow.center());
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000)) {
        return false;
    }
    if (!QTest::qWaitForWindowExposed(view->window())) {
        return false;
    }
    const QRect item = view->visualRect(box->model()->index(index, box->modelColumn()));
    // The list ignores a release that comes too soon after it opened; a user is never that fast.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    if (!QTest::qWaitFor([view] { return !view->isVisible(); }, 2000)) {
        return false;
    }
    // The list closing does not prove that the right row was taken, so the box's text decides.
    return box->currentText() == weekday;
}

QString pressFermer(QWidget* form3) {
    // Becomes null if the window is destroyed, which lets the checks below tell a hidden window
    // from a deleted one without touching freed memory.
    QPointer<QWidget> window = form3;
    auto* button = form3 ? form3->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
    if (!button) {
        return QStringLiteral("the About window has no Command1");
    }
    QTest::mouseClick(button, Qt::LeftButton);
    const bool hidden =
        QTest::qWaitFor([&window] { return !window || !window->isVisible(); }, 2000);
    // A window that closes by deleting itself later is still alive after the wait; carrying the
    // deletion out now makes it show.
    processDeferredDeletes();
    // This comes before the check of hidden, because the wait above also ends successfully when
    // the window is gone.
    if (!window) {
        return QStringLiteral("Fermer discarded the About window instead of hiding it");
    }
    if (!hidden) {
        return QStringLiteral("the About window is still shown after Fermer");
    }
    return {};
}

QList<DialogRecord> pressCalculate(Session& session, QWidget* form2) {
    // Searched for inside form2, as the About window has a Command1 of its own.
    auto* button = form2->findChild<QPushButton*>(QStringLiteral("Command1"));
    QTEST_ASSERT(button);
    // The click does not return while a message box is open, so it runs inside expectDialogs,
    // where the watcher presses OK. The list is empty when no dialog came up.
    return session.modals().expectDialogs([button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// --- what the windows show ----------------------------------------------------------------------

QString dialogProblem(const QList<DialogRecord>& dialogs, const QString& expectedMessage) {
    // An empty expected message means that no dialog may have appeared at all.
    if (expectedMessage.isEmpty()) {
        if (dialogs.isEmpty()) {
            return {};
        }
        return QStringLiteral("expected no message, got %1").arg(dialogs.first().describe());
    }
    if (dialogs.size() != 1) {
        return QStringLiteral("expected one message box, got %1").arg(dialogs.size());
    }
    const DialogRecord& box = dialogs.first();
    QStringList problems;
    if (box.className != QLatin1String("QMessageBox")) {
        problems << QStringLiteral("a %1, not a message box").arg(box.className);
    }
    if (box.text != expectedMessage) {
        problems << QStringLiteral("text \"%1\", expected \"%2\"").arg(box.text, expectedMessage);
    }
    if (box.title != QLatin1String("Erreur")) {
        problems << QStringLiteral("title \"%1\", expected \"Erreur\"").arg(box.title);
    }
    // Both tests are needed: a custom button does not show up in standardButtons, but it does
    // raise the number of button texts.
    if (box.standardButtons != QMessageBox::Ok || box.buttonTexts.size() != 1) {
        problems << QStringLiteral("buttons [%1], expected one OK button")
                        .arg(box.buttonTexts.join(QStringLiteral(", ")));
    }
    if (box.icon != QMessageBox::NoIcon || !box.iconPixmapIsNull) {
        problems << QStringLiteral("it shows an icon");
    }
    if (!box.buttonsWithIcon.isEmpty()) {
        problems << QStringLiteral("its buttons [%1] show a picture")
                        .arg(box.buttonsWithIcon.join(QStringLiteral(", ")));
    }
    if (!box.informativeText.isEmpty() || !box.detailedText.isEmpty()) {
        problems << QStringLiteral("it has more text than the message");
    }
    if (box.modality != Qt::ApplicationModal) {
        problems << QStringLiteral("it is not modal to the application");
    }
    if (box.textFormat != Qt::PlainText) {
        problems << QStringLiteral("its text is not plain text");
    }
    return problems.join(QStringLiteral("; "));
}

// Names the 52 cells in the order of the panels, hour before minutes, 26 for the day and then 26
// for the night. The day runs h1(0), h2 to h12, h13(1) and the night h13(0), h14 to h24, h1(1);
// numbers 1 and 13 occur on both sides, and the suffix tells a side's first boundary from its
// last.
QStringList cellNames() {
    QStringList names;
    auto addSide = [&names](int first, int last) {
        names << QStringLiteral("h%1(0)").arg(first) << QStringLiteral("m%1(0)").arg(first);
        for (int number = first + 1; number < first + 12; ++number) {
            names << QStringLiteral("h%1").arg(number) << QStringLiteral("m%1").arg(number);
        }
        names << QStringLiteral("h%1(1)").arg(last) << QStringLiteral("m%1(1)").arg(last);
    };
    addSide(1, 13);
    addSide(13, 1);
    return names;
}

QStringList shownCells(orvaline::Form1* form1) {
    const QStringList names = cellNames();
    QWidget* day = panel(form1, QStringLiteral("Frame3"));
    QWidget* night = panel(form1, QStringLiteral("Frame4"));
    QStringList shown;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The first 26 names belong to the day panel and the rest to the night panel. A missing
        // cell yields a marker text, so the comparison fails on that cell by name.
        QWidget* side = i < 26 ? day : night;
        auto* cell = side ? side->findChild<QLabel*>(names[i]) : nullptr;
        shown.append(names[i] + QLatin1Char('=') +
                     (cell ? cell->text() : QStringLiteral("<no such cell>")));
    }
    return shown;
}

QString rulerText(orvaline::Form1* form1, const QString& columnName) {
    orvaline::RulerColumn* column = rulerColumn(form1, columnName);
    return column ? column->text() : QStringLiteral("<no such column>");
}

QStringList rulerRows(orvaline::Form1* form1, const QString& columnName) {
    QStringList rows;
    orvaline::RulerColumn* column = rulerColumn(form1, columnName);
    // A missing column gives twelve "<no row>" markers, so the list has the same length in any
    // case.
    for (int row = 1; row <= 12; ++row) {
        auto* label =
            column ? column->findChild<QLabel*>(QStringLiteral("row%1").arg(row)) : nullptr;
        rows.append(label ? label->text() : QStringLiteral("<no row %1>").arg(row));
    }
    return rows;
}

// Two snapshots taken around an action can be compared to show that it changed nothing: position,
// size, visibility, enabled state and text are all in the lines. Hidden controls are listed too,
// marked as such.
QStringList snapshot(QWidget* window) {
    QStringList lines;
    auto describe = [](QWidget* widget) {
        const QRect g = widget->geometry();
        QString line =
            QStringLiteral("%1 %2 (%3,%4 %5x%6)%7%8")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                .arg(g.x())
                .arg(g.y())
                .arg(g.width())
                .arg(g.height())
                .arg(widget->isVisible() ? QString() : QStringLiteral(" hidden"),
                     widget->isEnabled() ? QString() : QStringLiteral(" disabled"));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            line += QStringLiteral(" text=\"%1\"").arg(label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            line += QStringLiteral(" text=\"%1\"").arg(button->text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            line += QStringLiteral(" text=\"%1\"").arg(edit->text());
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            line += QStringLiteral(" text=\"%1\"").arg(box->currentText());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            line += QStringLiteral(" title=\"%1\"").arg(group->title());
        } else if (auto* column = qobject_cast<orvaline::RulerColumn*>(widget)) {
            line += QStringLiteral(" text=\"%1\"").arg(column->text());
        }
        return line;
    };
    lines.append(QStringLiteral("window \"%1\"%2")
                     .arg(window->windowTitle(),
                          window->isMinimized() ? QStringLiteral(" minimised") : QString()));
    lines.append(describe(window));
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Only this window's own controls, not those of the windows it owns.
        if (child->window() == window) {
            lines.append(describe(child));
        }
    }
    return lines;
}

// The texts come in the order in which fillEntry takes them: sunrise hour and minutes, sunset hour
// and minutes, weekday.
QStringList entries(QWidget* form2) {
    QStringList texts;
    for (const char* name : {"EhdebN", "EmdebN", "EhfinN", "EmfinN"}) {
        QLineEdit* field = timeField(form2, QString::fromLatin1(name));
        texts.append(field ? field->text() : QStringLiteral("<no field %1>").arg(name));
    }
    QComboBox* box = weekdayBox(form2);
    texts.append(box ? box->currentText() : QStringLiteral("<no jour>"));
    return texts;
}

// --- the expected tables ------------------------------------------------------------------------

QStringList expectedCells(const QStringList& dayBoundaries, const QStringList& nightBoundaries) {
    // Two sides of 13 boundaries with two parts each give 52 values, one for each name of
    // cellNames(); with fewer, the indexing below would run past the end.
    QTEST_ASSERT(dayBoundaries.size() == 13 && nightBoundaries.size() == 13);
    const QStringList names = cellNames();
    QStringList values;
    for (const QStringList* side : {&dayBoundaries, &nightBoundaries}) {
        for (const QString& boundary : *side) {
            // The parts stay as text, so a leading zero counts: in the first worked example "06
            // 30" becomes h1(0)=06 and m1(0)=30, while "7 32" becomes h2=7 and m2=32.
            const QStringList parts = boundary.split(QLatin1Char(' '));
            QTEST_ASSERT(parts.size() == 2);
            values << parts[0] << parts[1];
        }
    }
    QStringList cells;
    for (qsizetype i = 0; i < names.size(); ++i) {
        cells.append(names[i] + QLatin1Char('=') + values[i]);
    }
    return cells;
}

QStringList workedExample1Cells() {
    const oracle::WorkedExample example = oracle::workedExample1();
    return expectedCells(example.dayBoundaries, example.nightBoundaries);
}

QStringList workedExample2Cells() {
    const oracle::WorkedExample example = oracle::workedExample2();
    return expectedCells(example.dayBoundaries, example.nightBoundaries);
}

// Expects the cells to exist and be blank; a missing cell reads "<no such cell>" in shownCells and
// so does not match.
QStringList emptyCells() {
    QStringList cells;
    for (const QString& name : cellNames()) {
        cells.append(name + QLatin1Char('='));
    }
    return cells;
}

bool runningAsChildRow() {
    return qEnvironmentVariableIsSet("ORVALINE_GUI_TEST_CHILD_ROW");
}

// Runs the current data row again in a new process of the same test program and returns an empty
// text if it passed. The caller must check runningAsChildRow() first and do the real work there,
// or each child would start another.
QString runCurrentRowInChildProcess() {
    // "function:tag" is how a Qt test program is told on its command line to run a single data
    // row.
    const QString row =
        QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                    QString::fromLatin1(QTest::currentDataTag()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVALINE_GUI_TEST_CHILD_ROW"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {row});
    if (!child.waitForStarted(10000)) {
        return QStringLiteral("the row could not be started in a process of its own");
    }
    const bool finished = child.waitForFinished(30000);
    if (!finished) {
        // The child is killed and then waited for, so that it does not outlive the test and the
        // output it wrote before hanging can still be reported.
        child.kill();
        child.waitForFinished(5000);
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (!finished) {
        return QStringLiteral("the row's process hung:\n") + output;
    }
    // The row must have run and passed: initTestCase, the row and cleanupTestCase.
    static const QRegularExpression totals(QStringLiteral("Totals: (\\d+) passed, (\\d+) failed"));
    const QRegularExpressionMatch match = totals.match(output);
    // The exit code alone would not show that the row ran. A skipped row, for example, is not a
    // failure but leaves just two passes, and so is reported here.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !match.hasMatch() ||
        match.captured(1).toInt() < 3 || match.captured(2).toInt() != 0) {
        return QStringLiteral("the row failed in its own process (exit code %1):\n%2")
            .arg(child.exitCode())
            .arg(output);
    }
    return {};
}

// Draws the control by itself and then the same rectangle of its window; a pixel that differs
// means that something else in the window is painted on top. The result is empty when the two
// pictures agree.
QString paintedOver(QWidget* control) {
    QWidget* window = control->window();
    // Both pictures are brought to one format, so that the comparison is about colours and not
    // about how they are stored.
    const QImage alone = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    const QImage shown = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != alone.size()) {
        return QStringLiteral("the window shows it at another size");
    }
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (shown.pixel(x, y) != alone.pixel(x, y)) {
                return QStringLiteral("painted over at device pixel %1, %2").arg(x).arg(y);
            }
        }
    }
    return {};
}

void processDeferredDeletes() {
    // processEvents() does not carry out deferred deletions by itself, so they are asked for by
    // type. The second request catches those posted while the events in between were handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString runEventLoopUntilQuit(const std::function<bool()>& gesture) {
    bool gestureDone = false;
    bool safetyFired = false;
    QObject scope; // its timers die with it, so none fires into a later test
    // The gesture runs from inside the event loop, because a request to quit made before exec()
    // would have no effect.
    QTimer::singleShot(0, &scope, [&] { gestureDone = gesture(); });
    QTimer::singleShot(5000, &scope, [&] {
        // Ends a loop that the program did not end, so the test run goes on. The flag is needed
        // because an exit code of 1 could also come from the program.
        safetyFired = true;
        QCoreApplication::exit(1);
    });
    QElapsedTimer clock;
    clock.start();
    const int exitCode = QApplication::exec();
    QStringList problems;
    if (exitCode != 0) {
        problems << QStringLiteral("the event loop ended with code %1").arg(exitCode);
    }
    if (!gestureDone) {
        problems << QStringLiteral("the gesture could not be made");
    }
    if (safetyFired) {
        problems << QStringLiteral("the program had not ended after five seconds");
    }
    // The limit is below the safety timer's five seconds, so a program that quits by itself but
    // only after, say, 4.5 seconds is reported as well.
    if (clock.elapsed() >= 4000) {
        problems << QStringLiteral("the program took seconds to end");
    }
    return problems.join(QStringLiteral("; "));
}

QLineEdit* cityField(QWidget* form4, const QString& name) {
    return form4 ? form4->findChild<QLineEdit*>(name) : nullptr;
}

QDateEdit* dateField(QWidget* form4) {
    return form4 ? form4->findChild<QDateEdit*>(QStringLiteral("dateJour")) : nullptr;
}

void typeDate(QWidget* form4, QString date) {
    // Reaches the date field by Tab from the city field, so it relies on the date being next in
    // the tab order and on no list being open to take the key.
    QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
    pressKey(form4, Qt::Key_Tab);
    // The slashes are left out: "21/06/2027" is typed as "21062027", and the date field moves to
    // its next section when one is full.
    typeText(form4, date.remove(QLatin1Char('/')));
}

orvaline::WrappedText* summaryField(QWidget* form4) {
    return form4 ? form4->findChild<orvaline::WrappedText*>(QStringLiteral("resume")) : nullptr;
}

QString summaryText(QWidget* form4) {
    const orvaline::WrappedText* summary = summaryField(form4);
    // A missing field and an empty summary both read as an empty text; summaryField tells them
    // apart.
    return summary ? summary->text() : QString();
}

} // namespace guitest
