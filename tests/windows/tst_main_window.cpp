// The main window as a user sees it: its size and place, the two panels and their
// fixed texts, empty cells at start, ruler columns whose names stand level with their hour rows
// and take no focus, a table that arrives without raising the window, and what a screen reader
// is told.
#include "gui_test_support.h"
#include "main/boundary_lines.h"
#include "main/form1.h"
#include "main/ruler_column.h"
#include "pixel_colours.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace guitest;

namespace {

// Counts the events that would show that a window was raised, activated or shown.
class WindowEventCounter : public QObject {
public:
    // Watches the window from construction until the counter is destroyed, so the moment it is
    // created decides which events are counted. A test must first finish its own showing,
    // minimising and activating, or those events land in the list too.
    explicit WindowEventCounter(QWidget* window) : window_(window) {
        window->installEventFilter(this);
    }
    // The window may be destroyed before the counter. The guarded pointer is then null and there
    // is nothing left to detach from.
    ~WindowEventCounter() override {
        if (window_) {
            window_->removeEventFilter(this);
        }
    }
    // Event names in the order they arrived. Keeping names rather than a number means that a
    // failed comparison with an empty list prints which event came.
    QStringList seen;

protected:
    // Only records. Returning false passes each event on to the window, so it behaves as it would
    // without the counter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            switch (event->type()) {
            case QEvent::WindowActivate:
                seen.append(QStringLiteral("WindowActivate"));
                break;
            case QEvent::ZOrderChange:
                seen.append(QStringLiteral("ZOrderChange (raised)"));
                break;
            case QEvent::Show:
                seen.append(QStringLiteral("Show"));
                break;
            // Catches a minimised window being restored, which need not come with an activation.
            case QEvent::WindowStateChange:
                seen.append(QStringLiteral("WindowStateChange"));
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    // QPointer turns null by itself when the window is deleted; the destructor relies on that.
    QPointer<QWidget> window_;
};

// Gives the name a screen reader would get for the object. If there is no interface, which
// includes a null object from a failed findChild, the result is a readable marker, so the caller's
// QCOMPARE fails with a message instead of crashing.
QString accessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

// Cuts the one-string ruler text into its names, in row order. It relies on exactly one space
// between names: two spaces would give an empty name between them, and an empty text gives a list
// holding one empty string, not an empty list.
QStringList splitNames(const QString& rulerText) {
    return rulerText.split(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test: it runs before the test of the same name and fills the table of rows, and the test
// then runs once for each row. The column names and types in the two must match, since QFETCH
// looks them up by name.
class MainWindowTest : public GuiTestCase {
    Q_OBJECT

private slots:

    void titleAndClientArea();
    void fixedSizeWithoutMaximiseButton();
    void centredOnScreen();
    void menuBarCommands();
    void menuBarFromTheKeyboard_data();
    void menuBarFromTheKeyboard();
    void panelGeometry_data();
    void panelGeometry();
    void panelInside_data();
    void panelInside();
    void etchedPanelFrames_data();
    void etchedPanelFrames();
    void cellsEmptyAtStart();
    void onlyFixedTextsAtStart();
    void verticalBarColours();
    void tableArrivesWithoutRaisingTheWindow_data();
    void tableArrivesWithoutRaisingTheWindow();
    void rulerNamesLevelWithHourRows_data();
    void rulerNamesLevelWithHourRows();
    void rulerColumnsTakeNoFocus();
    void accessibleCellsExposeTheirTexts();
    void accessibleFixedTexts();
    void panelPartsNamedForThemselves_data();
    void panelPartsNamedForThemselves();
    void accessibleRulerColumns_data();
    void accessibleRulerColumns();

private:
    // Runs the first example day (or another entry) through the input window.
    bool calculate(const QString& weekday = QStringLiteral("Lundi"));
};

// Opens the input window, fills it in and presses the calculate button. It succeeds only if the
// press yields an empty result and the cells then equal the worked example. The cells are compared
// with the same list whichever weekday is passed, because the weekday changes the ruler names and
// not the times. Callers must wrap it in QVERIFY, as a failure is reported only through the return
// value.
bool MainWindowTest::calculate(const QString& weekday) {
    QWidget* form2 = openInputWindow(session_.form1());
    if (!form2) {
        return false;
    }
    fillEntry(form2, QStringLiteral("06"), QStringLiteral("30"), QStringLiteral("19"),
              QStringLiteral("00"), weekday);
    return pressCalculate(session_, form2).isEmpty() &&
           shownCells(session_.form1()) == workedExample1Cells();
}

void MainWindowTest::titleAndClientArea() {
    orvaline::Form1* form1 = session_.form1();
    QCOMPARE(form1->windowTitle(), QStringLiteral("Orvaline"));
    QWidget* client = form1->centralWidget();
    QVERIFY(client);
    // 7200 x 5415 twips inside the border and below the menu bar.
    QCOMPARE(client->size(), QSize(480, 361));
    QMenuBar* bar = form1->menuBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->geometry().top(), 0);
    // QRect::bottom() is the last pixel row inside the rectangle, so the row after it is where the
    // client area must begin, with neither gap nor overlap.
    QCOMPARE(client->geometry().top(), bar->geometry().bottom() + 1);
    QCOMPARE(client->geometry().left(), 0);
    // The height of the menu bar depends on style and font, so the total is built from the bar's
    // real height and not from a fixed number.
    QCOMPARE(form1->size(), QSize(480, bar->height() + 361));
}

void MainWindowTest::fixedSizeWithoutMaximiseButton() {
    orvaline::Form1* form1 = session_.form1();
    // The hints decide which title bar buttons are offered: minimise and close must be there,
    // maximise must not.
    const Qt::WindowFlags flags = form1->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);

    const QSize size = form1->size();
    // Equal minimum and maximum sizes are what hold the window fixed. The two resize calls below
    // then try to break this, once larger and once smaller, since a limit on one side alone would
    // pass one of them.
    QCOMPARE(form1->minimumSize(), size);
    QCOMPARE(form1->maximumSize(), size);
    form1->resize(size + QSize(120, 90));
    QCoreApplication::processEvents();
    QCOMPARE(form1->size(), size);
    form1->resize(size - QSize(120, 90));
    QCoreApplication::processEvents();
    QCOMPARE(form1->size(), size);

    // Minimised and restored, it keeps its contents.
    const QStringList before = snapshot(form1);
    form1->showMinimized();
    // The window system carries out minimising and restoring in its own time, so the test polls
    // for the state instead of reading it once.
    QTRY_VERIFY(form1->isMinimized());
    form1->showNormal();
    QTRY_VERIFY(!form1->isMinimized());
    QCOMPARE(snapshot(form1), before);
}

void MainWindowTest::centredOnScreen() {
    orvaline::Form1* form1 = session_.form1();
    QScreen* screen = form1->screen();
    QVERIFY(screen);
    // The frame geometry includes the title bar and border, and the available geometry leaves out
    // space taken by the taskbar. Centring by the client size or the full screen would show up as
    // an offset here.
    const QPoint offset = form1->frameGeometry().center() - screen->availableGeometry().center();
    // QRect::center() rounds to whole pixels, so an odd size centred in an even one can be off by
    // one without being misplaced.
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("the main window is off centre by %1, %2")
                            .arg(offset.x())
                            .arg(offset.y())));
}

void MainWindowTest::menuBarCommands() {
    orvaline::Form1* form1 = session_.form1();
    QMenuBar* bar = form1->menuBar();
    QStringList captions;
    for (QAction* action : bar->actions()) {
        captions.append(action->text());
        QVERIFY2(action->isVisible() && action->isEnabled(), qPrintable(action->text()));
        QVERIFY(!action->isCheckable());
        QVERIFY(action->shortcut().isEmpty());
        // In an action's text an ampersand marks the next letter as its access key, so its absence
        // means that no letter is underlined or reacts to Alt.
        QVERIFY2(!action->text().contains(QLatin1Char('&')), "a caption has an access key");
    }
    QCOMPARE(captions,
             QStringList({QStringLiteral("Fichier"), QStringLiteral("Entrer les informations"),
                          QStringLiteral("Choisir la ville et la date"), QStringLiteral("?")}));
    // All four on one line, none pushed into an overflow button.
    const QRect first = bar->actionGeometry(bar->actions().first());
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        QVERIFY2(place.isValid() && place.top() == first.top() && place.right() < bar->width(),
                 qPrintable(action->text()));
    }

    QMenu* fileMenu = menu(form1, QStringLiteral("MnuFichier"));
    QVERIFY(fileMenu);
    // A menu stands on the bar through its menuAction(), so this shows that the first caption
    // belongs to this very menu and not to a separate command with the same text.
    QCOMPARE(bar->actions().first(), fileMenu->menuAction());
    QCOMPARE(fileMenu->actions().size(), 1);
    QAction* quit = fileMenu->actions().first();
    QCOMPARE(quit->objectName(), QStringLiteral("MnuQuitterItem"));
    QCOMPARE(quit->text(), QStringLiteral("Quitter"));
    QVERIFY(quit->shortcut().isEmpty());
    QVERIFY(!quit->isCheckable());
    QVERIFY(quit->isEnabled() && quit->isVisible());

    QCOMPARE(bar->actions().at(1), menuAction(form1, QStringLiteral("MnuEntrer")));
    QCOMPARE(bar->actions().at(2), menuAction(form1, QStringLiteral("MnuVille")));
    QCOMPARE(bar->actions().at(3), menuAction(form1, QStringLiteral("MnuHelp")));
    // The three commands on the bar are commands, not menus.
    QVERIFY(!bar->actions().at(1)->menu());
    QVERIFY(!bar->actions().at(2)->menu());
    QVERIFY(!bar->actions().at(3)->menu());
}

// Keys as a user presses them on the main window; a lone Alt is pressed and released alone.
using KeyPresses = QList<QKeyCombination>;

void MainWindowTest::menuBarFromTheKeyboard_data() {
    QTest::addColumn<KeyPresses>("keys");
    QTest::addColumn<QString>("opened");      // the window the keys open, empty for none
    QTest::addColumn<QString>("highlighted"); // the bar's command left highlighted, empty for none
    QTest::addColumn<bool>("fileMenuOpen");

    // The Alt key is sent with its own modifier set, as happens when it is really pressed.
    const QKeyCombination alt(Qt::AltModifier, Qt::Key_Alt);
    const QKeyCombination f10(Qt::Key_F10);
    const QKeyCombination right(Qt::Key_Right);
    const QKeyCombination left(Qt::Key_Left);
    const QKeyCombination enter(Qt::Key_Return);
    QTest::newRow("F10 highlights Fichier without opening it") << KeyPresses{f10} << ""
                                                               << "MnuFichier" << false;
    QTest::newRow("a lone Alt highlights Fichier") << KeyPresses{alt} << ""
                                                   << "MnuFichier" << false;
    // The bar's order is Fichier, Entrer les informations, Choisir la ville et la date, ?. F10
    // starts on the first, so one Right reaches the second, and two Rights in the next row reach
    // the third.
    QTest::newRow("F10, Right, Enter: Entrer les informations")
        << KeyPresses{f10, right, enter} << "Form2"
        << "" << false;
    QTest::newRow("Alt, Right, Right, Enter: Choisir la ville et la date")
        << KeyPresses{alt, right, right, enter} << "Form4"
        << "" << false;
    // Left from the first command has nowhere to go but round to the last, so this row tests the
    // wrap as well as the command.
    QTest::newRow("F10, Left, Enter: round the bar to ?") << KeyPresses{f10, left, enter} << "Form3"
                                                          << "" << false;
    QTest::newRow("Alt, Down: Fichier opens on Quitter")
        << KeyPresses{alt, QKeyCombination(Qt::Key_Down)} << ""
        << "MnuFichier" << true;
    // Right is pressed before leaving so that a command that opens a window is highlighted. If the
    // bar were still active, Enter would open Form2 and the row would fail. The two rows below use
    // the same trap with Alt and Escape.
    QTest::newRow("F10 again leaves the bar, and Enter then runs nothing")
        << KeyPresses{f10, right, f10, enter} << ""
        << "" << false;
    QTest::newRow("Alt again leaves the bar") << KeyPresses{alt, right, alt, enter} << ""
                                              << "" << false;
    QTest::newRow("Escape leaves the bar")
        << KeyPresses{f10, right, QKeyCombination(Qt::Key_Escape), enter} << ""
        << "" << false;
}

void MainWindowTest::menuBarFromTheKeyboard() {
    QFETCH(KeyPresses, keys);
    QFETCH(QString, opened);
    QFETCH(QString, highlighted);
    QFETCH(bool, fileMenuOpen);
    orvaline::Form1* form1 = session_.form1();
    // Key handling and focus depend on the window being active, so no key may be sent before this.
    QVERIFY(QTest::qWaitForWindowActive(form1));
    for (const QKeyCombination key : keys) {
        // The keys go wherever the focus is: the window, then the bar, then an open menu.
        QWidget* target =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : form1;
        pressKey(target, key.key(), key.keyboardModifiers());
    }
    QMenuBar* bar = form1->menuBar();
    QMenu* fileMenu = menu(form1, QStringLiteral("MnuFichier"));
    QVERIFY(fileMenu);
    // Down must not only open the menu but also select its first entry. Two Escapes then clean up:
    // the first closes the menu and the second, sent to the window, leaves the bar.
    if (fileMenuOpen) {
        QTRY_VERIFY(fileMenu->isVisible());
        QCOMPARE(fileMenu->activeAction(), menuAction(form1, QStringLiteral("MnuQuitterItem")));
        pressKey(fileMenu, Qt::Key_Escape);
        QTRY_VERIFY(!fileMenu->isVisible());
        pressKey(form1, Qt::Key_Escape);
    } else {
        QVERIFY(!fileMenu->isVisible());
    }
    // An empty name requires that nothing is left highlighted. The row that opens the Fichier menu
    // takes neither branch: its name is not empty, and its menu has already been checked and
    // closed above.
    if (highlighted.isEmpty()) {
        QCOMPARE(bar->activeAction(), nullptr);
    } else if (!fileMenuOpen) {
        QAction* expected = highlighted == QLatin1String("MnuFichier")
                                ? fileMenu->menuAction()
                                : menuAction(form1, highlighted);
        QCOMPARE(bar->activeAction(), expected);
        // An active action alone is not enough: without the focus the bar would not receive the
        // next arrow key.
        QVERIFY(bar->hasFocus());
        // And the user sees where the keys stand: the command is painted highlighted.
        const QImage shown = bar->grab().toImage();
        const QRect place = bar->actionGeometry(expected);
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        // Inside this block the name means the pixel count and hides the text column fetched
        // above.
        int highlighted = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                highlighted += shown.pixelColor(x, y) == highlight ? 1 : 0;
            }
        }
        const int pixels = place.width() * place.height();
        // The caption's letters and any border are painted in other colours, so a full match
        // cannot be asked for. More than half is enough: a command of 60 by 22 pixels has 1320, of
        // which at least 661 must match.
        QVERIFY2(highlighted > pixels / 2,
                 qPrintable(QStringLiteral("%1 of the command's %2 pixels in the highlight colour")
                                .arg(highlighted)
                                .arg(pixels)));
        // Out again, the bar gives the focus back.
        pressKey(form1, Qt::Key_Escape);
        QTRY_COMPARE(bar->activeAction(), nullptr);
    }
    // All three windows are checked in each row, not just the expected one, so keys that open the
    // wrong window, or a second one, fail as well.
    for (const char* name : {"Form2", "Form3", "Form4"}) {
        const bool shouldOpen = opened == QLatin1String(name);
        if (shouldOpen) {
            // The window is looked up afresh at each attempt, because it may not exist until the
            // command has run. The null test must come before isVisible().
            QTRY_VERIFY2(topLevelNamed(QString::fromLatin1(name)) &&
                             topLevelNamed(QString::fromLatin1(name))->isVisible(),
                         name);
        } else {
            QCoreApplication::processEvents();
            // A window that was never created and one that exists but is hidden both count as not
            // open.
            QVERIFY2(!topLevelNamed(QString::fromLatin1(name)) ||
                         !topLevelNamed(QString::fromLatin1(name))->isVisible(),
                     name);
        }
    }
}

void MainWindowTest::panelGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("geometry");
    // The numbers are left, top, width and height. At 15 twips to a pixel Jour covers x from 8 up
    // to 241 and Nuit from 248 up to 473, which leaves 7 pixels between them and fits in the 480
    // of the client area.
    QTest::newRow("Frame3, the Jour panel") << "Frame3"
                                            << "Jour" << twips(120, 120, 3495, 5175);
    QTest::newRow("Frame4, the Nuit panel") << "Frame4"
                                            << "Nuit" << twips(3720, 120, 3375, 5175);
}

void MainWindowTest::panelGeometry() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QRect, geometry);
    // The cast gives null for any other kind of widget, so the check below covers the type as well
    // as the presence of the panel.
    auto* frame = qobject_cast<QGroupBox*>(panel(session_.form1(), name));
    QVERIFY(frame);
    // With the central widget as parent, the expected position is counted from the client area and
    // does not shift with the height of the menu bar.
    QCOMPARE(frame->parentWidget(), session_.form1()->centralWidget());
    QCOMPARE(frame->title(), title);
    QCOMPARE(frame->geometry(), geometry);
    QVERIFY(frame->isVisible());
}

void MainWindowTest::etchedPanelFrames_data() {
    // The shared helper adds the rows. They have to provide the columns panelName and side, which
    // the test fetches.
    addPanelFrameRows();
}

void MainWindowTest::etchedPanelFrames() {
    QFETCH(QString, panelName);
    QFETCH(QString, side);
    QWidget* frame = panel(session_.form1(), panelName);
    QVERIFY(frame);
    const FrameSide frameSide = etchedFrameSide(frame, side, 1);
    QCOMPARE(frameSide.shown, frameSide.expected);
}

void MainWindowTest::panelInside_data() {
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<int>("firstHour");
    QTest::addColumn<int>("headerIndex");
    QTest::addColumn<QString>("barName");
    QTest::addColumn<QString>("rulerName");
    // The two panels share one layout and differ in the first hour number, the index in their
    // header names, and the names of the bar and ruler column.
    QTest::newRow("Jour: hours 1 to 12") << "Frame3" << 1 << 0 << "Frame1"
                                         << "Text1";
    QTest::newRow("Nuit: hours 13 to 24") << "Frame4" << 13 << 1 << "Frame2"
                                          << "Text2";
}

void MainWindowTest::panelInside() {
    QFETCH(QString, panelName);
    QFETCH(int, firstHour);
    QFETCH(int, headerIndex);
    QFETCH(QString, barName);
    QFETCH(QString, rulerName);
    QWidget* frame = panel(session_.form1(), panelName);
    QVERIFY(frame);

    // Checks one label of this panel. The QVERIFY and QCOMPARE macros leave only the lambda when
    // they fail, not the test, so callers must look at QTest::currentTestFailed() before they go
    // on.
    auto check = [frame](const QString& name, const QRect& geometry, const QString& text,
                         Qt::Alignment horizontal) {
        auto* label = frame->findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name + QStringLiteral(" is missing")));
        QCOMPARE(label->parentWidget(), frame);
        QCOMPARE(label->geometry(), geometry);
        QCOMPARE(label->text(), text);
        // The mask drops the vertical alignment bits, so only left or centred is compared.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->isVisible());
    };

    const QString index = QStringLiteral("(%1)").arg(headerIndex);
    check(QStringLiteral("Label25") + index, twips(240, 240, 735, 255),
          QStringLiteral("Heure n\u00b0"), Qt::AlignLeft);
    if (QTest::currentTestFailed()) {
        return;
    }
    check(QStringLiteral("Label26") + index, twips(1080, 240, 495, 255), QStringLiteral("Debut"),
          Qt::AlignLeft);
    check(QStringLiteral("Label27") + index, twips(2160, 240, 855, 255),
          QStringLiteral("Heure de :"), Qt::AlignLeft);

    // Hour numbers stand 360 twips, or 24 pixels, apart. In the Nuit panel row 0 is Label13 at 720
    // twips (pixel 48) and row 11 is Label24 at 720 + 3960 = 4680 twips (pixel 312).
    for (int row = 0; row < 12 && !QTest::currentTestFailed(); ++row) {
        const int number = firstHour + row;
        check(QStringLiteral("Label%1").arg(number), twips(360, 720 + 360 * row, 255, 255),
              QString::number(number), Qt::AlignHCenter);
    }

    // The list of cell names holds the 26 of Jour first and then the 26 of Nuit, each as pairs of
    // hour and minute.
    const QStringList names = cellNames().mid(panelName == QLatin1String("Frame3") ? 0 : 26, 26);
    // Twelve hours need 13 boundary times, hence one slot more than there are numbers. Slot 0 is
    // at 480 twips, slot 1 at 840, and the first hour number at 720 falls between them.
    for (int slot = 0; slot < 13 && !QTest::currentTestFailed(); ++slot) {
        const int hourCell = 2 * slot; // its minute cell follows it
        check(names[hourCell], twips(960, 480 + 360 * slot, 375, 255), QString(), Qt::AlignHCenter);
        check(names[hourCell + 1], twips(1440, 480 + 360 * slot, 375, 255), QString(),
              Qt::AlignHCenter);
    }
    if (QTest::currentTestFailed()) {
        return;
    }

    // 13 "h" separators, one per slot, under the name Label28(0) to Label28(25).
    QList<int> separatorTops;
    // The separators are judged by where they stand and not by their index, so the numbers in
    // brackets may be dealt out in any order.
    for (QLabel* label : frame->findChildren<QLabel*>()) {
        if (!label->objectName().startsWith(QLatin1String("Label28("))) {
            continue;
        }
        QCOMPARE(label->text(), QStringLiteral("h"));
        QCOMPARE(label->geometry().left(), pixels(1320));
        QCOMPARE(label->geometry().size(), QSize(pixels(135), pixels(255)));
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        separatorTops.append(label->geometry().top());
    }
    // findChildren() promises no order from top to bottom, so the tops are sorted first. Comparing
    // whole lists also proves the count: a missing or doubled separator makes them differ.
    std::sort(separatorTops.begin(), separatorTops.end());
    QList<int> expectedTops;
    for (int slot = 0; slot < 13; ++slot) {
        expectedTops.append(pixels(480 + 360 * slot));
    }
    QCOMPARE(separatorTops, expectedTops);

    // The boundary lines: for each slot a left piece from the bar to the hour cell and a right
    // piece from the minute cell to the ruler column.
    auto* drawn = frame->findChild<orvaline::BoundaryLines*>();
    QVERIFY(drawn);
    const QList<QRect> lines = drawn->lines();
    QCOMPARE(lines.size(), 26);
    for (int slot = 0; slot < 13; ++slot) {
        const int y = pixels(600 + 360 * slot);
        // The line may have any thickness as long as y falls within it. For slot 0, y is 600 / 15
        // = 40. The left piece runs from x 16 for 48 pixels and so ends just before the hour cell
        // at 64; the right piece starts at 120 and ends just before the ruler column at 136.
        const bool left = std::any_of(lines.begin(), lines.end(), [y](const QRect& r) {
            return r.left() == pixels(240) && r.width() == pixels(720) && r.top() <= y &&
                   r.bottom() >= y;
        });
        const bool right = std::any_of(lines.begin(), lines.end(), [y](const QRect& r) {
            return r.left() == pixels(1800) && r.width() == pixels(240) && r.top() <= y &&
                   r.bottom() >= y;
        });
        QVERIFY2(left && right, qPrintable(QStringLiteral("boundary line %1").arg(slot)));
    }

    auto* bar = frame->findChild<QFrame*>(barName);
    QVERIFY(bar);
    // The bar spans exactly the first to the last boundary line: it starts at pixel 40 and is 4335
    // / 15 = 289 high, so its last row is 328, which is also 40 + 12 * 24. The ruler column below
    // has the same top and height.
    QCOMPARE(bar->geometry(), twips(120, 600, 135, 4335));

    orvaline::RulerColumn* column = rulerColumn(session_.form1(), rulerName);
    QVERIFY(column);
    QCOMPARE(column->parentWidget(), frame);
    QCOMPARE(column->geometry(), twips(2040, 600, 1215, 4335));
}

void MainWindowTest::cellsEmptyAtStart() {
    orvaline::Form1* form1 = session_.form1();
    QCOMPARE(shownCells(form1), emptyCells());
    for (const QString& column : {QStringLiteral("Text1"), QStringLiteral("Text2")}) {
        QCOMPARE(rulerText(form1, column), QString());
        // The 12 rows must exist and be empty before any calculation; a column without rows would
        // give a shorter list and fail.
        QCOMPARE(rulerRows(form1, column), QStringList(12, QString()));
    }
}

// Gathers every visible text in the client area and compares it with the complete expected list,
// so a stray label fails as surely as a missing one. The list has 2 titles, 6 headers, 24 hour
// numbers and 26 separators, 58 texts in all.
void MainWindowTest::onlyFixedTextsAtStart() {
    QWidget* client = session_.form1()->centralWidget();
    QStringList shown;
    for (QGroupBox* group : client->findChildren<QGroupBox*>()) {
        if (group->isVisible()) {
            shown.append(group->title());
        }
    }
    for (QLabel* label : client->findChildren<QLabel*>()) {
        // Cells and ruler rows are labels too. They are empty at this point, and skipping empty
        // texts keeps them out of the list.
        if (label->isVisible() && !label->text().isEmpty()) {
            shown.append(label->text());
        }
    }
    QStringList expected{QStringLiteral("Jour"), QStringLiteral("Nuit")};
    for (int side = 0; side < 2; ++side) {
        expected << QStringLiteral("Heure n\u00b0") << QStringLiteral("Debut")
                 << QStringLiteral("Heure de :");
    }
    for (int number = 1; number <= 24; ++number) {
        expected.append(QString::number(number));
    }
    for (int separator = 0; separator < 26; ++separator) {
        expected.append(QStringLiteral("h"));
    }
    // Both lists are sorted because the order in which child widgets are found does not matter
    // here. Repeated texts stay in, so 25 separators would not pass for 26.
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
}

void MainWindowTest::verticalBarColours() {
    auto colourOf = [this](const QString& panelName, const QString& barName) {
        QWidget* frame = panel(session_.form1(), panelName);
        auto* bar = frame ? frame->findChild<QFrame*>(barName) : nullptr;
        // A palette colour shows on screen only if the widget fills its background. In that case
        // and for a missing bar the result is an invalid QColor, which is unequal even to black,
        // so the second comparison cannot pass by accident.
        if (!bar || !bar->autoFillBackground()) {
            return QColor();
        }
        return bar->palette().color(bar->backgroundRole());
    };
    QCOMPARE(colourOf(QStringLiteral("Frame3"), QStringLiteral("Frame1")), QColor(255, 255, 255));
    QCOMPARE(colourOf(QStringLiteral("Frame4"), QStringLiteral("Frame2")), QColor(0, 0, 0));
}

void MainWindowTest::tableArrivesWithoutRaisingTheWindow_data() {
    QTest::addColumn<bool>("minimised");
    QTest::newRow("main window shown, input window active") << false;
    QTest::newRow("main window minimised") << true;
}

void MainWindowTest::tableArrivesWithoutRaisingTheWindow() {
    QFETCH(bool, minimised);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    // The entry is filled in before the main window is minimised, so that only the button press is
    // left to do once counting has begun.
    fillEntry(form2, QStringLiteral("06"), QStringLiteral("30"), QStringLiteral("19"),
              QStringLiteral("00"), QStringLiteral("Lundi"));
    if (minimised) {
        form1->showMinimized();
        QTRY_VERIFY(form1->isMinimized());
        // Minimising the main window can move the activation elsewhere, so the input window is
        // asked to take it back. The wait below makes sure that it has it in both rows.
        form2->activateWindow();
    }
    QTRY_COMPARE(QApplication::activeWindow(), form2);

    // Created only now, after the setup has settled, so that the list covers nothing but the
    // calculation.
    WindowEventCounter counter(form1);
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    // Events posted by the calculation may still be queued; they have to be delivered before the
    // list is read.
    QCoreApplication::processEvents();
    QCOMPARE(counter.seen, QStringList());
    QCOMPARE(QApplication::activeWindow(), form2);
    QCOMPARE(form1->isMinimized(), minimised);
    QCOMPARE(shownCells(form1), workedExample1Cells());

    if (minimised) {
        // Restoring shows that the table written while the window was minimised is really there
        // afterwards. The counter still listens, but its list has already been compared.
        form1->showNormal();
        QTRY_VERIFY(!form1->isMinimized());
        QCOMPARE(shownCells(form1), workedExample1Cells());
        QCOMPARE(rulerText(form1, QStringLiteral("Text1")),
                 dayRulerTextOf(QStringLiteral("Lundi")));
    }
}

void MainWindowTest::rulerNamesLevelWithHourRows_data() {
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QString>("rulerName");
    QTest::addColumn<int>("firstHour");
    for (const QString& day : weekdays()) {
        // Each weekday gives two rows, one for each column. addRow() builds the row's name from a
        // format, so that a failure tells the day and the column.
        QTest::addRow("%s, Jour column", qPrintable(day)) << day << "Frame3"
                                                          << "Text1" << 1;
        QTest::addRow("%s, Nuit column", qPrintable(day)) << day << "Frame4"
                                                          << "Text2" << 13;
    }
}

void MainWindowTest::rulerNamesLevelWithHourRows() {
    QFETCH(QString, weekday);
    QFETCH(QString, panelName);
    QFETCH(QString, rulerName);
    QFETCH(int, firstHour);
    QVERIFY(calculate(weekday));
    orvaline::Form1* form1 = session_.form1();
    QWidget* frame = panel(form1, panelName);
    orvaline::RulerColumn* column = rulerColumn(form1, rulerName);
    QVERIFY(frame && column);

    const QStringList names = splitNames(
        panelName == QLatin1String("Frame3") ? dayRulerTextOf(weekday) : nightRulerTextOf(weekday));
    // Compares the names in order from the first row to the last, so the loop below needs to check
    // only where they stand.
    QCOMPARE(rulerRows(form1, rulerName), names);

    for (int row = 1; row <= 12; ++row) {
        auto* name = column->findChild<QLabel*>(QStringLiteral("row%1").arg(row));
        // The hour number beside a row is firstHour + row - 1: in the Nuit panel row 1 belongs to
        // Label13 and row 12 to Label24.
        auto* number =
            frame->findChild<QLabel*>(QStringLiteral("Label%1").arg(firstHour + row - 1));
        QVERIFY(name && number);
        QVERIFY(name->isVisible());
        // Vertical centres in the panel's coordinates; a row is 24 pixels high.
        const QRect nameBox(name->mapTo(frame, QPoint(0, 0)), name->size());
        const double nameCentre = nameBox.top() + nameBox.height() / 2.0;
        const double numberCentre = number->geometry().top() + number->geometry().height() / 2.0;
        // Five pixels allow for different label heights yet stay well below the 24 of a row, so a
        // name that slipped by one row fails. The first number is centred at 48 + 17 / 2 = 56.5,
        // so its name may be centred from 51.5 to 61.5.
        QVERIFY2(qAbs(nameCentre - numberCentre) <= 5.0,
                 qPrintable(QStringLiteral("row %1: \"%2\" is centred at %3, its hour number at %4")
                                .arg(row)
                                .arg(name->text())
                                .arg(nameCentre)
                                .arg(numberCentre)));
        // The name lies inside the column and is not cut: it fits the width and the row height.
        QVERIFY(column->rect().contains(QRect(name->pos(), name->size())));
        const QFontMetrics metrics(name->font());
        // Measures the text in the label's own font, since the label's geometry alone would not
        // show that a long name is cut off.
        QVERIFY2(metrics.horizontalAdvance(name->text()) <= name->contentsRect().width(),
                 qPrintable(name->text() + QStringLiteral(" is wider than its column")));
        QVERIFY2(metrics.height() <= name->contentsRect().height(),
                 qPrintable(name->text() + QStringLiteral(" is taller than its row")));
    }
}

void MainWindowTest::rulerColumnsTakeNoFocus() {
    QVERIFY(calculate());
    orvaline::Form1* form1 = session_.form1();
    form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1));
    // Waits until the application's focus agrees with the window's own record of it. Otherwise a
    // late focus change could be blamed on the clicks below. Both may be null, and that is then
    // the state to be kept.
    QTRY_COMPARE(QApplication::focusWidget(), form1->focusWidget());
    QWidget* focusBefore = QApplication::focusWidget();
    for (const QString& name : {QStringLiteral("Text1"), QStringLiteral("Text2")}) {
        orvaline::RulerColumn* column = rulerColumn(form1, name);
        QVERIFY(column);
        QCOMPARE(column->focusPolicy(), Qt::NoFocus);
        QCOMPARE(column->cursor().shape(), Qt::ArrowCursor);
        // The rows cover the column, so a click reaches a row label and not the column itself. The
        // policy and the cursor must therefore be right on every child as well.
        for (QWidget* child : column->findChildren<QWidget*>()) {
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
            QCOMPARE(child->cursor().shape(), Qt::ArrowCursor);
            if (auto* label = qobject_cast<QLabel*>(child)) {
                QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
                QVERIFY(!label->hasSelectedText());
            }
        }
        // A click, a double click (which would select a word) and typing change nothing.
        const QString text = column->text();
        auto* row = column->findChild<QLabel*>(QStringLiteral("row3"));
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        QTest::mouseDClick(row, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), focusBefore);
        QVERIFY(!column->hasFocus());
        QVERIFY(!row->hasSelectedText());
        // The keys go to the main window. The column's text must stay as it was, which would not
        // hold if a click had made the column an input field.
        typeText(form1, QStringLiteral("Mars"));
        QCOMPARE(column->text(), text);
    }
    // Tab never lands on a ruler column or one of its rows.
    for (int press = 0; press < 20; ++press) {
        pressKey(form1, Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus) {
            // Looks at the focused widget and at its parent, because a row label is not itself a
            // RulerColumn. If nothing has the focus there is nothing to check.
            QVERIFY(!qobject_cast<orvaline::RulerColumn*>(focus) &&
                    !qobject_cast<orvaline::RulerColumn*>(focus->parentWidget()));
        }
    }
}

void MainWindowTest::accessibleCellsExposeTheirTexts() {
    QVERIFY(calculate());
    orvaline::Form1* form1 = session_.form1();
    const QStringList names = cellNames();
    const QStringList expected = workedExample1Cells();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The first 26 names belong to Jour and the rest to Nuit; the cell is looked up inside its
        // own panel.
        QWidget* side = panel(form1, i < 26 ? QStringLiteral("Frame3") : QStringLiteral("Frame4"));
        auto* cell = side->findChild<QLabel*>(names[i]);
        QVERIFY(cell);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(cell);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        // The expected entries have the form name=text, so the spoken text is joined to the cell's
        // name in the same way. This proves that the accessible name is the shown time and not a
        // fixed description.
        QCOMPARE(names[i] + QLatin1Char('=') + iface->text(QAccessible::Name), expected[i]);
        QVERIFY(!iface->state().invisible);
    }
}

void MainWindowTest::accessibleFixedTexts() {
    orvaline::Form1* form1 = session_.form1();
    for (int side = 0; side < 2; ++side) {
        QWidget* frame =
            panel(form1, side == 0 ? QStringLiteral("Frame3") : QStringLiteral("Frame4"));
        QVERIFY(frame);
        QCOMPARE(accessibleName(frame),
                 side == 0 ? QStringLiteral("Jour") : QStringLiteral("Nuit"));
        const QString index = QStringLiteral("(%1)").arg(side);
        QCOMPARE(accessibleName(frame->findChild<QLabel*>(QStringLiteral("Label25") + index)),
                 QStringLiteral("Heure n\u00b0"));
        QCOMPARE(accessibleName(frame->findChild<QLabel*>(QStringLiteral("Label26") + index)),
                 QStringLiteral("Debut"));
        QCOMPARE(accessibleName(frame->findChild<QLabel*>(QStringLiteral("Label27") + index)),
                 QStringLiteral("Heure de :"));
        for (int row = 0; row < 12; ++row) {
            // Side 0 gives 1 to 12 and side 1 gives 13 to 24: for side 1 and row 0, 12 + 0 + 1 =
            // 13.
            const int number = side * 12 + row + 1;
            QCOMPARE(
                accessibleName(frame->findChild<QLabel*>(QStringLiteral("Label%1").arg(number))),
                QString::number(number));
        }
    }
}

void MainWindowTest::panelPartsNamedForThemselves_data() {
    QTest::addColumn<bool>("withTable");
    QTest::newRow("before any table, the cells empty") << false;
    QTest::newRow("with a table") << true;
}

// Qt names a part without a name of its own after the group box it stands in: a screen reader
// would read "Jour" on the bar, the lines and every empty cell.
void MainWindowTest::panelPartsNamedForThemselves() {
    QFETCH(bool, withTable);
    if (withTable) {
        // Cells speak differently when empty and when filled, so both states are walked through.
        QVERIFY(calculate());
    }
    orvaline::Form1* form1 = session_.form1();
    for (const QString& frameName : {QStringLiteral("Frame3"), QStringLiteral("Frame4")}) {
        QAccessibleInterface* frame =
            QAccessible::queryAccessibleInterface(panel(form1, frameName));
        QVERIFY(frame);
        const QString title = frame->text(QAccessible::Name);
        // A queue for walking the panel's whole accessible tree: each part taken from the front
        // adds its children at the back, so parts nested inside others, such as ruler rows, are
        // checked too.
        QList<QAccessibleInterface*> parts;
        for (int i = 0; i < frame->childCount(); ++i) {
            parts.append(frame->child(i));
        }
        int emptyCells = 0;
        while (!parts.isEmpty()) {
            QAccessibleInterface* part = parts.takeFirst();
            QVERIFY(part);
            const QString name = part->text(QAccessible::Name);
            // The failure message carries the object name, as the spoken name alone would be the
            // panel's title and would not tell which part is at fault.
            QVERIFY2(name != title,
                     qPrintable(part->object()->objectName() + QStringLiteral(": ") + name));
            if (name == QStringLiteral("heure vide") || name == QStringLiteral("minutes vides")) {
                ++emptyCells;
            }
            for (int i = 0; i < part->childCount(); ++i) {
                parts.append(part->child(i));
            }
        }
        // An empty cell says that its hour or its minutes are empty. Each panel has 13 slots of
        // two cells, so 26 before a table and none after it.
        QCOMPARE(emptyCells, withTable ? 0 : 26);
    }
    auto* bar =
        panel(form1, QStringLiteral("Frame4"))->findChild<QFrame*>(QStringLiteral("Frame2"));
    QVERIFY(bar);
    QCOMPARE(accessibleName(bar), QStringLiteral("Barre de la nuit"));
}

void MainWindowTest::accessibleRulerColumns_data() {
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("rulerName");
    QTest::addColumn<QString>("spokenName");
    QTest::addColumn<QString>("expectedText");
    // The spoken name belongs to the column and is the same for every weekday; only the expected
    // text changes with the day.
    const QString dayName = QStringLiteral("Plan\u00e8tes des heures du jour");
    const QString nightName = QStringLiteral("Plan\u00e8tes des heures de la nuit");
    QTest::newRow("Lundi, Jour column: Lune to Soleil")
        << "Lundi"
        << "Text1" << dayName << dayRulerTextOf(QStringLiteral("Lundi"));
    QTest::newRow("Lundi, Nuit column: V\u00e9nus to Jupiter")
        << "Lundi"
        << "Text2" << nightName << nightRulerTextOf(QStringLiteral("Lundi"));
    QTest::newRow("Dimanche, Jour column: Soleil")
        << "Dimanche"
        << "Text1" << dayName << dayRulerTextOf(QStringLiteral("Dimanche"));
    QTest::newRow("Dimanche, Nuit column: Jupiter")
        << "Dimanche"
        << "Text2" << nightName << nightRulerTextOf(QStringLiteral("Dimanche"));
}

void MainWindowTest::accessibleRulerColumns() {
    QFETCH(QString, weekday);
    QFETCH(QString, rulerName);
    QFETCH(QString, spokenName);
    QFETCH(QString, expectedText);
    QVERIFY(calculate(weekday));
    orvaline::RulerColumn* column = rulerColumn(session_.form1(), rulerName);
    QVERIFY(column);
    // The table keeps the ruler text as one string.
    QCOMPARE(column->text(), expectedText);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(column);
    QVERIFY(iface);
    // The column's accessible name says what the list is. The planets themselves are read from its
    // children, so both have to be right.
    QCOMPARE(iface->text(QAccessible::Name), spokenName);
    QStringList exposed;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        QVERIFY(child);
        // Children marked invisible are skipped, as a screen reader would pass over them. What
        // remains must match the names one for one and in order, so an extra or swapped row fails.
        if (!child->state().invisible) {
            exposed.append(child->text(QAccessible::Name));
        }
    }
    QCOMPARE(exposed, splitNames(expectedText));
}

// Supplies main(), which creates the QApplication the widgets need and runs the slots. The class
// is declared in a source file and not in a header, so its generated meta-object code has to be
// included after it; without that the Q_OBJECT class would not link.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
