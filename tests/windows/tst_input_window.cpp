// The input window and the calculation command (with the main window's showHourTable), driven
// as a user drives them: "Entrer les informations" from the menu bar, typing into the fields,
// a click on "Calculer les heures planétaires", and then what the main window shows.
#include "gui_test_support.h"
#include "main/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

using namespace guitest;

namespace {

// Closes a window as its title-bar close button does: through the window system.
void closeWithTitleBarButton(QWidget* window) {
    // windowHandle() is null until the widget has a native window, so the window must have been
    // shown before this is called. QTEST_ASSERT ends the test program when it is null; a QVERIFY
    // would merely leave this helper and let the calling test run on.
    QWindow* handle = window->windowHandle();
    QTEST_ASSERT(handle);
    // QWindow::close() sends the close request through the platform window, so the widget's own
    // close handling runs as it does for a real title bar. The effect may come later, which is why
    // closeAndReopen polls for it.
    handle->close();
}

// Further edge cases of the hour table, worked out by hand from the carry and wrap rules.
QStringList typedZeroFiveCells() { // 06 05 / 19 00: typed 05 shows 05, a computed five shows 5
    // The day lasts 775 minutes, and 775 / 12 = 64.58 is cut to a step of 64: 06 05 gives 7 9, and
    // eleven steps lead to 17 49. The thirteenth entry is the typed sunset, not 17 49 + 64 = 18
    // 53, so the last day hour takes up the remainder. The night lasts 665 minutes, cut to steps
    // of 55: 23 35 wraps to 0 30, and the computed 5 5 stands next to the typed 06 05.
    return expectedCells({"06 05", "7 9", "8 13", "9 17", "10 21", "11 25", "12 29", "13 33",
                          "14 37", "15 41", "16 45", "17 49", "19 00"},
                         {"19 00", "19 55", "20 50", "21 45", "22 40", "23 35", "0 30", "1 25",
                          "2 20", "3 15", "4 10", "5 5", "06 05"});
}

QStringList typedFractionCells() { // 06 30,5 / 19 00: the fraction carries, written with a comma
    // The day lasts 749.5 minutes and its step is 62.46 cut to 62, so the half minute of the
    // sunrise stays in the computed cells up to 17 52,5. The night starts at a whole 19 00 with a
    // step of 57, from 690.5 / 12 = 57.54, so no fraction appears there until the typed sunrise
    // closes the row.
    return expectedCells({"06 30,5", "7 32,5", "8 34,5", "9 36,5", "10 38,5", "11 40,5", "12 42,5",
                          "13 44,5", "14 46,5", "15 48,5", "16 50,5", "17 52,5", "19 00"},
                         {"19 00", "19 57", "20 54", "21 51", "22 48", "23 45", "0 42", "1 39",
                          "2 36", "3 33", "4 30", "5 27", "06 30,5"});
}

QStringList sunsetBeforeSunriseCells() { // 12 30 / 12 10: day hour length -2, night 121
    // The day lasts -20 minutes, and -20 / 12 = -1.67 goes down to -2; cutting toward zero would
    // give -1. Eleven steps lead back from 12 30 to 12 8, then the typed sunset closes the row.
    // The night runs to 12 30 of the next day, 1460 minutes, so its step is 121: 12 10 gives 14
    // 11, and 22 15 wraps to 0 16.
    return expectedCells({"12 30", "12 28", "12 26", "12 24", "12 22", "12 20", "12 18", "12 16",
                          "12 14", "12 12", "12 10", "12 8", "12 10"},
                         {"12 10", "14 11", "16 12", "18 13", "20 14", "22 15", "0 16", "2 17",
                          "4 18", "6 19", "8 20", "10 21", "12 30"});
}

// Fusion as a desktop theme may set it up: pictures on the standard buttons of dialogs.
class ButtonPicturesStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the style it is given, so the Fusion object needs no other
    // owner.
    ButtonPicturesStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // One hint is forced on; the other hints keep Fusion's answers, so the rest of the look
        // stays as Fusion draws it.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// QTest runs the private slots as tests and takes the rows of a test from the slot with the same
// name plus _data, so the two names must change together. Several tests expect emptyCells()
// without clearing anything first, so they depend on session_ giving them a main window that no
// earlier test or row has written to.
class InputWindowTest : public GuiTestCase {
    Q_OBJECT

private slots:

    void acceptedCalculation_data();
    void acceptedCalculation();
    void verdicts_data();
    void verdicts();
    void okButtonWithoutPictureWhateverTheStyle_data();
    void okButtonWithoutPictureWhateverTheStyle();
    void secondCalculationReplacesTheFirst_data();
    void secondCalculationReplacesTheFirst();
    void pressingTwiceWritesTheSameTable();
    void changingOnlyTheWeekdayChangesOnlyTheColumns();
    void weekdayTypedOrChosen_data();
    void weekdayTypedOrChosen();
    void weekdayList();
    void closeAndReopen_data();
    void closeAndReopen();
    void enterWhileOpenKeepsEntriesAndBringsItToFront();
    void focusOnCommand1AtOpening();
    void tabOrder_data();
    void tabOrder();
    void enterDoesNotPressTheButton_data();
    void enterDoesNotPressTheButton();
    void escapeDoesNotCloseTheWindow_data();
    void escapeDoesNotCloseTheWindow();
    void spaceOnTheFocusedButtonAtOpening();
    void windowProperties();
    void controlGeometry_data();
    void controlGeometry();
    void resizingMovesNoControl_data();
    void resizingMovesNoControl();
    void mainWindowStaysUsable();
    void accessibleFieldNames_data();
    void accessibleFieldNames();

private:
    // Brings the input window up if needed, fills it and presses the button. Returns null when the
    // window does not open or the press shows a dialog; callers wrap the call in QVERIFY because
    // that macro cannot return from a function with a result.
    QWidget* openAndCalculate(const QString& sunriseHour, const QString& sunriseMinutes,
                              const QString& sunsetHour, const QString& sunsetMinutes,
                              const QString& weekday);
};

QWidget* InputWindowTest::openAndCalculate(const QString& sunriseHour,
                                           const QString& sunriseMinutes, const QString& sunsetHour,
                                           const QString& sunsetMinutes, const QString& weekday) {
    // An input window that is already visible is reused, so a second call in the same test types
    // over the first entry, and a pointer kept by the caller stays the one in use.
    QWidget* form2 = inputWindow();
    if (!form2 || !form2->isVisible()) {
        form2 = openInputWindow(session_.form1());
    }
    if (!form2) {
        return nullptr;
    }
    fillEntry(form2, sunriseHour, sunriseMinutes, sunsetHour, sunsetMinutes, weekday);
    // An empty list proves just that no dialog came up. An unknown weekday is refused silently, as
    // the rows of verdicts show, so a misspelt day would pass here with the table unchanged;
    // callers compare the cells or rulers themselves.
    if (!pressCalculate(session_, form2).isEmpty()) {
        return nullptr;
    }
    return form2;
}

void InputWindowTest::acceptedCalculation_data() {
    QTest::addColumn<QStringList>("entry");
    // Tells how the weekday gets into the box: typed with the other fields, or picked from the
    // drop-down list after they are filled.
    QTest::addColumn<bool>("fromTheList");
    QTest::addColumn<QStringList>("expectedCells");

    // The times come from the oracle's worked examples, while the expected cells come from
    // workedExample1Cells() and workedExample2Cells(). The weekday is varied over the same times
    // because it affects the rulers and not the cells.
    const oracle::WorkedExample summer = oracle::workedExample1();
    const oracle::WorkedExample winter = oracle::workedExample2();
    const QStringList example1{summer.sunriseHour, summer.sunriseMinutes, summer.sunsetHour,
                               summer.sunsetMinutes};
    const QStringList example2{winter.sunriseHour, winter.sunriseMinutes, winter.sunsetHour,
                               winter.sunsetMinutes};
    QTest::newRow("worked example 1: 06 h 30 to 19 h 00, Lundi")
        << (example1 + QStringList{"Lundi"}) << false << workedExample1Cells();
    QTest::newRow("worked example 2: 07 h 10 to 16 h 45, Lundi")
        << (example2 + QStringList{"Lundi"}) << false << workedExample2Cells();
    QTest::newRow("worked example 1, Dimanche chosen from the list")
        << (example1 + QStringList{"Dimanche"}) << true << workedExample1Cells();
    QTest::newRow("worked example 2, Mardi typed")
        << (example2 + QStringList{"Mardi"}) << false << workedExample2Cells();
    QTest::newRow("worked example 2, Jeudi chosen from the list")
        << (example2 + QStringList{"Jeudi"}) << true << workedExample2Cells();
    QTest::newRow("minutes typed as 05 show 05, a computed five shows 5")
        << QStringList{"06", "05", "19", "00", "Samedi"} << false << typedZeroFiveCells();
    QTest::newRow("a typed fraction 30,5 carries through, written with a comma")
        << QStringList{"06", "30,5", "19", "00", "Vendredi"} << false << typedFractionCells();
    QTest::newRow("sunset before sunrise: 12 h 30 to 12 h 10")
        << QStringList{"12", "30", "12", "10", "Mercredi"} << false << sunsetBeforeSunriseCells();
}

void InputWindowTest::acceptedCalculation() {
    QFETCH(QStringList, entry);
    QFETCH(bool, fromTheList);
    // From here on this name means the fetched column and hides the helper function
    // expectedCells(), which therefore cannot be called in this test; the rows hold finished lists
    // instead.
    QFETCH(QStringList, expectedCells);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    const QPoint placeBefore = form2->pos();
    // For the list rows Lundi is typed first, so that picking Dimanche or Jeudi from the list is a
    // real change of the box.
    fillEntry(form2, entry[0], entry[1], entry[2], entry[3],
              fromTheList ? QStringLiteral("Lundi") : entry[4]);
    if (fromTheList) {
        QVERIFY(chooseWeekdayFromList(form2, entry[4]));
    }
    // Checks the typing itself before the press, so that a field that did not take its text is
    // reported here and not as a wrong table.
    QCOMPARE(entries(form2), entry);

    const QList<DialogRecord> dialogs = pressCalculate(session_, form2);
    // An empty expected message stands for no dialog at all: an accepted calculation reports
    // nothing.
    QCOMPARE(dialogProblem(dialogs, QString()), QString());

    // All 52 cells and both columns.
    QCOMPARE(shownCells(form1), expectedCells);
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf(entry[4]));
    QCOMPARE(rulerText(form1, QStringLiteral("Text2")), nightRulerTextOf(entry[4]));
    // The text and the rows are checked apart: the ruler text is one string with blanks between
    // its words, and each word must come out as a row of its own. A column of the wrong width
    // could keep the right text and still break it in the wrong places.
    QCOMPARE(rulerRows(form1, QStringLiteral("Text1")), dayRulerTextOf(entry[4]).split(' '));
    QCOMPARE(rulerRows(form1, QStringLiteral("Text2")), nightRulerTextOf(entry[4]).split(' '));

    // The input window stays as it was, with the focus on its button.
    QVERIFY(form2->isVisible());
    QCOMPARE(inputWindow(), form2);
    QCOMPARE(entries(form2), entry);
    QCOMPARE(form2->pos(), placeBefore);
    // The click moves the focus to the button, and writing the table must neither take it away nor
    // bring the main window to the front.
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    QCOMPARE(QApplication::activeWindow(), form2);
}

// The rows also fix the order of the checks. An empty field wins over everything else, a text that
// is no number wins over an out-of-range one, and the weekday is looked at last: 13 with minutes x
// gives the not-a-number message, and 13 with an unknown day gives the range message.
void InputWindowTest::verdicts_data() {
    QTest::addColumn<QStringList>("entry");
    QTest::addColumn<QString>("expectedMessage");
    QTest::addColumn<bool>("afterAnAcceptedPress");

    // A local record, so that each faulty entry is written once and still yields two rows. The
    // entry holds sunrise hour, sunrise minutes, sunset hour, sunset minutes and weekday, in the
    // order fillEntry takes them; an empty message means that no dialog may appear.
    struct Case {
        const char* name;
        QStringList entry;
        QString message;
    };
    const QList<Case> cases{
        // Incomplete
        {"all four time fields empty", {"", "", "", "", "Lundi"}, incompleteMessage},
        {"sunset minutes empty, the other three filled",
         {"06", "30", "19", "", "Lundi"},
         incompleteMessage},
        {"sunrise hour empty with a weekday that is no day",
         {"", "30", "19", "00", "lundi"},
         incompleteMessage},
        {"an empty field with an out-of-range one",
         {"13", "", "19", "00", "Lundi"},
         incompleteMessage},
        {"sunrise minutes empty while the sunset hour holds letters",
         {"06", "", "abc", "00", "Lundi"},
         incompleteMessage},
        // OutOfRange
        {"sunrise hour 13", {"13", "30", "19", "00", "Lundi"}, outOfRangeMessage},
        {"sunrise hour 1", {"1", "30", "19", "00", "Lundi"}, outOfRangeMessage},
        {"sunrise hour 1,99", {"1,99", "30", "19", "00", "Lundi"}, outOfRangeMessage},
        {"sunrise hour 12,5", {"12,5", "30", "19", "00", "Lundi"}, outOfRangeMessage},
        {"sunrise minutes 61", {"06", "61", "19", "00", "Lundi"}, outOfRangeMessage},
        {"sunrise minutes -1", {"06", "-1", "19", "00", "Lundi"}, outOfRangeMessage},
        {"sunset hour 11", {"06", "30", "11", "00", "Lundi"}, outOfRangeMessage},
        {"sunset hour 25", {"06", "30", "25", "00", "Lundi"}, outOfRangeMessage},
        {"sunset minutes 60,5", {"06", "30", "19", "60,5", "Lundi"}, outOfRangeMessage},
        {"sunrise hour 13 with a weekday that is no day",
         {"13", "30", "19", "00", "Lundi "},
         outOfRangeMessage},
        // NotANumber (the implementer's verdict for a text that does not read)
        {"letters in the sunrise hour", {"six", "30", "19", "00", "Lundi"}, notANumberMessage},
        {"a lone blank in the sunset minutes", {"06", "30", "19", " ", "Lundi"}, notANumberMessage},
        {"a lone separator in the sunrise minutes",
         {"06", ",", "19", "00", "Lundi"},
         notANumberMessage},
        {"an exponent in the sunset hour", {"06", "30", "1e1", "00", "Lundi"}, notANumberMessage},
        {"letters in a field with an out-of-range one",
         {"13", "x", "19", "00", "Lundi"},
         notANumberMessage},
        // UnknownDay: silent
        {"weekday in lower case: lundi", {"06", "30", "19", "00", "lundi"}, QString()},
        {"weekday in capitals: LUNDI", {"06", "30", "19", "00", "LUNDI"}, QString()},
        {"weekday with a trailing blank", {"06", "30", "19", "00", "Lundi "}, QString()},
        {"weekday with a leading blank", {"06", "30", "19", "00", " Mardi"}, QString()},
        {"weekday empty", {"06", "30", "19", "00", ""}, QString()},
        {"weekday abbreviated: Lun", {"06", "30", "19", "00", "Lun"}, QString()},
    };
    // Each entry runs twice. On the empty main window a faulty press must write nothing; after an
    // accepted press it must also leave the earlier table standing and not clear it.
    for (const Case& c : cases) {
        QTest::addRow("%s, on the empty main window", c.name) << c.entry << c.message << false;
        QTest::addRow("%s, after an accepted press", c.name) << c.entry << c.message << true;
    }
}

void InputWindowTest::okButtonWithoutPictureWhateverTheStyle_data() {
    QTest::addColumn<QStringList>("entry");
    QTest::addColumn<QString>("expectedMessage");
    QTest::newRow("empty fields") << QStringList{"", "", "", "", "Lundi"} << incompleteMessage;
    QTest::newRow("sunrise hour out of range")
        << QStringList{"1", "30", "19", "00", "Lundi"} << outOfRangeMessage;
}

void InputWindowTest::okButtonWithoutPictureWhateverTheStyle() {
    QFETCH(QStringList, entry);
    QFETCH(QString, expectedMessage);
    // The style is remembered by name and not by pointer, because QApplication deletes the old
    // style object when another one is set.
    const QString styleBefore = QApplication::style()->name();
    // QApplication takes ownership of the new style. It is set before the input window and its
    // dialog exist, so both are built under it.
    QApplication::setStyle(new ButtonPicturesStyle);
    // The guard puts the earlier style back on every way out, including the early return of a
    // failed QVERIFY or QCOMPARE. Otherwise the tests that follow would run with pictures on their
    // dialog buttons. It captures styleBefore by reference, so that variable must stay declared
    // ahead of it.
    const auto restoreStyle = qScopeGuard([&styleBefore] { QApplication::setStyle(styleBefore); });
    QWidget* form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    fillEntry(form2, entry[0], entry[1], entry[2], entry[3], entry[4]);
    QCOMPARE(dialogProblem(pressCalculate(session_, form2), expectedMessage), QString());
}

void InputWindowTest::verdicts() {
    QFETCH(QStringList, entry);
    QFETCH(QString, expectedMessage);
    QFETCH(bool, afterAnAcceptedPress);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = nullptr;
    if (afterAnAcceptedPress) {
        // This leaves the window open with a valid entry and a filled table; the faulty entry is
        // then typed over it in the same window.
        form2 = openAndCalculate("06", "30", "19", "00", "Lundi");
        QVERIFY(form2);
        QCOMPARE(shownCells(form1), workedExample1Cells());
    } else {
        form2 = openInputWindow(form1);
        QVERIFY(form2);
    }
    fillEntry(form2, entry[0], entry[1], entry[2], entry[3], entry[4]);
    QCOMPARE(entries(form2), entry);
    // Taken after the typing and just before the press, so a later difference can come from the
    // press alone.
    const QStringList mainWindowBefore = snapshot(form1);
    const QPoint placeBefore = form2->pos();

    const QList<DialogRecord> dialogs = pressCalculate(session_, form2);
    QCOMPARE(dialogProblem(dialogs, expectedMessage), QString());

    // Nothing else changed: the main window shows what it showed, the entries stay as typed.
    QCOMPARE(snapshot(form1), mainWindowBefore);
    // The snapshot comparison shows that nothing changed; this one shows that the unchanged
    // content is the right one, namely worked example 1 or an empty table.
    QCOMPARE(shownCells(form1), afterAnAcceptedPress ? workedExample1Cells() : emptyCells());
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")),
             afterAnAcceptedPress ? dayRulerTextOf(QStringLiteral("Lundi")) : QString());
    QVERIFY(form2->isVisible());
    QCOMPARE(inputWindow(), form2);
    QCOMPARE(entries(form2), entry);
    QCOMPARE(form2->pos(), placeBefore);
    // A weekday that is not in the list, such as lundi or Lun, must not be added to it by the
    // press.
    QCOMPARE(weekdayBox(form2)->count(), 7);
}

// The two tables of a row differ in times and weekday, so a cell or ruler left over from the first
// calculation shows up. The last row begins with a table whose day cells run backwards.
void InputWindowTest::secondCalculationReplacesTheFirst_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("expectedCells");
    QTest::newRow("worked example 1 on Lundi, then worked example 2 on Jeudi")
        << QStringList{"06", "30", "19", "00", "Lundi"}
        << QStringList{"07", "10", "16", "45", "Jeudi"} << workedExample2Cells();
    QTest::newRow("worked example 2 on Samedi, then worked example 1 on Dimanche")
        << QStringList{"07", "10", "16", "45", "Samedi"}
        << QStringList{"06", "30", "19", "00", "Dimanche"} << workedExample1Cells();
    QTest::newRow("sunset before sunrise, then worked example 1 on Mardi")
        << QStringList{"12", "30", "12", "10", "Mercredi"}
        << QStringList{"06", "30", "19", "00", "Mardi"} << workedExample1Cells();
}

void InputWindowTest::secondCalculationReplacesTheFirst() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, expectedCells);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openAndCalculate(first[0], first[1], first[2], first[3], first[4]);
    QVERIFY(form2);
    // Makes sure the first press wrote something; without it the test would also pass if the first
    // calculation did nothing.
    QVERIFY(shownCells(form1) != emptyCells());
    // The input window is still visible, so this call types into it again and opens no second one.
    QVERIFY(openAndCalculate(second[0], second[1], second[2], second[3], second[4]));
    QCOMPARE(shownCells(form1), expectedCells);
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf(second[4]));
    QCOMPARE(rulerText(form1, QStringLiteral("Text2")), nightRulerTextOf(second[4]));
    QCOMPARE(rulerRows(form1, QStringLiteral("Text1")), dayRulerTextOf(second[4]).split(' '));
    QCOMPARE(rulerRows(form1, QStringLiteral("Text2")), nightRulerTextOf(second[4]).split(' '));
}

void InputWindowTest::pressingTwiceWritesTheSameTable() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openAndCalculate("07", "10", "16", "45", "Vendredi");
    QVERIFY(form2);
    const QStringList once = snapshot(form1);
    // The second press works on the same untouched entries. Anything that added to the cells or
    // rulers instead of replacing them would make the snapshots differ.
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    QCOMPARE(snapshot(form1), once);
    QCOMPARE(shownCells(form1), workedExample2Cells());
}

void InputWindowTest::changingOnlyTheWeekdayChangesOnlyTheColumns() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openAndCalculate("06", "30", "19", "00", "Lundi");
    QVERIFY(form2);
    // The time fields stay as they were typed, so the cells must come out the same and just the
    // two rulers may change.
    fillField(weekdayBox(form2), QStringLiteral("Vendredi"));
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    QCOMPARE(shownCells(form1), workedExample1Cells());
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf(QStringLiteral("Vendredi")));
    QCOMPARE(rulerText(form1, QStringLiteral("Text2")),
             nightRulerTextOf(QStringLiteral("Vendredi")));
    // Guards the test itself: if both days had the same ruler text, the comparisons above could
    // not tell a changed ruler from an unchanged one.
    QVERIFY(dayRulerTextOf(QStringLiteral("Vendredi")) != dayRulerTextOf(QStringLiteral("Lundi")));
}

void InputWindowTest::weekdayTypedOrChosen_data() {
    QTest::addColumn<QString>("weekday");
    for (const QString& day : weekdays()) {
        QTest::newRow(qPrintable(day)) << day;
    }
}

void InputWindowTest::weekdayTypedOrChosen() {
    QFETCH(QString, weekday);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openAndCalculate("07", "10", "16", "45", weekday);
    QVERIFY(form2);
    const QStringList typed = snapshot(form1);
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf(weekday));
    QCOMPARE(rulerText(form1, QStringLiteral("Text2")), nightRulerTextOf(weekday));

    // Start from another day's table, then choose the same day from the list.
    QVERIFY(openAndCalculate("07", "10", "16", "45",
                             weekday == QLatin1String("Lundi") ? QStringLiteral("Mardi")
                                                               : QStringLiteral("Lundi")));
    QVERIFY(snapshot(form1) != typed);
    // form2 is still valid here, because the calculation above reused the visible window.
    QVERIFY(chooseWeekdayFromList(form2, weekday));
    QCOMPARE(weekdayBox(form2)->currentText(), weekday);
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    QCOMPARE(snapshot(form1), typed);
}

void InputWindowTest::weekdayList() {
    // Checks the state at opening first, then tries the two ways in which an editable QComboBox
    // might take in new text: Return in the box, and leaving it for the button.
    QWidget* form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    QComboBox* box = weekdayBox(form2);
    QVERIFY(box);
    QVERIFY(box->isEditable());
    QCOMPARE(box->currentText(), QStringLiteral("Lundi"));
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    QCOMPARE(items, weekdays());
    // Typed names and presses of Enter do not grow the list.
    fillField(box, QStringLiteral("Jeudi "));
    pressKey(form2, Qt::Key_Return);
    fillField(box, QStringLiteral("Lundo"));
    // One dialog is expected although Lundo is no day, because the empty time fields are checked
    // before the weekday; an unknown day alone would give none.
    QVERIFY(pressCalculate(session_, form2).size() == 1); // time fields still empty
    QCOMPARE(box->count(), 7);
    // The text must also stay exactly as typed, not be completed or corrected to the similar
    // Lundi.
    QCOMPARE(box->currentText(), QStringLiteral("Lundo"));
}

void InputWindowTest::closeAndReopen_data() {
    QTest::addColumn<QString>("before");
    // The string selects a branch in closeAndReopen. The last row, opened, matches no branch there
    // and goes straight to the closing.
    QTest::newRow("after an accepted calculation") << "accepted";
    QTest::newRow("after a faulty press") << "faulty";
    QTest::newRow("with entries typed and never pressed") << "typed";
    QTest::newRow("right after opening") << "opened";
}

void InputWindowTest::closeAndReopen() {
    QFETCH(QString, before);
    orvaline::Form1* form1 = session_.form1();
    // A QPointer turns null when its object is destroyed, which is how the test tells a discarded
    // window from a hidden one.
    QPointer<QWidget> form2 = openInputWindow(form1);
    QVERIFY(form2);
    if (before == QLatin1String("accepted")) {
        QVERIFY(openAndCalculate("06", "30", "19", "00", "Lundi"));
    } else if (before == QLatin1String("faulty")) {
        QVERIFY(openAndCalculate("06", "30", "19", "00", "Jeudi"));
        // Minutes 99 are out of range, so the press gives one dialog and the table of the Jeudi
        // calculation stays. The snapshot below must then survive the closing as well.
        fillEntry(form2, "07", "10", "16", "99", "Mardi");
        QCOMPARE(pressCalculate(session_, form2).size(), 1);
    } else if (before == QLatin1String("typed")) {
        fillEntry(form2, "07", "10", "16", "45", "Samedi");
    }
    const QStringList mainWindowBefore = snapshot(form1);

    closeWithTitleBarButton(form2);
    // The null test comes first, because the window may already be destroyed while this polls.
    QTRY_VERIFY(!form2 || !form2->isVisible());
    // A deletion put off with deleteLater() has to be carried out before the QPointer can be
    // expected to read null.
    processDeferredDeletes();
    QVERIFY2(!form2, "the closed input window was kept, not discarded");
    QVERIFY(topLevelsNamed(QStringLiteral("Form2")).isEmpty());
    QCOMPARE(snapshot(form1), mainWindowBefore);
    QVERIFY(form1->isVisible());

    QWidget* fresh = openInputWindow(form1);
    QVERIFY(fresh);
    QCOMPARE(topLevelsNamed(QStringLiteral("Form2")).size(), 1);
    // The new window must start from its opening state. The typed times and the weekday of the
    // closed one, Mardi or Samedi in two of the rows, must not come back.
    QCOMPARE(entries(fresh), QStringList({"", "", "", "", "Lundi"}));
    QCOMPARE(weekdayBox(fresh)->count(), 7);
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    QCOMPARE(snapshot(form1), mainWindowBefore);
}

void InputWindowTest::enterWhileOpenKeepsEntriesAndBringsItToFront() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    fillEntry(form2, "07", "1", "16", "45", "Mercredi");
    // Leave the focus in the middle of a field, with the cursor after its first character.
    QLineEdit* minutes = timeField(form2, QStringLiteral("EmdebN"));
    // The click gives the field the focus at some cursor place, End moves the cursor behind the 1,
    // and the typed 0 makes the minutes 10 with the cursor at position 2. That position is checked
    // again after the window has come back.
    QTest::mouseClick(minutes, Qt::LeftButton);
    pressKey(form2, Qt::Key_End);
    typeText(form2, QStringLiteral("0"));
    const QStringList typed = entries(form2);
    QCOMPARE(typed, QStringList({"07", "10", "16", "45", "Mercredi"}));
    const QPoint place = form2->pos();

    // The main window is made active first, so that the input window coming to the front
    // afterwards is a real change and not the state it was already in.
    form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1));
    clickMenuBar(form1, QStringLiteral("MnuEntrer"));
    QTRY_COMPARE(QApplication::activeWindow(), form2);
    QCOMPARE(topLevelsNamed(QStringLiteral("Form2")).size(), 1);
    QCOMPARE(inputWindow(), form2);
    QCOMPARE(entries(form2), typed);
    QCOMPARE(form2->pos(), place);
    // A newly made window would have its focus on Command1, so finding it in EmdebN with the
    // cursor at 2 shows that the open window was raised and not rebuilt or reset.
    QCOMPARE(focusName(), QStringLiteral("EmdebN"));
    QCOMPARE(minutes->cursorPosition(), 2);
    QCOMPARE(shownCells(form1), emptyCells());
}

void InputWindowTest::focusOnCommand1AtOpening() {
    QWidget* form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    // focusWidget() asks the window itself for the child that holds its focus, a second view of
    // the same fact that does not depend on which window is active.
    QCOMPARE(form2->focusWidget()->objectName(), QStringLiteral("Command1"));
}

void InputWindowTest::tabOrder_data() {
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visited");
    // Six controls take part, and each row lists seven stops, so the last press shows the chain
    // closing: the seventh stop is the first one again. Tab runs against the reading order,
    // Shift+Tab along it.
    QTest::newRow("Tab: from the button up to the sunrise hour, and round")
        << false << QStringList{"jour", "EmfinN", "EhfinN", "EmdebN", "EhdebN", "Command1", "jour"};
    QTest::newRow("Shift+Tab: from the button down the reading order, and round")
        << true
        << QStringList{"EhdebN", "EmdebN", "EhfinN", "EmfinN", "jour", "Command1", "EhdebN"};
}

void InputWindowTest::tabOrder() {
    QFETCH(bool, backwards);
    QFETCH(QStringList, visited);
    QWidget* form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    QStringList seen;
    for (qsizetype i = 0; i < visited.size(); ++i) {
        // Qt treats Tab with the Shift modifier as a step backwards, so the same key serves both
        // directions.
        pressKey(form2, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        seen.append(focusName());
    }
    QCOMPARE(seen, visited);
}

void InputWindowTest::enterDoesNotPressTheButton_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    // Both Enter keys are tried in each field, since Qt gives them different key codes. The code
    // is stored as an int, matching the column type, and turned back into a Qt::Key when pressed.
    for (const char* field : {"EhdebN", "EmdebN", "EhfinN", "EmfinN", "jour"}) {
        QTest::addRow("Return in %s", field) << field << int(Qt::Key_Return);
        QTest::addRow("keypad Enter in %s", field) << field << int(Qt::Key_Enter);
    }
}

void InputWindowTest::enterDoesNotPressTheButton() {
    QFETCH(QString, field);
    QFETCH(int, key);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    // Empty time fields: a press would show "Remplissez toutes les informations".
    QWidget* target = form2->findChild<QWidget*>(field);
    QVERIFY(target);
    // The text cursor of an editable combo box sits in its inner line edit, so that part is
    // clicked. The line edit hands its focus on to the combo box, which is why focusName() still
    // gives jour below.
    if (auto* box = qobject_cast<QComboBox*>(target)) {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    } else {
        QTest::mouseClick(target, Qt::LeftButton);
    }
    QCOMPARE(focusName(), field);
    const QStringList before = entries(form2);
    // With empty time fields an unwanted press would show a dialog, so an empty list proves that
    // the button was not triggered. The second half needs another sign, because a valid entry
    // computes without any dialog.
    const QList<DialogRecord> dialogs = session_.modals().expectDialogs([&] {
        // A real keypad Enter arrives with the keypad modifier set, so it is sent that way here.
        pressKey(form2, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    QCOMPARE(dialogProblem(dialogs, QString()), QString());
    QCOMPARE(entries(form2), before);
    QVERIFY(form2->isVisible());

    // With a complete entry, Enter still computes nothing.
    fillEntry(form2, "06", "30", "19", "00", "Lundi");
    // Filling the entry has moved the focus through the fields, so the target is clicked again
    // before the key is pressed.
    if (auto* box = qobject_cast<QComboBox*>(target)) {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    } else {
        QTest::mouseClick(target, Qt::LeftButton);
    }
    const QList<DialogRecord> more = session_.modals().expectDialogs([&] {
        pressKey(form2, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    QCOMPARE(dialogProblem(more, QString()), QString());
    // Here an unwanted press would have filled the table with worked example 1, so the empty cells
    // are the proof.
    QCOMPARE(shownCells(form1), emptyCells());
    QVERIFY(form2->isVisible());
    QCOMPARE(entries(form2), QStringList({"06", "30", "19", "00", "Lundi"}));
    QCOMPARE(weekdayBox(form2)->count(), 7);
}

void InputWindowTest::escapeDoesNotCloseTheWindow_data() {
    QTest::addColumn<QString>("focus");
    for (const char* name : {"Command1", "jour", "EmfinN", "EhfinN", "EmdebN", "EhdebN"}) {
        QTest::addRow("Escape with the focus on %s", name) << name;
    }
}

void InputWindowTest::escapeDoesNotCloseTheWindow() {
    QFETCH(QString, focus);
    // Escape closes a QDialog by default. Holding the window in a QPointer lets the test notice a
    // deletion as well as a hiding.
    QPointer<QWidget> form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    fillEntry(form2, "06", "30", "19", "00", "Mardi");
    // Tab from the button to the wanted control, as a keyboard user would.
    pressKey(form2, Qt::Key_Tab, Qt::ShiftModifier);
    // Five steps are enough to reach any of the six controls from any other, so the limit of 7
    // just keeps a broken tab chain from looping for ever. The comparison after the loop then
    // reports where the focus ended.
    for (int i = 0; i < 7 && focusName() != focus; ++i) {
        pressKey(form2, Qt::Key_Tab);
    }
    QCOMPARE(focusName(), focus);
    pressKey(form2, Qt::Key_Escape);
    // Pending deletions are carried out before the checks, so a window that Escape had marked for
    // deletion could not still look alive.
    processDeferredDeletes();
    QVERIFY(form2);
    QVERIFY(form2->isVisible());
    QCOMPARE(entries(form2), QStringList({"06", "30", "19", "00", "Mardi"}));
    QCOMPARE(shownCells(session_.form1()), emptyCells());
}

void InputWindowTest::spaceOnTheFocusedButtonAtOpening() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    const QStringList before = snapshot(form1);
    const QList<DialogRecord> dialogs =
        session_.modals().expectDialogs([form2] { pressKey(form2, Qt::Key_Space); });
    QCOMPARE(dialogProblem(dialogs, incompleteMessage), QString());
    QCOMPARE(snapshot(form1), before);
    QVERIFY(form2->isVisible());
}

void InputWindowTest::windowProperties() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    QCOMPARE(form2->windowTitle(), QStringLiteral("Entrez les informations"));
    // A window manager may cut the title to the narrow title bar; a screen reader names the
    // window with the whole of it.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form2);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Entrez les informations"));
    QVERIFY(form2->isWindow());
    QCOMPARE(form2->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = form2->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // 3135 x 3000 twips of client area, and a sizable border.
    QCOMPARE(form2->size(), QSize(209, 200));
    // Equal minimum and maximum sizes would fix the window's size; resizingMovesNoControl relies
    // on its being free.
    QVERIFY(form2->minimumSize() != form2->maximumSize());
    auto* button = form2->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Calculer les heures plan\u00e9taires"));
    // A default or auto-default button can be pressed by Enter from elsewhere in a dialog. Both
    // properties must be off for the behaviour that enterDoesNotPressTheButton checks.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
    // The fields take any text of any length.
    for (const char* name : {"EhdebN", "EmdebN", "EhfinN", "EmfinN"}) {
        QLineEdit* field = timeField(form2, QString::fromLatin1(name));
        QVERIFY(field);
        QVERIFY(field->text().isEmpty());
        QVERIFY(!field->isReadOnly());
        QVERIFY(!field->validator());
        QVERIFY(field->inputMask().isEmpty());
        // QLineEdit stops at 32767 characters unless told otherwise, so the limit must have been
        // raised on purpose. Together with no validator and no input mask, this leaves the judging
        // of a text to the calculation.
        QVERIFY2(field->maxLength() >= 1000000, name);
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    QVERIFY(weekdayBox(form2)->lineEdit()->maxLength() >= 1000000);
    QVERIFY(!weekdayBox(form2)->validator());
    // Labels and frames take no focus, and no caption has an access key.
    for (QWidget* child : form2->findChildren<QWidget*>()) {
        // The search is recursive, so the labels inside the two frames are covered too.
        if (qobject_cast<QLabel*>(child) || qobject_cast<QGroupBox*>(child)) {
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        }
        if (auto* label = qobject_cast<QLabel*>(child)) {
            QVERIFY2(!label->text().contains(QLatin1Char('&')), qPrintable(label->text()));
            QVERIFY(!label->buddy());
        }
    }
    // In a button text an ampersand would define an access key, so there must be none in the
    // caption.
    QVERIFY(!button->text().contains(QLatin1Char('&')));
}

void InputWindowTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    // Positions are relative to the container named in the row, and sizes are in pixels after
    // conversion at 15 twips each, the ratio that makes the 3135 x 3000 client area 209 x 200.
    // Command1 at twips(0, 2520, 3135, 375) is thus 209 x 25 at y 168, ending 7 pixels above the
    // lower edge.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exactSize"); // labels may be widened so that a stand-in font fits
    QTest::newRow("Frame2, upper group") << "Frame2"
                                         << "Form2" << twips(0, 0, 3135, 1815) << "" << true;
    QTest::newRow("Label1, sunrise question") << "Label1"
                                              << "Frame2" << twips(120, 240, 2655, 255)
                                              << "Quelle est l'heure du lever du soleil ?" << false;
    QTest::newRow("EhdebN") << "EhdebN"
                            << "Frame2" << twips(120, 600, 375, 285) << "" << true;
    QTest::newRow("Label4, h") << "Label4"
                               << "Frame2" << twips(480, 600, 255, 255) << "h" << false;
    QTest::newRow("EmdebN") << "EmdebN"
                            << "Frame2" << twips(720, 600, 375, 285) << "" << true;
    QTest::newRow("Label2, sunset question")
        << "Label2"
        << "Frame2" << twips(120, 1080, 2895, 255) << "Quelle est l'heure du coucher du soleil ?"
        << false;
    QTest::newRow("EhfinN") << "EhfinN"
                            << "Frame2" << twips(120, 1440, 375, 285) << "" << true;
    QTest::newRow("Label5, h") << "Label5"
                               << "Frame2" << twips(480, 1440, 255, 255) << "h" << false;
    QTest::newRow("EmfinN") << "EmfinN"
                            << "Frame2" << twips(720, 1440, 375, 285) << "" << true;
    // This frame starts at 1800 twips while the upper one ends at 1815, so the two share one row
    // of pixels.
    QTest::newRow("Frame1, lower group") << "Frame1"
                                         << "Form2" << twips(0, 1800, 3135, 615) << "" << true;
    QTest::newRow("Label3, weekday question")
        << "Label3"
        << "Frame1" << twips(120, 240, 1095, 255) << "Quel jour ?" << false;
    QTest::newRow("jour") << "jour"
                          << "Frame1" << twips(1080, 240, 1695, 315) << "Lundi" << true;
    QTest::newRow("Command1") << "Command1"
                              << "Form2" << twips(0, 2520, 3135, 375)
                              << "Calculer les heures plan\u00e9taires" << true;
}

void InputWindowTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, exactSize);
    QWidget* form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    auto* control = form2->findChild<QWidget*>(name);
    QVERIFY(control);
    // The parent is checked before the geometry, because geometry() counts from the parent: the
    // same numbers under another container would be another place on the window.
    QCOMPARE(control->parentWidget()->objectName(), container);
    QVERIFY(control->isVisible());
    if (exactSize) {
        QCOMPARE(control->geometry(), geometry);
    } else {
        // For labels the place and the height are still exact; the width alone may be larger,
        // never smaller.
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->height(), geometry.height());
        QVERIFY(control->width() >= geometry.width());
    }
    // The classes in this chain do not derive from one another, so their order does not matter.
    // Each has its own accessor for the shown text, and the frames are expected to have an empty
    // title.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        // A question is never cut: its text fits its label.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        QCOMPARE(box->currentText(), text);
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(field->text(), text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        QCOMPARE(group->title(), text);
    }
}

void InputWindowTest::resizingMovesNoControl_data() {
    // The sizes cover growing, shrinking below the 209 x 200 of the opening, and both at once. At
    // 90 pixels of height the button at y 168 lies outside the window and must still keep its
    // place.
    QTest::addColumn<QSize>("size");
    QTest::newRow("enlarged to 420 x 400") << QSize(420, 400);
    QTest::newRow("shrunk to 120 x 90") << QSize(120, 90);
    QTest::newRow("made wide and flat, 600 x 60") << QSize(600, 60);
}

void InputWindowTest::resizingMovesNoControl() {
    QFETCH(QSize, size);
    QWidget* form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    auto layoutOf = [form2] {
        QStringList places;
        // The walk takes in nested children such as the combo box's inner line edit. Children that
        // are windows themselves, like a drop-down list, are left out, because their place does
        // not belong to this layout.
        for (QWidget* child : form2->findChildren<QWidget*>()) {
            if (!child->isWindow()) {
                const QRect g = child->geometry();
                places.append(QStringLiteral("%1 %2,%3 %4x%5")
                                  .arg(child->objectName())
                                  .arg(g.x())
                                  .arg(g.y())
                                  .arg(g.width())
                                  .arg(g.height()));
            }
        }
        return places;
    };
    const QStringList before = layoutOf();
    form2->resize(size);
    // The window system may apply a new size later, so the size is polled before the layout is
    // compared.
    QTRY_COMPARE(form2->size(), size);
    QCOMPARE(layoutOf(), before);
    // The way back is checked as well: a control that moved by relative amounts could end up
    // somewhere else after the round trip.
    form2->resize(209, 200);
    QTRY_COMPARE(form2->size(), QSize(209, 200));
    QCOMPARE(layoutOf(), before);
}

void InputWindowTest::mainWindowStaysUsable() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    fillEntry(form2, "06", "30", "19", "00", "Lundi");
    // The About window opens from the main window's menu while the input window is open.
    QWidget* form3 = openAboutWindow(form1);
    QVERIFY(form3);
    QVERIFY(form2->isVisible());
    QCOMPARE(entries(form2), QStringList({"06", "30", "19", "00", "Lundi"}));
    // And the calculation still works with both open.
    QVERIFY(pressCalculate(session_, form2).isEmpty());
    QCOMPARE(shownCells(form1), workedExample1Cells());
    QVERIFY(form3->isVisible());
}

void InputWindowTest::accessibleFieldNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    // The names tell hours from minutes and sunrise from sunset, which the visible labels do not
    // do for each field: one question stands above two fields with just an h between them.
    QTest::newRow("EhdebN") << "EhdebN"
                            << "Heure du lever du soleil";
    QTest::newRow("EmdebN") << "EmdebN"
                            << "Minutes du lever du soleil";
    QTest::newRow("EhfinN") << "EhfinN"
                            << "Heure du coucher du soleil";
    QTest::newRow("EmfinN") << "EmfinN"
                            << "Minutes du coucher du soleil";
    QTest::newRow("jour") << "jour"
                          << "Jour de la semaine";
}

void InputWindowTest::accessibleFieldNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QWidget* form2 = openInputWindow(session_.form1());
    QVERIFY(form2);
    auto* control = form2->findChild<QWidget*>(name);
    QVERIFY(control);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface);
    QVERIFY(iface->state().focusable);
    // The widget's own property is compared first; the checks below then show that the name also
    // arrives through the accessibility interface.
    QCOMPARE(control->accessibleName(), accessibleName);
    if (name == QLatin1String("jour")) {
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        // Qt on Linux names a combo box by its text (the label comes by other ways), so the
        // French name must be on the combo or on its editable part, which a reader enters.
        QAccessibleInterface* editable = nullptr;
        // The inner text field is found by its role and not by its index, so the test does not
        // depend on the order of the combo box's accessible children.
        for (int i = 0; i < iface->childCount(); ++i) {
            if (iface->child(i) && iface->child(i)->role() == QAccessible::EditableText) {
                editable = iface->child(i);
            }
        }
        QVERIFY2(editable, "the editable drop-down list has no editable part");
        QVERIFY2(iface->text(QAccessible::Name) == accessibleName ||
                     editable->text(QAccessible::Name) == accessibleName,
                 qPrintable(
                     QStringLiteral("named \"%1\", its editable part \"%2\"")
                         .arg(iface->text(QAccessible::Name), editable->text(QAccessible::Name))));
    } else {
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), accessibleName);
    }
    // A screen reader also reads what the field holds, and the name stays.
    fillField(control, QStringLiteral("Mardi"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Mardi"));
    // The weekday box is left out, since its name may follow its text on some platforms and could
    // now read Mardi.
    if (name != QLatin1String("jour")) {
        QCOMPARE(iface->text(QAccessible::Name), accessibleName);
    }
}

// QTEST_MAIN supplies main(), which creates the application object and runs the slots of the
// class. The .moc include must follow the class, because a Q_OBJECT class defined in a .cpp file
// gets its meta-object code from there.
QTEST_MAIN(InputWindowTest)
#include "tst_input_window.moc"
