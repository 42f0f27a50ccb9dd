// The city window "Ville et date", driven as a user drives it: "Choisir la ville et la date"
// from the menu bar, a place typed and picked from its list with the keys, a date typed, a
// press of "Calculer les heures planétaires", and then what the main window and the message
// boxes show.
#include "gui_test_support.h"
#include "hours/sky_hour_table.h"
#include "list/place_index.h"
#include "main/form1.h"
#include "verdict_names.h"
#include "widgets/window_placement.h"
#include "widgets/wrapped_text.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCompleter>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <set>

using namespace guitest;

namespace {

// The texts of the five fields: Ville, Date, Latitude, Longitude, Fuseau horaire.
QStringList cityFields(QWidget* form4) {
    // The four text fields are read first, and the date goes in second place afterwards, so the
    // list follows the order of the window. Tests count on those positions: at(0) is "Ville", and
    // mid(2) is latitude, longitude and time zone.
    QStringList texts;
    for (const char* name : {"ville", "latitude", "longitude", "fuseau"}) {
        QLineEdit* edit = cityField(form4, QString::fromLatin1(name));
        // A field that cannot be found leaves a marker in the list instead of ending the helper,
        // so a comparison of the whole list fails with the name of the missing field in its
        // output.
        texts.append(edit ? edit->text() : QStringLiteral("<no field %1>").arg(name));
    }
    QDateEdit* date = dateField(form4);
    texts.insert(1, date ? date->text() : QStringLiteral("<no date field>"));
    return texts;
}

// Fills the fields as a user would; an empty date leaves the date field as it is.
void fillCityFields(QWidget* form4, const QString& ville, const QString& date,
                    const QString& latitude, const QString& longitude, const QString& zone,
                    bool pasted = false) {
    // The completion list that typing opens is closed, as a user does before moving on.
    auto fill = [pasted, form4](QWidget* target, const QString& text) {
        // Pasting puts the text in at one go. The rows with a million characters or a line break
        // ask for it; the others go through fillField().
        if (pasted) {
            pasteIntoField(target, text);
        } else {
            fillField(target, text);
        }
        // A completion list is a popup and takes the keys and clicks that follow, so one left open
        // would receive the input meant for the next field.
        closeOpenList(form4);
    };
    fill(cityField(form4, QStringLiteral("latitude")), latitude);
    fill(cityField(form4, QStringLiteral("longitude")), longitude);
    fill(cityField(form4, QStringLiteral("fuseau")), zone);
    // The date field is never blank: it opens on today's date. Rows with an empty date therefore
    // run on whatever the field holds, such as the 21/06/2027 that openWithAnAcceptedTable() typed
    // before them.
    if (!date.isEmpty()) {
        typeDate(form4, date);
    }
    // "Ville" is filled even when the text is empty, which clears a name left by an earlier fill.
    // refusedPlaceList() depends on this: it goes from "Lyon" to a bare point in the same window,
    // and a name left there would be looked up again.
    fill(cityField(form4, QStringLiteral("ville")), ville);
}

// The place index as the window has it, loaded once for the expectations of every test.
const orvaline::PlaceIndex& placeIndex() {
    // A function-local static is built at the first call and lives until the program ends, so the
    // Place pointers that the tests keep from search() are not left behind by an index that has
    // gone.
    static const orvaline::PlaceIndex index = orvaline::PlaceIndex::loadBuiltIn();
    return index;
}

// The place that the window should take for a text typed and not picked: the first that the search
// gives. A text with no match gives nullptr, so callers check the result before they read it.
const orvaline::Place* firstPlace(const QString& text) {
    const QList<const orvaline::Place*> found = placeIndex().search(text, 1);
    return found.isEmpty() ? nullptr : found.first();
}

// Reads a coordinate as the window writes it, with a decimal comma: "48,85" becomes 48.85. The
// text is copied first because replace() changes the string it is called on. A text that is no
// number, an empty one included, gives NaN, which cannot pass for the finite latitude or longitude
// of a place.
double readDegrees(const QString& text) {
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? value : std::nan("");
}

// The list that opens under "Ville", and its entries as shown.
QAbstractItemView* placeList(QWidget* form4) {
    // The popup exists while it is hidden too, so a pointer that is not null does not mean that a
    // list is open: callers also ask isVisible(). The result is nullptr when the field is missing
    // or has no completer.
    QLineEdit* ville = cityField(form4, QStringLiteral("ville"));
    return ville && ville->completer() ? ville->completer()->popup() : nullptr;
}

// Only an open list counts. The model may still hold rows when the popup is hidden, and these
// would otherwise be reported as entries that the user sees.
QStringList listEntries(QWidget* form4) {
    QStringList entries;
    QAbstractItemView* list = placeList(form4);
    if (list && list->isVisible() && list->model()) {
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            entries.append(list->model()->index(row, 0).data().toString());
        }
    }
    return entries;
}

// The boundaries of a day, from sunrise, sunset and next sunrise given as POSIX seconds: twelve
// equal parts of each span, each shown as the local clock shows it then, to the nearest minute.
// Every boundary may read as either of the minutes that `tolerance` seconds on either side of it
// round to, so that a reference a few seconds from the engine still checks every cell.
QList<std::set<QString>> boundaryReadings(const QTimeZone& zone, double sunrise, double sunset,
                                          double nextSunrise, double tolerance) {
    // The result has 26 readings, 13 for the day and then 13 for the night, in the order of the
    // cell pairs, so that readingProblems() can match them by position alone.
    QList<std::set<QString>> readings;
    auto addSpan = [&](double from, double to) {
        // Twelve hours have thirteen boundaries, hence "<=". Sunset is therefore there twice, as
        // the last reading of the day and the first of the night, just as both panels show it.
        for (int k = 0; k <= 12; ++k) {
            // For Paris on 21/06/2027 the day lasts 58252.768 s, so an hour is 4854.397 s. Sunrise
            // at 5:46:56 reads "5 47", and the next boundary, at 7:07:50, reads "7 8".
            const double instant = from + (to - from) * k / 12;
            std::set<QString> shown;
            // The set merges equal minutes: ten seconds either way mostly leave one reading,
            // sometimes two, while 60 seconds give three minutes in a row. The tolerance must not
            // exceed 60, or a minute between two of the three shifts could be left out.
            for (double shift : {-tolerance, 0.0, tolerance}) {
                // Half a minute is added to the instant and the seconds are then dropped, which
                // rounds to the nearest minute and carries into the hour: 23:59:40 reads "0 0".
                // floor() matters for the row of 1900, whose seconds are negative: a plain cast
                // would round those towards zero, so to a later instant.
                const QDateTime local = QDateTime::fromMSecsSinceEpoch(
                                            qint64(std::floor((instant + shift) * 1000)), zone)
                                            .addSecs(30);
                // Hour and minute are written without leading zeros, as "7 8", and joined with a
                // space. readingProblems() builds its text from the cells in the same form, and
                // the two must stay alike.
                shown.insert(QString::number(local.time().hour()) + QLatin1Char(' ') +
                             QString::number(local.time().minute()));
            }
            readings.append(shown);
        }
    };
    addSpan(sunrise, sunset);
    addSpan(sunset, nextSunrise);
    return readings;
}

// What is wrong with the 52 cells against readings of boundaryReadings(); empty when each cell
// pair reads as one of its boundary's readings.
QString readingProblems(const QStringList& shown, const QList<std::set<QString>>& readings) {
    // Each entry of `shown` has the form "name=text", with the hour of a slot at 2 * slot and its
    // minute just after. For slot 13, the first of the night, these are entries 26 and 27.
    QStringList problems;
    for (qsizetype slot = 0; slot < readings.size(); ++slot) {
        // value() gives an empty text past the end of the list, so cells that are missing are
        // reported as a wrong reading and do not stop the program.
        const QString hour = shown.value(2 * slot).section(QLatin1Char('='), 1);
        const QString minute = shown.value(2 * slot + 1).section(QLatin1Char('='), 1);
        const QString reading = hour + QLatin1Char(' ') + minute;
        if (!readings[slot].count(reading)) {
            QStringList allowed(readings[slot].begin(), readings[slot].end());
            problems << QStringLiteral("%1 shows %2, expected %3")
                            .arg(shown.value(2 * slot).section(QLatin1Char('='), 0, 0), reading,
                                 allowed.join(QStringLiteral(" or ")));
        }
    }
    // All the mismatches are joined into one text, so a single failure shows whether one cell is
    // wrong or a whole panel is shifted.
    return problems.join(QStringLiteral("; "));
}

// dayOfWeek() counts from 1 for Monday, the list from 0: 21/06/2027 gives 1, hence entry 0,
// "Lundi". An invalid date gives 0, hence entry -1, for which value() returns an empty text.
QString frenchWeekday(QDate date) {
    return weekdays().value(date.dayOfWeek() - 1);
}

// The close goes through the native window, as one from the window's frame does, and not through
// QWidget::close(). A window that has not been created natively has no handle; QTEST_ASSERT then
// stops the run, since a QVERIFY in a helper would only return to a test that goes on.
void closeWithTitleBarButton(QWidget* window) {
    QWindow* handle = window->windowHandle();
    QTEST_ASSERT(handle);
    handle->close();
}

const QString missingPlace = QStringLiteral(
    "Choisissez une ville, ou indiquez la latitude, la longitude et le fuseau horaire.");
// What follows a place that matches nothing: the other way to give a place.
const QString emptyVilleHint = QStringLiteral(
    " Laissez \u00ab\u00a0Ville\u00a0\u00bb vide pour calculer avec la latitude, la longitude "
    "et le fuseau horaire.");
// One message serves for each way a latitude can be wrong: out of range, not a number, or written
// in a form that is not taken.
const QString badLatitude = QStringLiteral(
    "La latitude doit \u00eatre un nombre de degr\u00e9s entre -90 et 90, par exemple 48,85.");
const QString badLongitude = QStringLiteral(
    "La longitude doit \u00eatre un nombre de degr\u00e9s entre -180 et 180, par exemple 2,35.");
// Both ends belong to the range. The rows try the days just outside it, 31/12/1899 and 01/01/2101,
// and calculation_data() computes on the two ends themselves.
const QString badDate =
    QStringLiteral("La date doit \u00eatre comprise entre le 01/01/1900 et le 31/12/2100.");

// Takes the zone as the message quotes it, which is not always as typed: a long text is cut to 40
// characters and an ellipsis, and a line break becomes a space. The caller passes the text already
// in that form.
QString unknownZone(const QString& shown) {
    return QStringLiteral("Le fuseau horaire \u00ab\u00a0%1\u00a0\u00bb est inconnu.").arg(shown);
}

} // namespace

// Drives the city window from outside, through keys, clicks, the menu bar and accessible
// interfaces, and judges it by its fields, its summary line, the message boxes and the main
// window's cells. Qt Test runs the private slots in the order declared; a slot that has a twin
// ending in _data is run once for each row that the twin adds.
class CityWindowTest : public GuiTestCase {
    Q_OBJECT

private slots:

    void windowAndControls();
    void accessibleNames_data();
    void accessibleNames();
    void openWhileOpenKeepsEntriesAndBringsItToFront();
    void closeAndReopen_data();
    void closeAndReopen();
    void refusals_data();
    void refusals();
    void refusedPlaceList();
    void placeListFollowsTyping_data();
    void placeListFollowsTyping();
    void closestNamesWhileTyping_data();
    void closestNamesWhileTyping();
    void enterTakesWhatTheButtonTakes_data();
    void enterTakesWhatTheButtonTakes();
    void pickWithTheKeys_data();
    void pickWithTheKeys();
    void escapeClosesTheListWithoutAPick();
    void timeZoneCompletion_data();
    void timeZoneCompletion();
    void pressTakesThePlaceAsItStands();
    void zoneTypedOverAPick_data();
    void zoneTypedOverAPick();
    void screenReaderFillsAndPresses();
    void calculation_data();
    void calculation();
    void skyRefusals_data();
    void skyRefusals();
    void typedDateIsTheDateUsed_data();
    void typedDateIsTheDateUsed();
    void typedZoneIdShownAsToday_data();
    void typedZoneIdShownAsToday();
    void longPastesNeverReachACompleter_data();
    void longPastesNeverReachACompleter();
    void calendarDayReplacesTheTypedText_data();
    void calendarDayReplacesTheTypedText();
    void enterComputes_data();
    void enterComputes();
    void escapeCloses_data();
    void escapeCloses();
    void calendarInFrenchFromKeysAndArrow_data();
    void calendarInFrenchFromKeysAndArrow();
    void mainWindowTitleNamesTheTable_data();
    void mainWindowTitleNamesTheTable();
    void besideFrame_data();
    void besideFrame();
    void besideRectByScreen_data();
    void besideRectByScreen();
    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();

private:
    // Gives nullptr when any step fails. It returns a value, so it cannot use QVERIFY, whose
    // failure is a plain return; each caller verifies the pointer instead.
    QWidget* openWithAnAcceptedTable();
};

// Checks the window as first opened, before anything is typed: its relation to the main window,
// the state each control starts in, and the layout. The snapshot of the main window is taken
// before opening, as it is the only way to see that opening changed nothing there.
void CityWindowTest::windowAndControls() {
    orvaline::Form1* form1 = session_.form1();
    const QStringList mainWindowBefore = snapshot(form1);
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    QCOMPARE(form4->windowTitle(), QStringLiteral("Ville et date"));
    QCOMPARE(form4->parentWidget(), form1);
    QVERIFY(form4->isWindow());
    // The window must not be modal: the user goes back and forth between it and the main window,
    // as openWhileOpenKeepsEntriesAndBringsItToFront() does.
    QCOMPARE(form4->windowModality(), Qt::NonModal);
    QVERIFY(form4->layout());
    QCOMPARE(form4->font(), form1->centralWidget()->font());
    QCOMPARE(QApplication::activeWindow(), form4);
    QCOMPARE(focusName(), QStringLiteral("ville"));
    // Opening it changes nothing in the main window.
    QCOMPARE(snapshot(form1), mainWindowBefore);

    QDateEdit* date = dateField(form4);
    QVERIFY(date);
    QCOMPARE(date->date(), QDate::currentDate());
    QCOMPARE(date->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    QVERIFY(date->calendarPopup());
    // The widget's own range: a date outside 1900 to 2100 is refused at the press, with a reason.
    QVERIFY(date->minimumDate() < QDate(1900, 1, 1));
    // If the widget itself stopped at 1900 and 2100, a date outside could not be typed, and the
    // message about the range, which refusals() expects, could never appear.
    QVERIFY(date->maximumDate() > QDate(2100, 12, 31));

    auto* button = form4->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Calculer les heures plan\u00e9taires"));
    orvaline::WrappedText* summary = summaryField(form4);
    QVERIFY(summary);
    QVERIFY(summary->isReadOnly());
    QVERIFY(summary->text().isEmpty());
    for (const char* name : {"ville", "latitude", "longitude", "fuseau"}) {
        QLineEdit* edit = cityField(form4, QString::fromLatin1(name));
        QVERIFY2(edit && edit->text().isEmpty() && !edit->isReadOnly(), name);
        // QLineEdit cuts texts at 32767 characters by default. The refusal rows paste a million,
        // and longPastesNeverReachACompleter() pastes ten million and expects to find them all, so
        // the limit has to be raised for every one of these fields.
        QVERIFY2(edit->maxLength() >= 1000000, name);
        QVERIFY2(edit->isVisible(), name);
    }
    auto* credit = form4->findChild<QLabel*>(QStringLiteral("credit"));
    QVERIFY(credit);
    QCOMPARE(credit->text(), orvaline::placeDataCredit());
    // The program's own list is read: no line says otherwise.
    QVERIFY(!form4->findChild<QLabel*>(QStringLiteral("placesRefused")));
    // Plain text is asked for explicitly because a QLabel by default guesses, and could take a
    // credit with markup-like characters for rich text.
    QCOMPARE(credit->textFormat(), Qt::PlainText);
    // Each field has its caption beside it, with no access key.
    const QStringList captions{"Ville", "Date", "Latitude", "Longitude", "Fuseau horaire"};
    const QStringList fieldNames{"ville", "dateJour", "latitude", "longitude", "fuseau"};
    // The labels are numbered from 1 in the order of the two lists above, so caption and field at
    // the same index belong together: Label2 is "Date", beside dateJour.
    for (qsizetype row = 0; row < captions.size(); ++row) {
        auto* label = form4->findChild<QLabel*>(QStringLiteral("Label%1").arg(row + 1));
        QVERIFY(label);
        QCOMPARE(label->text(), captions[row]);
        // The buddy ties the caption to its field for assistive tools too: Qt names a field after
        // the label whose buddy it is, unless the field has a name of its own. accessibleNames()
        // checks the names that come out.
        QCOMPARE(label->buddy(), form4->findChild<QWidget*>(fieldNames[row]));
        QVERIFY(label->geometry().right() < label->buddy()->geometry().left());
    }
    // Every control lies inside the window, none over another.
    const QList<QWidget*> controls{cityField(form4, QStringLiteral("ville")),
                                   date,
                                   cityField(form4, QStringLiteral("latitude")),
                                   cityField(form4, QStringLiteral("longitude")),
                                   cityField(form4, QStringLiteral("fuseau")),
                                   button,
                                   summary,
                                   form4->findChild<QLabel*>(QStringLiteral("credit"))};
    // Each pair is compared once, since j starts after i: 28 pairs for the 8 controls. geometry()
    // is relative to a widget's parent, so the test holds for controls placed directly in the
    // window; one moved into a container would need its rectangle mapped first.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QVERIFY(controls[i]);
        QVERIFY2(form4->rect().contains(controls[i]->geometry()),
                 qPrintable(controls[i]->objectName()));
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + QLatin1Char(' ') +
                                controls[j]->objectName()));
        }
    }
}

// The first column is the object name used to find the control, the second what a screen reader
// says. The date field has the role of a spin box because QDateEdit is one.
void CityWindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<int>("role");
    QTest::newRow("ville") << "ville"
                           << "Ville" << int(QAccessible::EditableText);
    QTest::newRow("dateJour") << "dateJour"
                              << "Date" << int(QAccessible::SpinBox);
    QTest::newRow("latitude") << "latitude"
                              << "Latitude" << int(QAccessible::EditableText);
    QTest::newRow("longitude") << "longitude"
                               << "Longitude" << int(QAccessible::EditableText);
    QTest::newRow("fuseau") << "fuseau"
                            << "Fuseau horaire" << int(QAccessible::EditableText);
    QTest::newRow("Command1") << "Command1"
                              << "Calculer les heures plan\u00e9taires" << int(QAccessible::Button);
}

// Reads name and role through the accessibility interface, not from the widgets' properties, so it
// sees the result of Qt's own rules, whether a name comes from a caption, a button's text or the
// widget itself.
void CityWindowTest::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(int, role);
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    auto* control = form4->findChild<QWidget*>(name);
    QVERIFY(control);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), accessibleName);
    QVERIFY(iface->state().focusable);
}

// Choosing the menu entry while the window is open must bring back that same window. Pointer,
// position, texts, focus and cursor are compared one by one, because a window built anew could
// match some of them by chance.
void CityWindowTest::openWhileOpenKeepsEntriesAndBringsItToFront() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    fillCityFields(form4, QString(), QStringLiteral("14/07/2027"), QStringLiteral("45,76"),
                   QStringLiteral("4,84"), QStringLiteral("Europe/Paris"));
    // A character typed by hand at the end leaves the field in a state worth keeping: "45,76"
    // becomes "45,765", with the focus in it and the cursor after the sixth character. The end of
    // the test looks for exactly that.
    QLineEdit* latitude = cityField(form4, QStringLiteral("latitude"));
    QTest::mouseClick(latitude, Qt::LeftButton);
    pressKey(form4, Qt::Key_End);
    typeText(form4, QStringLiteral("5"));
    const QStringList typed = cityFields(form4);
    QCOMPARE(typed, QStringList({"", "14/07/2027", "45,765", "4,84", "Europe/Paris"}));
    const QPoint place = form4->pos();

    // The main window is made active first. Otherwise the city window would already be in front,
    // and the check that the menu brings it there would prove nothing.
    form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1));
    clickMenuBar(form1, QStringLiteral("MnuVille"));
    QTRY_COMPARE(QApplication::activeWindow(), form4);
    QCOMPARE(topLevelsNamed(QStringLiteral("Form4")).size(), 1);
    QCOMPARE(cityWindow(), form4);
    QCOMPARE(cityFields(form4), typed);
    QCOMPARE(form4->pos(), place);
    QCOMPARE(focusName(), QStringLiteral("latitude"));
    QCOMPARE(latitude->cursorPosition(), 6);
    QCOMPARE(shownCells(form1), emptyCells());
}

// The first column names how far the user went before closing; closeAndReopen() carries out the
// steps for it. "refused" does what "typed" does and then presses, and "picked" goes through the
// list and a calculation.
void CityWindowTest::closeAndReopen_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("withEscape"); // closed with Escape, else with the title bar's button
    QTest::newRow("right after opening") << "opened" << false;
    QTest::newRow("with fields filled and never pressed") << "typed" << false;
    QTest::newRow("after a refused press") << "refused" << false;
    QTest::newRow("after a homonym picked and computed") << "picked" << false;
    QTest::newRow("after a homonym picked and computed, closed with Escape") << "picked" << true;
}

// A list of places that its check refused, as a broken build would give the window: the window
// says so above "Ville", a town typed is refused for that reason and not as a town the list
// lacks, and a point with its zone is still computed.
void CityWindowTest::refusedPlaceList() {
    // The bytes are static so that they outlast the index made from them, which the main window
    // goes on sharing after this line. alignas(8) gives the array an alignment that a plain char
    // array does not promise. Its size is the 20 in the message expected below.
    alignas(8) static const char cut[20] = {};
    const QString listRefusal = QStringLiteral(
        "La liste des lieux int\u00e9gr\u00e9e au programme est refus\u00e9e : elle est "
        "tronqu\u00e9e (20 octets). Le programme a \u00e9t\u00e9 mal construit.");
    orvaline::Form1* form1 = session_.form1();
    // The list is handed over before the city window is opened, so that the window opens with the
    // refusal already known and can say so from the start.
    form1->usePlaces(std::make_shared<const orvaline::PlaceIndex>(
        orvaline::PlaceIndex::fromBlob(cut, sizeof cut)));
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);

    // Every label is searched, not one known by name, so the count of one also rules out the same
    // refusal being told twice in the window.
    QList<QLabel*> saying;
    for (QLabel* label : form4->findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("refus\u00e9e"))) {
            saying.append(label);
        }
    }
    QCOMPARE(saying.size(), 1);
    QLabel* notice = saying.first();
    QCOMPARE(notice->text(),
             listRefusal + QStringLiteral(" Aucune ville ne peut \u00eatre cherch\u00e9e : "
                                          "indiquez la latitude, la longitude et le fuseau "
                                          "horaire."));
    QCOMPARE(notice->textFormat(), Qt::PlainText);
    QVERIFY(notice->isVisible());
    QLineEdit* ville = cityField(form4, QStringLiteral("ville"));
    // mapTo() brings both positions into the window's coordinates, whatever widget each control
    // sits in. The lower edge of the notice must be no lower than the upper edge of "Ville".
    QVERIFY(notice->mapTo(form4, QPoint(0, notice->height())).y() <=
            ville->mapTo(form4, QPoint(0, 0)).y());

    fillCityFields(form4, QStringLiteral("Lyon"), QStringLiteral("21/06/2027"), QString(),
                   QString(), QString());
    QVERIFY(listEntries(form4).isEmpty());
    // The message is made of three parts: what could not be searched, the same reason as in the
    // notice, and the other way to give a place. Sharing listRefusal makes sure that the box and
    // the window tell the same cause.
    const QString lyonRefused =
        QStringLiteral("Impossible de chercher \u00ab\u00a0Lyon\u00a0\u00bb dans la liste des "
                       "lieux. ") +
        listRefusal +
        QStringLiteral(" Laissez \u00ab\u00a0Ville\u00a0\u00bb vide pour calculer avec la "
                       "latitude, la longitude et le fuseau horaire.");
    // An empty text from dialogProblem() means that the boxes were as expected. This test passes
    // the message that must be shown, or an empty text when the press must open no box; the other
    // tests follow the same pattern.
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), lyonRefused), QString());
    QVERIFY(summaryText(form4).isEmpty());

    // The empty date keeps the 21/06/2027 typed with "Lyon", and the summary is checked for it
    // below. The refused press must not have disturbed the date field.
    fillCityFields(form4, QString(), QString(), QStringLiteral("45,75"), QStringLiteral("4,85"),
                   QStringLiteral("Europe/Paris"));
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    QVERIFY2(summaryText(form4).endsWith(QStringLiteral("(Europe/Paris)")),
             qPrintable(summaryText(form4)));
    QVERIFY2(summaryText(form4).contains(QStringLiteral("21/06/2027")),
             qPrintable(summaryText(form4)));
}

// Closing must hide the window with all it holds. State is recorded just before the close and
// compared after reopening; for a picked homonym a further press shows that the pick itself
// survived, which the texts alone cannot tell.
void CityWindowTest::closeAndReopen() {
    QFETCH(QString, before);
    QFETCH(bool, withEscape);
    orvaline::Form1* form1 = session_.form1();
    // A QPointer turns null when its widget is deleted, so the test can tell a hidden window from
    // a deleted one without touching freed memory.
    QPointer<QWidget> form4 = openCityWindow(form1);
    QVERIFY(form4);
    // The list under "Ville" shows places in the order of this search, so homonyms.at(1) is the
    // entry one Down below the first. The test needs two of them, which the next line makes sure
    // of.
    const QList<const orvaline::Place*> homonyms = placeIndex().search(u"saint denis", 10);
    QVERIFY(homonyms.size() >= 2);
    // A latitude of 95 can be typed but not accepted. It serves both states: left alone for
    // "typed", and pressed for "refused" a few lines on.
    if (before == QLatin1String("typed") || before == QLatin1String("refused")) {
        fillCityFields(form4, QString(), QStringLiteral("01/01/2030"), QStringLiteral("95"),
                       QStringLiteral("2"), QStringLiteral("Europe/Paris"));
    }
    if (before == QLatin1String("refused")) {
        QCOMPARE(dialogProblem(pressCalculate(session_, form4), badLatitude), QString());
    }
    if (before == QLatin1String("picked")) {
        // The second of the homonyms, which the text alone would not name: one below the first.
        typeDate(form4, QStringLiteral("21/06/2027"));
        QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
        typeText(form4, QStringLiteral("saint denis"));
        QTRY_VERIFY(placeList(form4)->isVisible());
        // The first entry is already marked when the list opens, so a single Down marks the
        // second.
        pressKey(form4, Qt::Key_Down);
        pressKey(form4, Qt::Key_Return);
        QTRY_VERIFY(!placeList(form4)->isVisible());
        QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
        QCOMPARE(readDegrees(cityField(form4, QStringLiteral("latitude"))->text()),
                 homonyms.at(1)->latitude);
    }
    // What must survive the closing is read after the typing and pressing above, so it includes
    // the message line and the main window's table when there was a calculation.
    const QStringList fieldsBefore = cityFields(form4);
    const QString summaryBefore = summaryText(form4);
    const QPoint placeBefore = form4->pos();
    const QStringList mainWindowBefore = snapshot(form1);

    if (withEscape) {
        // Escape closes an open list before it closes the window. The focus goes to "Latitude",
        // which opens no list, so that the one key press reaches the window.
        QTest::mouseClick(cityField(form4, QStringLiteral("latitude")), Qt::LeftButton);
        pressKey(form4, Qt::Key_Escape);
    } else {
        closeWithTitleBarButton(form4);
    }
    // The wait accepts a deleted window as well as a hidden one, so that it ends in either case.
    // Pending deletions are then carried out, and only after that does the check on the pointer
    // mean anything: a window closed with deleteLater() would still exist until then.
    QTRY_VERIFY(!form4 || !form4->isVisible());
    processDeferredDeletes();
    QVERIFY2(form4, "the closed city window was discarded, not kept");
    QCOMPARE(topLevelsNamed(QStringLiteral("Form4")).size(), 1);
    QCOMPARE(snapshot(form1), mainWindowBefore);

    // The same object must come back, not a new window filled with the old texts.
    QCOMPARE(openCityWindow(form1), form4.data());
    QCOMPARE(topLevelsNamed(QStringLiteral("Form4")).size(), 1);
    QCOMPARE(cityFields(form4), fieldsBefore);
    QCOMPARE(summaryText(form4), summaryBefore);
    QCOMPARE(form4->pos(), placeBefore);
    QCOMPARE(snapshot(form1), mainWindowBefore);
    if (before == QLatin1String("picked")) {
        // The pick outlived the closing: a press takes the homonym picked, not the first one.
        QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
        QCOMPARE(readDegrees(cityField(form4, QStringLiteral("latitude"))->text()),
                 homonyms.at(1)->latitude);
        QCOMPARE(summaryText(form4), summaryBefore);
    }
}

// Each row gives the five fields, the way they are filled, and the whole message. Rows without a
// "Ville" rely on the point being checked in their place: something missing first, then latitude,
// longitude and zone, each with one wrong value among good ones so that only one message is right.
void CityWindowTest::refusals_data() {
    QTest::addColumn<QStringList>("fields"); // Ville, Date, Latitude, Longitude, Fuseau horaire
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("expectedMessage");

    const QString paris = QStringLiteral("Europe/Paris");
    // Long enough to pass any field limit of ordinary size; the same length is used for the zone
    // and for "Ville". Such rows are pasted.
    const QString million(1000000, QLatin1Char('9'));
    QTest::newRow("nothing filled") << QStringList{"", "", "", "", ""} << false << missingPlace;
    QTest::newRow("no Ville, no time zone")
        << QStringList{"", "", "48,85", "2,35", ""} << false << missingPlace;
    QTest::newRow("no Ville, no latitude")
        << QStringList{"", "", "", "2,35", paris} << false << missingPlace;
    // Blanks alone count as an empty "Ville": the message asks for a place and does not quote a
    // name that cannot be seen.
    QTest::newRow("Ville only blanks, no coordinates")
        << QStringList{"   ", "", "", "", ""} << false << missingPlace;
    QTest::newRow("latitude 90,5")
        << QStringList{"", "", "90,5", "2,35", paris} << false << badLatitude;
    QTest::newRow("latitude -91") << QStringList{"", "", "-91", "2,35", paris} << false
                                  << badLatitude;
    QTest::newRow("latitude in letters")
        << QStringList{"", "", "nord", "2,35", paris} << false << badLatitude;
    QTest::newRow("latitude with a degree sign")
        << QStringList{"", "", "48,85\u00b0", "2,35", paris} << false << badLatitude;
    // The text 4e1 is the number 40, well within the range, so a plain conversion to double would
    // take it. The row fixes that the way of writing is checked, not just the value.
    QTest::newRow("latitude with an exponent")
        << QStringList{"", "", "4e1", "2,35", paris} << false << badLatitude;
    QTest::newRow("latitude of a million digits, pasted")
        << QStringList{"", "", million, "2,35", paris} << true << badLatitude;
    // Just past the limit of 180, which is itself accepted: calculation_data() has a row with a
    // longitude of exactly 180.
    QTest::newRow("longitude 180,01")
        << QStringList{"", "", "48,85", "180,01", paris} << false << badLongitude;
    QTest::newRow("longitude -200")
        << QStringList{"", "", "48,85", "-200", paris} << false << badLongitude;
    QTest::newRow("longitude with two separators")
        << QStringList{"", "", "48,85", "2,3,5", paris} << false << badLongitude;
    QTest::newRow("time zone with a letter missing")
        << QStringList{"", "", "48,85", "2,35", "Europe/Pari"} << false
        << unknownZone(QStringLiteral("Europe/Pari")) +
               QStringLiteral(" Vouliez-vous dire Europe/Paris ?");
    // No zone is close to this text, so the message ends after the name, with no question added.
    QTest::newRow("time zone that Qt would read as a rule")
        << QStringList{"", "", "48,85", "2,35", "Foo"} << false
        << unknownZone(QStringLiteral("Foo"));
    QTest::newRow("time zone as a POSIX rule") << QStringList{"", "", "48,85", "2,35", "CET-1CEST"}
                                               << false << unknownZone(QStringLiteral("CET-1CEST"));
    // Only the first 40 characters are quoted, followed by the single character U+2026, so that a
    // huge text cannot make a huge message box.
    QTest::newRow("time zone of a million characters, pasted, quoted short")
        << QStringList{"", "", "48,85", "2,35", QString(1000000, QLatin1Char('Z'))} << true
        << unknownZone(QString(40, QLatin1Char('Z')) + QChar(0x2026));
    // The line break is quoted as a space, and the zone is still recognised as close to
    // Europe/Paris. The zone is refused all the same: the text is not repaired silently.
    QTest::newRow("time zone with a line break, pasted")
        << QStringList{"", "", "48,85", "2,35", "Europe/\nParis"} << true
        << unknownZone(QStringLiteral("Europe/ Paris")) +
               QStringLiteral(" Vouliez-vous dire Europe/Paris ?");
    // With a "Ville" that matches nothing, the valid coordinates beside it are not used in its
    // place. The message says how to use them: empty the field.
    QTest::newRow("a Ville that matches no place")
        << QStringList{"Xyzzyq", "", "48,85", "2,35", paris} << false
        << QStringLiteral("Aucune ville ne correspond \u00e0 \u00ab\u00a0Xyzzyq\u00a0\u00bb.") +
               emptyVilleHint;
    QTest::newRow("a Ville one slip from a place: its name offered first")
        << QStringList{"Montpelier", "", "48,85", "2,35", paris} << false
        << QStringLiteral("Aucune ville ne correspond \u00e0 \u00ab\u00a0Montpelier\u00a0\u00bb. "
                          "Vouliez-vous dire Montpellier ?") +
               emptyVilleHint;
    // "Paris" and 35 of the letters make the 40 characters quoted. The parentheses around the sum
    // are needed, because .arg() binds tighter than +: without them it would be applied to the
    // hint, which has no %1, and the message would keep its own.
    QTest::newRow("Paris followed by 300 letters, quoted short")
        << QStringList{QStringLiteral("Paris") + QString(300, QLatin1Char('x')), "", "", "", ""}
        << true
        << (QStringLiteral(
                "Aucune ville ne correspond \u00e0 \u00ab\u00a0Paris%1\u2026\u00a0\u00bb.") +
            emptyVilleHint)
               .arg(QString(35, QLatin1Char('x')));
    QTest::newRow("a million characters pasted into Ville")
        << QStringList{QString(1000000, QLatin1Char('a')), "", "", "", ""} << true
        << (QStringLiteral("Aucune ville ne correspond \u00e0 \u00ab\u00a0%1\u2026\u00a0\u00bb.") +
            emptyVilleHint)
               .arg(QString(40, QLatin1Char('a')));
    // The days just before and just after the accepted range. The field takes them, and the
    // refusal comes from the press.
    QTest::newRow("31/12/1899") << QStringList{"", "31/12/1899", "48,85", "2,35", paris} << false
                                << badDate;
    QTest::newRow("01/01/2101") << QStringList{"", "01/01/2101", "48,85", "2,35", paris} << false
                                << badDate;
}

// Starts from a window with an accepted table, not an empty one: a refusal that wiped the cells,
// the title or the summary line would go unseen if there were nothing to wipe.
void CityWindowTest::refusals() {
    QFETCH(QStringList, fields);
    QFETCH(bool, pasted);
    QFETCH(QString, expectedMessage);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openWithAnAcceptedTable();
    QVERIFY(form4);
    const QStringList tableBefore = shownCells(form1);
    const QString summaryBefore = summaryText(form4);
    fillCityFields(form4, fields[0], fields[1], fields[2], fields[3], fields[4], pasted);
    // Read back from the window after filling, not taken from the row, because a field may hold a
    // pasted text in another form, such as one with a line break. What counts is that the press
    // does not change it.
    const QStringList before = cityFields(form4);
    const QStringList mainWindowBefore = snapshot(form1);

    QCOMPARE(dialogProblem(pressCalculate(session_, form4), expectedMessage), QString());

    QCOMPARE(snapshot(form1), mainWindowBefore);
    QCOMPARE(shownCells(form1), tableBefore);
    QVERIFY(form4->isVisible());
    QCOMPARE(cityWindow(), form4);
    QCOMPARE(cityFields(form4), before);
    QCOMPARE(summaryText(form4), summaryBefore);
}

// The city window, after a press that filled the main window from the coordinates of Paris.
QWidget* CityWindowTest::openWithAnAcceptedTable() {
    // The point, the date and the zone are those of a row in calculation_data(), so this press is
    // known to succeed.
    QWidget* form4 = openCityWindow(session_.form1());
    if (!form4) {
        return nullptr;
    }
    fillCityFields(form4, QString(), QStringLiteral("21/06/2027"), QStringLiteral("48,8534"),
                   QStringLiteral("2,3488"), QStringLiteral("Europe/Paris"));
    // Three signs of success are needed together: no message box, cells that are no longer empty,
    // and a summary line. With one missing, the tests that start from here could pass without
    // having anything to preserve.
    if (!pressCalculate(session_, form4).isEmpty() ||
        shownCells(session_.form1()) == emptyCells() || summaryText(form4).isEmpty()) {
        return nullptr;
    }
    return form4;
}

// The entries the list opens with, in order, as a French user expects them; the first is marked.
void CityWindowTest::placeListFollowsTyping_data() {
    // `leading` holds the first entries only, as more may follow them. An empty list means that no
    // popup may open at all.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("leading");
    QTest::newRow("par") << "par" << QStringList{"Paris \u2014 \u00cele-de-France, France"};
    QTest::newRow("st etienne")
        << "st etienne"
        << QStringList{"Saint-\u00c9tienne \u2014 Auvergne-Rh\u00f4ne-Alpes, France"};
    // The separator may be a hyphen or a space: other tests type "saint denis" and reach the same
    // two places in the same order.
    QTest::newRow("saint-denis, both homonyms")
        << "saint-denis"
        << QStringList{"Saint-Denis \u2014 La R\u00e9union, France",
                       "Saint-Denis \u2014 \u00cele-de-France, France"};
    QTest::newRow("pau, the town before the names it begins")
        << "pau" << QStringList{"Pau \u2014 Nouvelle-Aquitaine, France"};
    QTest::newRow("laval, the user's country first")
        << "laval"
        << QStringList{"Laval \u2014 Pays de la Loire, France", "Laval \u2014 Qu\u00e9bec, Canada"};
    // The country may be given by another name than the one shown: the user types Biélorussie, and
    // the entry reads Bélarus.
    QTest::newRow("brest narrowed by its country")
        << "Brest Bi\u00e9lorussie" << QStringList{"Brest \u2014 Brest, B\u00e9larus"};
    QTest::newRow("nonsense opens no list") << "xqzwv" << QStringList();
}

// Looks at what the user sees while typing: how many entries, in what order, which is marked, and
// that the other fields stay as they were until one is taken.
void CityWindowTest::placeListFollowsTyping() {
    QFETCH(QString, typed);
    QFETCH(QStringList, leading);
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
    typeText(form4, typed);
    if (leading.isEmpty()) {
        QVERIFY(!placeList(form4) || !placeList(form4)->isVisible());
    } else {
        QTRY_VERIFY(placeList(form4)->isVisible());
        const QStringList shown = listEntries(form4);
        QVERIFY2(shown.size() <= 10, qPrintable(shown.join(u'|')));
        // A set drops duplicates, so equal sizes mean that no two entries read the same. Two
        // identical lines could not be told apart by the user.
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());
        QCOMPARE(shown.mid(0, leading.size()), leading);
        // The first entry is the one marked, the one Enter takes.
        QAbstractItemView* list = placeList(form4);
        // Both are checked because they are separate in Qt: the current index is where the arrow
        // keys start from, the selection is what is drawn as marked.
        QCOMPARE(list->currentIndex().row(), 0);
        QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
    }
    // Typing picks nothing: "Ville" keeps the text typed and the fields below stay empty.
    QCOMPARE(cityFields(form4).at(0), typed);
    // From position 2 on, the fields are latitude, longitude and time zone. Filling them before a
    // pick would overwrite what the user may have typed there.
    QCOMPARE(cityFields(form4).mid(2), QStringList({"", "", ""}));
    closeOpenList(form4);
}

// A name that no place fits lists the closest names, none marked: Enter then asks, as the
// button does, whether one of them was meant, and picks nothing.
void CityWindowTest::closestNamesWhileTyping_data() {
    // The entries are compared whole and not only at the start, since a list of near names must
    // not hold anything else.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("asked"); // the question of the message
    QTest::newRow("a letter missing")
        << "Montpelier" << QStringList{"Montpellier \u2014 Occitanie, France"}
        << " Vouliez-vous dire Montpellier ?";
    QTest::newRow("two homonyms, one name in the question")
        << "Saint Denys"
        << QStringList{"Saint-Denis \u2014 La R\u00e9union, France",
                       "Saint-Denis \u2014 \u00cele-de-France, France"}
        << " Vouliez-vous dire Saint-Denis ?";
}

// Contrast with placeListFollowsTyping(): the list opens too, but marks nothing, so Enter cannot
// take a name that the user did not type.
void CityWindowTest::closestNamesWhileTyping() {
    QFETCH(QString, typed);
    QFETCH(QStringList, entries);
    QFETCH(QString, asked);
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
    typeText(form4, typed);
    QTRY_VERIFY(placeList(form4)->isVisible());
    QCOMPARE(listEntries(form4), entries);
    // An invalid current index means that no entry is marked. With one marked, the Enter below
    // would pick it and no message would appear.
    QVERIFY(!placeList(form4)->currentIndex().isValid());

    // The key is pressed inside expectDialogs(), which hands back the boxes opened meanwhile; a
    // modal box opened by a bare key press would hold the test up until someone closed it.
    const QList<DialogRecord> dialogs =
        session_.modals().expectDialogs([form4] { pressKey(form4, Qt::Key_Return); });
    QCOMPARE(dialogProblem(dialogs, QStringLiteral("Aucune ville ne correspond \u00e0 "
                                                   "\u00ab\u00a0%1\u00a0\u00bb.")
                                            .arg(typed) +
                                        asked + emptyVilleHint),
             QString());
    QCOMPARE(cityFields(form4).at(0), typed);
    QCOMPARE(cityFields(form4).mid(2), QStringList({"", "", ""}));
    closeOpenList(form4);
}

// Enter with the list just opened fills the fields as the button does for the text unpicked.
void CityWindowTest::enterTakesWhatTheButtonTakes_data() {
    // Typed texts for which several places compete or no entry begins as typed, so that a list
    // that marked another place than the button chooses would be caught.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::newRow("Pau, not Paulista") << "Pau"
                                       << "Pau \u2014 Nouvelle-Aquitaine, France";
    QTest::newRow("pau, in lower case") << "pau"
                                        << "Pau \u2014 Nouvelle-Aquitaine, France";
    QTest::newRow("Orl\u00e9ans, not New Orleans")
        << "Orl\u00e9ans"
        << "Orl\u00e9ans \u2014 Centre-Val de Loire, France";
    QTest::newRow("st etienne, no entry beginning so")
        << "st etienne"
        << "Saint-\u00c9tienne \u2014 Auvergne-Rh\u00f4ne-Alpes, France";
    QTest::newRow("Laval Qu\u00e9bec, narrowed") << "Laval Qu\u00e9bec"
                                                 << "Laval \u2014 Qu\u00e9bec, Canada";
}

// The same text is resolved twice in one window, first by the button with the list closed, then by
// Enter with the list open. The button's coordinates and zone become what Enter must give.
void CityWindowTest::enterTakesWhatTheButtonTakes() {
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    QLineEdit* ville = cityField(form4, QStringLiteral("ville"));
    // The button, with the text typed and not picked.
    QTest::mouseClick(ville, Qt::LeftButton);
    typeText(form4, typed);
    QTRY_VERIFY(placeList(form4)->isVisible());
    pressKey(form4, Qt::Key_Escape);
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    const QStringList byButton = cityFields(form4).mid(2);
    // If the button had filled nothing, the comparison at the end could succeed with empty fields
    // on both sides.
    QVERIFY(!byButton.at(0).isEmpty());
    // The first word of the label stands for the name, which holds because each name in these rows
    // is one word: "Pau", "Orléans", "Saint-Étienne" or "Laval".
    QVERIFY2(summaryText(form4).startsWith(label.section(u' ', 0, 0)),
             qPrintable(summaryText(form4)));

    // Enter, the list just opened on the same text.
    for (const char* name : {"latitude", "longitude", "fuseau"}) {
        // The fields still hold the button's result, and are emptied so that the final comparison
        // sees only what Enter writes.
        fillField(cityField(form4, QString::fromLatin1(name)), QString());
    }
    fillField(ville, QString());
    QTest::mouseClick(ville, Qt::LeftButton);
    typeText(form4, typed);
    QTRY_VERIFY(placeList(form4)->isVisible());
    pressKey(form4, Qt::Key_Return);
    QTRY_VERIFY(!placeList(form4)->isVisible());
    // A pick puts the entry's whole label into "Ville". The button, for its part, leaves the text
    // as typed, which pressTakesThePlaceAsItStands() checks; this is why only the other three
    // fields are compared between the two.
    QCOMPARE(ville->text(), label);
    QCOMPARE(cityFields(form4).mid(2), byButton);
}

// Each picked place is one of the reference fixture's, at its coordinates, so that the press is
// checked against astronomy-engine's sunrise, sunset and next sunrise for that day.
void CityWindowTest::pickWithTheKeys_data() {
    // The steps are counted from the first entry, which is marked when the list opens. The three
    // reference values are sunrise, sunset and next sunrise, in seconds since 1970.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("ups");
    QTest::addColumn<QString>("label"); // the entry picked
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QList<double>>("reference");
    QTest::newRow("paris, Enter: the first entry, marked as the list opens")
        << "paris" << 0 << 0 << QStringLiteral("Paris \u2014 \u00cele-de-France, France")
        << QDate(2027, 6, 21) << QList<double>{1813549615.955, 1813607868.723, 1813636029.106};
    const QString leCap = QStringLiteral("Le Cap \u2014 Cap-Occidental, Afrique du Sud");
    QTest::newRow("le ca, Down, Enter: the second entry, after Le Caire")
        << "le ca" << 1 << 0 << leCap << QDate(2027, 12, 21)
        << QList<double>{1829359900.981, 1829411804.520, 1829446330.083};
    // Three down and two up end on row 1, the same entry as a single Down. The list needs at least
    // four entries for the third Down to have a row to land on.
    QTest::newRow("le ca, Down three times, Up twice, Enter: back to the second entry")
        << "le ca" << 3 << 2 << leCap << QDate(2027, 6, 21)
        << QList<double>{1813557076.473, 1813592690.650, 1813643489.241};
    QTest::newRow("saint denis, Enter: the homonym of La R\u00e9union, the larger")
        << "saint denis" << 0 << 0 << QStringLiteral("Saint-Denis \u2014 La R\u00e9union, France")
        << QDate(2027, 12, 21) << QList<double>{1829352834.287, 1829401092.158, 1829439263.633};
    QTest::newRow("le caire, Down, Up, Enter: back to the first")
        << "le caire" << 1 << 1
        << QStringLiteral("Le Caire \u2014 Gouvernorat du Caire, \u00c9gypte") << QDate(2027, 6, 21)
        << QList<double>{1813546453.495, 1813597156.550, 1813632866.575};
}

// Checks a pick at both ends: the fields must hold the place's own data, and the press must then
// compute with that place. The homonym row shows why the cells matter: a press that looked the
// name up again might land elsewhere.
void CityWindowTest::pickWithTheKeys() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(int, ups);
    QFETCH(QString, label);
    QFETCH(QDate, date);
    QFETCH(QList<double>, reference);
    // The expected place is found from its full label, not by a search, so the test does not
    // depend on the order of the search. The label is compared back to be sure that it names this
    // very entry.
    const orvaline::Place* expected = placeIndex().placeMeantBy(label);
    QVERIFY(expected);
    QCOMPARE(expected->label(), label);
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    typeDate(form4, date.toString(QStringLiteral("dd/MM/yyyy")));
    QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
    typeText(form4, typed);
    QTRY_VERIFY(placeList(form4)->isVisible());
    for (int i = 0; i < downs; ++i) {
        pressKey(form4, Qt::Key_Down);
    }
    for (int i = 0; i < ups; ++i) {
        pressKey(form4, Qt::Key_Up);
    }
    pressKey(form4, Qt::Key_Return);
    QTRY_VERIFY(!placeList(form4)->isVisible());
    QCOMPARE(cityField(form4, QStringLiteral("ville"))->text(), label);
    // The field's text is converted back to a number and compared with the place's value, so the
    // comma is allowed for and digits lost in writing would show.
    QCOMPARE(readDegrees(cityField(form4, QStringLiteral("latitude"))->text()), expected->latitude);
    QCOMPARE(readDegrees(cityField(form4, QStringLiteral("longitude"))->text()),
             expected->longitude);
    QCOMPARE(cityField(form4, QStringLiteral("fuseau"))->text(), expected->timeZoneId);

    // The press takes the place picked, not the first of its name: its cells are the reference's.
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    // The zone comes from the place, the three instants from the reference, and ten seconds are
    // allowed either way, so a cell may differ by a minute only where its boundary lies that close
    // to a rounding point.
    QCOMPARE(readingProblems(shownCells(session_.form1()),
                             boundaryReadings(QTimeZone(expected->timeZoneId.toUtf8()),
                                              reference[0], reference[1], reference[2], 10.0)),
             QString());
    QVERIFY2(summaryText(form4).startsWith(expected->name + ", "), qPrintable(summaryText(form4)));
}

// Leaves the list without taking the entry marked in it. The letter typed at the end shows that
// the field still has the keys: "lyo" becomes "lyon".
void CityWindowTest::escapeClosesTheListWithoutAPick() {
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
    typeText(form4, QStringLiteral("lyo"));
    QTRY_VERIFY(placeList(form4)->isVisible());
    closeOpenList(form4);
    QTRY_VERIFY(!placeList(form4)->isVisible());
    QCOMPARE(cityFields(form4).mid(2), QStringList({"", "", ""}));
    QVERIFY(form4->isVisible());
    // The focus stays in "Ville", where typing goes on.
    QCOMPARE(focusName(), QStringLiteral("ville"));
    typeText(form4, QStringLiteral("n"));
    QCOMPARE(cityField(form4, QStringLiteral("ville"))->text(), QStringLiteral("lyon"));
    closeOpenList(form4);
}

// The typed text is matched without regard to case and anywhere in the id: "reunion" finds
// Indian/Reunion, though the id does not begin with it.
void CityWindowTest::timeZoneCompletion_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked");
    QTest::newRow("europe/pa, in lower case") << "europe/pa"
                                              << "Europe/Paris";
    QTest::newRow("reunion, inside the id") << "reunion"
                                            << "Indian/Reunion";
    QTest::newRow("kyiv, the current id") << "kyiv"
                                          << "Europe/Kyiv";
}

void CityWindowTest::timeZoneCompletion() {
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    const QStringList known = orvaline::knownTimeZoneIds();
    // binary_search() needs a sorted list, so this line asks two things of knownTimeZoneIds():
    // that it is in order, and that it holds the zone which the row expects.
    QVERIFY(std::binary_search(known.cbegin(), known.cend(), picked));
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    QLineEdit* zone = cityField(form4, QStringLiteral("fuseau"));
    QTest::mouseClick(zone, Qt::LeftButton);
    typeText(form4, typed);
    QVERIFY(zone->completer());
    QAbstractItemView* list = zone->completer()->popup();
    QTRY_VERIFY(list->isVisible());
    QStringList entries;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        entries.append(list->model()->index(row, 0).data().toString());
    }
    // This must come before the loop: for an entry that is not there indexOf() is -1, the loop
    // would press nothing, and the failure would turn up later and be harder to read.
    QVERIFY2(entries.contains(picked), qPrintable(entries.join(QStringLiteral(", "))));
    // Unlike the list of places, this one opens with nothing marked, so the first Down lands on
    // row 0. An entry at row 2 therefore takes three presses, hence "<=".
    for (qsizetype i = 0; i <= entries.indexOf(picked); ++i) {
        pressKey(form4, Qt::Key_Down);
    }
    pressKey(form4, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(zone->text(), picked);
    // And the zone so completed is taken at the press.
    fillField(cityField(form4, QStringLiteral("latitude")), QStringLiteral("0"));
    // On the equator the sun rises and sets every day of the year, so the calculation succeeds on
    // today's date, which the field holds here, whatever the day of the run.
    fillField(cityField(form4, QStringLiteral("longitude")), QStringLiteral("45"));
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    QVERIFY2(summaryText(form4).endsWith("(" + picked + ")"), qPrintable(summaryText(form4)));
}

// One window goes through the ways of giving a place, each following the last: picked, typed,
// pasted as a whole label, and corrected by hand. A place kept from an earlier step must not be
// used in a later one, so the steps depend on their order.
void CityWindowTest::pressTakesThePlaceAsItStands() {
    orvaline::Form1* form1 = session_.form1();
    const QList<const orvaline::Place*> homonyms = placeIndex().search(u"saint denis", 10);
    QVERIFY(homonyms.size() >= 2);
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    typeDate(form4, QStringLiteral("21/06/2027"));
    // Picked: the second homonym, one entry below the first.
    QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
    typeText(form4, QStringLiteral("saint denis"));
    QTRY_VERIFY(placeList(form4)->isVisible());
    pressKey(form4, Qt::Key_Down);
    pressKey(form4, Qt::Key_Return);
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    // The two homonyms lie far apart, in La Réunion and in Île-de-France, so the latitude alone
    // tells which was taken.
    QCOMPARE(readDegrees(cityField(form4, QStringLiteral("latitude"))->text()),
             homonyms.at(1)->latitude);

    // Typed again without a pick: the first place the list shows for it fills the fields.
    fillField(cityField(form4, QStringLiteral("ville")), QStringLiteral("saint denis"));
    closeOpenList(form4);
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    QCOMPARE(readDegrees(cityField(form4, QStringLiteral("latitude"))->text()),
             homonyms.at(0)->latitude);
    QCOMPARE(cityField(form4, QStringLiteral("fuseau"))->text(), homonyms.at(0)->timeZoneId);
    // The press fills the fields below but leaves the typed name alone. It is not turned into the
    // label, as a pick would do.
    QCOMPARE(cityField(form4, QStringLiteral("ville"))->text(), QStringLiteral("saint denis"));

    // An entry's whole text, pasted without a pick, is that entry's place.
    pasteIntoField(cityField(form4, QStringLiteral("ville")), homonyms.at(1)->label());
    closeOpenList(form4);
    // The label of the second homonym is pasted while the window holds the first. Its shared name
    // would lead to the first again, so only the rest of the label can lead to the second.
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    QCOMPARE(readDegrees(cityField(form4, QStringLiteral("latitude"))->text()),
             homonyms.at(1)->latitude);

    // After a pick, the fields as they stand: a corrected latitude and longitude count. They are
    // those of Paris in the reference fixture, whose table the main window must then show.
    fillField(cityField(form4, QStringLiteral("latitude")), QStringLiteral("48,8534"));
    fillField(cityField(form4, QStringLiteral("longitude")), QStringLiteral("2,3488"));
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    QCOMPARE(cityField(form4, QStringLiteral("latitude"))->text(), QStringLiteral("48,8534"));
    QCOMPARE(readingProblems(shownCells(form1),
                             boundaryReadings(QTimeZone("Europe/Paris"), 1813549615.955,
                                              1813607868.723, 1813636029.106, 10.0)),
             QString());
    // And the line names the point, not the place it no longer is.
    const QString line = summaryText(form4);
    // The summary gives the coordinates as typed, with the letter of each direction. To name
    // Saint-Denis would be wrong, as the sky computed is no longer the one of that place.
    QCOMPARE(line,
             QStringLiteral("48,8534\u00b0 N, 2,3488\u00b0 E, lundi 21/06/2027 : lever 5 h 47, "
                            "coucher 21 h 58, lever suivant 5 h 47 (Europe/Paris)"));
}

void CityWindowTest::zoneTypedOverAPick_data() {
    QTest::addColumn<QString>("zone");
    QTest::newRow("UTC") << "UTC";
    QTest::newRow("Europe/London") << "Europe/London";
}

// "Paris" picked, then only "Fuseau horaire" typed over: the press computes Paris's sky on the
// clock typed, and names the point, not Paris. The instants are Paris's of 21/06/2027 in the
// reference fixture; both clocks hold that whole planetary day within their own 21/06.
void CityWindowTest::zoneTypedOverAPick() {
    // A zone typed over a pick changes the clock only. The three instants stay those of Paris and
    // are read on another clock: sunrise, 5 h 47 in Paris, must show as 3 h 47 in UTC and 4 h 47
    // in London.
    QFETCH(QString, zone);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    typeDate(form4, QStringLiteral("21/06/2027"));
    QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
    typeText(form4, QStringLiteral("Paris"));
    QTRY_VERIFY(placeList(form4)->isVisible());
    pressKey(form4, Qt::Key_Return);
    // The pick has to have written its zone before the zone is replaced, or the field would be
    // empty and the test would say nothing about typing over a pick.
    QCOMPARE(cityField(form4, QStringLiteral("fuseau"))->text(), QStringLiteral("Europe/Paris"));

    fillField(cityField(form4, QStringLiteral("fuseau")), zone);
    closeOpenList(form4);
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());

    QCOMPARE(readingProblems(shownCells(form1),
                             boundaryReadings(QTimeZone(zone.toUtf8()), 1813549615.955,
                                              1813607868.723, 1813636029.106, 10.0)),
             QString());
    QVERIFY2(summaryText(form4).endsWith(QStringLiteral("(%1)").arg(zone)),
             qPrintable(summaryText(form4)));
    // The line begins with the latitude of the picked place, cut here to the digits that matter;
    // had the name been kept, it would begin with "Paris".
    QVERIFY2(summaryText(form4).startsWith(QStringLiteral("48,85")),
             qPrintable(summaryText(form4)));
}

void CityWindowTest::screenReaderFillsAndPresses() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    // A screen reader puts the text into "Ville" and presses the button through their
    // accessible interfaces: no key, no pick, and the focus stays where it was.
    QAccessibleInterface* ville =
        QAccessible::queryAccessibleInterface(cityField(form4, QStringLiteral("ville")));
    QVERIFY(ville && ville->editableTextInterface());
    // Text put in this way involves no key events, so "Ville" must work from its content alone,
    // without a completion list having been used.
    ville->editableTextInterface()->insertText(0, QStringLiteral("Paris"));
    QCOMPARE(cityField(form4, QStringLiteral("ville"))->text(), QStringLiteral("Paris"));
    typeDate(form4, QStringLiteral("21/12/2027"));
    // typeDate() has moved the focus to the date field. This is recorded so that the same check
    // after the press shows that pressing through the interface did not move it.
    QCOMPARE(focusName(), QStringLiteral("dateJour"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(
        form4->findChild<QPushButton*>(QStringLiteral("Command1")));
    QVERIFY(button && button->actionInterface());
    // The press animates the button first, as a click does, and then runs the command.
    QLineEdit* zone = cityField(form4, QStringLiteral("fuseau"));
    // doAction() returns while the press is still being animated, so the command has not run yet.
    // The wait lies inside the lambda so that a box opened by the late command is still caught.
    // The zone field was empty until now, and text in it is the sign that the command ran; two
    // seconds without it is a failure.
    bool pressed = false;
    const QList<DialogRecord> dialogs = session_.modals().expectDialogs([button, zone, &pressed] {
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        pressed = QTest::qWaitFor([zone] { return !zone->text().isEmpty(); }, 2000);
    });
    QVERIFY(pressed);
    QCOMPARE(dialogProblem(dialogs, QString()), QString());
    QCOMPARE(focusName(), QStringLiteral("dateJour"));

    const orvaline::Place* paris = firstPlace(QStringLiteral("Paris"));
    QVERIFY(paris);
    QCOMPARE(cityField(form4, QStringLiteral("fuseau"))->text(), paris->timeZoneId);
    // Paris at the fixture's coordinates: the cells are astronomy-engine's day.
    QCOMPARE(readingProblems(shownCells(form1),
                             boundaryReadings(QTimeZone("Europe/Paris"), 1829374866.765,
                                              1829404556.251, 1829461297.447, 10.0)),
             QString());
    // 21/12/2027 is a Tuesday, and the ruler must follow that day and not the day of the run.
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf(QStringLiteral("Mardi")));
}

// Rows give either a "Ville" or the three texts in `place`, never both. `summary` is the whole
// line where it is known; otherwise calculation() checks the start, the date and the end of it,
// with `point` as the expected start for coordinates.
void CityWindowTest::calculation_data() {
    QTest::addColumn<QString>("ville");     // typed; empty for coordinates alone
    QTest::addColumn<bool>("pickIt");       // picked with Down and Enter, else left as typed
    QTest::addColumn<QStringList>("place"); // latitude, longitude, time zone typed when no Ville
    QTest::addColumn<QDate>("date");
    // Sunrise, sunset and next sunrise from the reference fixture (POSIX seconds, computed with
    // astronomy-engine for the fixture's coordinates, and for Lyon at GeoNames' 45.74846,
    // 4.84671 with the fixture generator's search), and how far from them the cells may be.
    QTest::addColumn<QList<double>>("reference");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("summary"); // the whole line; empty: only checked in part
    // How the summary names a point given by its coordinates, each letter from its own sign.
    QTest::addColumn<QString>("point");

    const QStringList parisCoordinates{"48,8534", "2,3488", "Europe/Paris"};
    QTest::newRow("Paris picked with the keys, 21/06/2027")
        << "Paris" << true << QStringList() << QDate(2027, 6, 21)
        << QList<double>{1813549615.955, 1813607868.723, 1813636029.106} << 10.0
        << QStringLiteral("Paris, lundi 21/06/2027 : lever 5 h 47, coucher 21 h 58, lever suivant "
                          "5 h 47 (Europe/Paris)")
        << "";
    // In this night the clocks go from 2 h to 3 h. A night hour lasts 57 min, yet the cells go
    // from about 1 h 52 at the seventh boundary to 3 h 49 at the eighth. Adding hours to the clock
    // time of sunset would put all the later cells an hour back.
    QTest::newRow("Paris by its coordinates, 27/03/2027: a night that springs forward")
        << "" << false << parisCoordinates << QDate(2027, 3, 27)
        << QList<double>{1806125971.200, 1806171208.689, 1806212245.113} << 10.0 << ""
        << QString::fromUtf8("48,8534\u00b0 N, 2,3488\u00b0 E");
    // The reverse case: the hour from 2 h to 3 h comes twice. A night hour lasts 70 min, but the
    // seventh boundary reads 2 h 45 and the eighth 2 h 55, since the clocks went back in between.
    QTest::newRow("Paris by its coordinates, 30/10/2027: a night that falls back")
        << "" << false << parisCoordinates << QDate(2027, 10, 30)
        << QList<double>{1824878027.422, 1824914044.064, 1824964522.699} << 10.0 << ""
        << QString::fromUtf8("48,8534\u00b0 N, 2,3488\u00b0 E");
    // This night lasts 2503.65 s, so its hours are about 3 min 29 s long. Near the midnight sun
    // the sun crosses the horizon at a shallow angle and a small difference in height moves the
    // times more, hence the wider tolerance of 60 s.
    QTest::newRow("Tromsø by its coordinates, 17/05/2027: the last night before the midnight sun")
        << "" << false << QStringList{"69.6496", "18.957", "Europe/Oslo"} << QDate(2027, 5, 17)
        << QList<double>{1810509678.194, 1810592357.813, 1810594861.463} << 60.0 << ""
        << QString::fromUtf8("69,6496\u00b0 N, 18,957\u00b0 E");
    QTest::newRow("Lyon typed and not picked, 25/12/2027")
        << "lyon" << false << QStringList() << QDate(2027, 12, 25)
        << QList<double>{1829719209.066, 1829750457.212, 1829805629.605} << 10.0 << ""
        << "";
    // The plus sign, the full stop and the blanks around the zone are accepted but not repeated:
    // the line gives 45,5 and the bare zone id. The instants lie before 1970, so they are
    // negative.
    QTest::newRow("a village by its coordinates, with a sign and a full stop, 01/01/1900")
        << "" << false << QStringList{"+45.5", "5.1", " Europe/Paris "} << QDate(1900, 1, 1)
        << QList<double>{-2208962395.898, -2208930803.111, -2208875993.781} << 10.0 << ""
        << QString::fromUtf8("45,5\u00b0 N, 5,1\u00b0 E");
    // The last day of the accepted range, with its next sunrise in the following year, and the
    // largest longitude allowed. The minus sign of the latitude becomes the letter S.
    QTest::newRow("the far east of the date line, 31/12/2100")
        << "" << false << QStringList{"-17,7", "180", "Pacific/Fiji"} << QDate(2100, 12, 31)
        << QList<double>{4133870839.442, 4133918270.218, 4133957275.007} << 10.0 << ""
        << QString::fromUtf8("17,7\u00b0 S, 180\u00b0 E");
}

// Fills the window by one of three ways (coordinates, a name picked, a name left as typed),
// presses once, and checks the main window against the reference and the city window against the
// row.
void CityWindowTest::calculation() {
    QFETCH(QString, ville);
    QFETCH(bool, pickIt);
    QFETCH(QStringList, place);
    QFETCH(QDate, date);
    QFETCH(QList<double>, reference);
    QFETCH(double, tolerance);
    QFETCH(QString, summary);
    QFETCH(QString, point);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    const QString dateTyped = date.toString(QStringLiteral("dd/MM/yyyy"));
    if (ville.isEmpty()) {
        fillCityFields(form4, QString(), dateTyped, place[0], place[1], place[2]);
    } else {
        typeDate(form4, dateTyped);
        fillField(cityField(form4, QStringLiteral("ville")), ville);
        if (pickIt) {
            // The first entry, marked as the list opens.
            QTRY_VERIFY(placeList(form4)->isVisible());
            pressKey(form4, Qt::Key_Return);
        } else {
            closeOpenList(form4);
        }
    }
    // Makes sure that typing gave the date meant, so that a fault in the date field is not taken
    // for one in the astronomy.
    QCOMPARE(dateField(form4)->date(), date);

    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());

    QTimeZone zone;
    QString name;
    if (ville.isEmpty()) {
        // The row's zone may have blanks around it, which the window accepts; QTimeZone would not
        // know the id with them.
        zone = QTimeZone(place[2].trimmed().toUtf8());
    } else {
        // The first place of the search is right for both ways of giving a name, since the rows
        // that pick take the first entry too.
        const orvaline::Place* found = firstPlace(ville);
        QVERIFY(found);
        zone = QTimeZone(found->timeZoneId.toUtf8());
        name = found->name;
    }
    const QStringList shown = shownCells(form1);
    // The rulers start from the weekday of the date typed. The night's ruler takes that same
    // weekday, although most of its hours can fall on the next calendar day.
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf(frenchWeekday(date)));
    QCOMPARE(rulerText(form1, QStringLiteral("Text2")), nightRulerTextOf(frenchWeekday(date)));
    // The ruler's words must also come out one to a row, so the rows are compared with the text
    // split at its spaces.
    QCOMPARE(rulerRows(form1, QStringLiteral("Text2")),
             nightRulerTextOf(frenchWeekday(date)).split(' '));
    // All 52 cells agree with a reference computed elsewhere, each in the clock time that holds
    // at it, across a change of daylight-saving time too.
    QCOMPARE(readingProblems(shown, boundaryReadings(zone, reference[0], reference[1], reference[2],
                                                     tolerance)),
             QString());

    // The city window stays in front with its fields; the main window is not raised.
    QVERIFY(form4->isVisible());
    QCOMPARE(QApplication::activeWindow(), form4);
    QCOMPARE(dateField(form4)->date(), date);
    const QString line = summaryText(form4);
    if (!summary.isEmpty()) {
        QCOMPARE(line, summary);
    }
    // `name` was set only when a "Ville" was typed, so it also tells which start the line must
    // have: the place's name, or its coordinates.
    if (name.isEmpty()) {
        QVERIFY2(line.startsWith(point + QStringLiteral(", ")), qPrintable(line));
    } else {
        QVERIFY2(line.startsWith(name + QStringLiteral(", ")), qPrintable(line));
    }
    QVERIFY2(line.contains(frenchWeekday(date).toLower() + QLatin1Char(' ') + dateTyped +
                           QStringLiteral(" : lever ")),
             qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral("(%1)").arg(QString::fromUtf8(zone.id()))),
             qPrintable(line));
}

void CityWindowTest::skyRefusals_data() {
    QTest::addColumn<QStringList>("fields"); // Ville, Date, Latitude, Longitude, Fuseau horaire
    QTest::addColumn<QString>("expectedMessage");
    // The reference's sunrise or sunset, or 0; the message gives it on the local clock, to the
    // minute (astronomy-engine: 01:01:01 and 11:50:07 in Tromsø).
    QTest::addColumn<double>("referenceEvent");

    // The name in the message is the one of the index, whatever text found it. A placeholder
    // stands in when there is no such place, so that the row fails later on a comparison and the
    // data function does not read through a null pointer.
    const orvaline::Place* tromso = firstPlace(QStringLiteral("tromso"));
    const QString name = tromso ? tromso->name : QStringLiteral("<no Tromsø>");
    const QStringList coordinates{"69,6496", "18,957", "Europe/Oslo"};
    QTest::newRow("Tromsø, 21/12/2027: polar night")
        << QStringList{"tromso", "21/12/2027", "", "", ""}
        << QStringLiteral("\u00c0 %1, le soleil ne se l\u00e8ve pas le 21/12/2027.").arg(name)
        << 0.0;
    // In this row and the one before, the sun does not cross the horizon at all, so there is no
    // instant to compare and the reference is 0.
    QTest::newRow("Tromsø, 21/06/2027: midnight sun")
        << QStringList{"tromso", "21/06/2027", "", "", ""}
        << QStringLiteral("\u00c0 %1, le soleil ne se couche pas le 21/06/2027.").arg(name) << 0.0;
    // The sunrise is 23:01:01 UTC on the 17th, which is 1:01:01 on the 18th in Oslo's summer time.
    // The date in the message is the local one.
    QTest::newRow("coordinates of Tromsø, 18/05/2027: it rises and stays up")
        << (QStringList{"", "18/05/2027"} + coordinates)
        << QStringLiteral(
               "En ce lieu, le soleil se l\u00e8ve le 18/05/2027 \u00e0 1 h 01 mais ne se "
               "couche pas dans les vingt-quatre heures qui suivent.")
        << 1810594861.463;
    QTest::newRow("coordinates of Tromsø, 27/11/2027: it sets and stays down")
        << (QStringList{"", "27/11/2027"} + coordinates)
        << QStringLiteral("En ce lieu, le soleil se couche le 27/11/2027 \u00e0 11 h 50 mais ne se "
                          "l\u00e8ve plus dans les vingt-quatre heures qui suivent.")
        << 1827312607.289;
    // Samoa went from 29 to 31 December 2011, across the date line: the date is what is wrong.
    QTest::newRow("Apia, 30/12/2011: a date the time zone skipped")
        << QStringList{"", "30/12/2011", "-13,8333", "-171,7667", "Pacific/Apia"}
        << QStringLiteral("Le 30/12/2011 n'existe pas dans le fuseau horaire Pacific/Apia.") << 0.0;
}

// As in refusals(), an accepted table is there first and must stay. For rows with an instant, the
// engine is also called directly, which ties the hour and minute in the expected message to an
// outside reference.
void CityWindowTest::skyRefusals() {
    QFETCH(QStringList, fields);
    QFETCH(QString, expectedMessage);
    QFETCH(double, referenceEvent);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openWithAnAcceptedTable();
    QVERIFY(form4);
    const QStringList tableBefore = shownCells(form1);
    const QString summaryBefore = summaryText(form4);
    fillCityFields(form4, fields[0], fields[1], fields[2], fields[3], fields[4]);
    if (referenceEvent != 0) {
        // The engine's event is within a minute of the reference.
        const QDate date = QDate::fromString(fields[1], QStringLiteral("dd/MM/yyyy"));
        // Receives the same position, zone and date as the window will use, read from the same
        // texts, so its result stands for what the press computes.
        const orvaline::SkyHourTable sky = orvaline::computeSkyHourTable(
            orvaline::GeoPosition{readDegrees(fields[2]), readDegrees(fields[3])},
            QTimeZone(fields[4].toUtf8()), date);
        // Only one of the two events exists in these cases. A day without sunset has a sunrise,
        // and the other case, a sun that sets and does not rise again, has a sunset.
        const QDateTime event =
            sky.verdict == orvaline::SunDayVerdict::NoSunset ? sky.sunrise : sky.sunset;
        QVERIFY(event.isValid());
        // The engine's instant is in milliseconds and the reference in seconds, hence the division
        // by 1000.0, which keeps the fraction.
        QVERIFY(std::fabs(event.toMSecsSinceEpoch() / 1000.0 - referenceEvent) <= 60);
    }
    const QStringList mainWindowBefore = snapshot(form1);

    QCOMPARE(dialogProblem(pressCalculate(session_, form4), expectedMessage), QString());

    QCOMPARE(snapshot(form1), mainWindowBefore);
    QCOMPARE(shownCells(form1), tableBefore);
    QCOMPARE(summaryText(form4), summaryBefore);
    QVERIFY(form4->isVisible());
}

// The date field holds one date from a first press, then the user types another over it: the
// day typed is the day computed, or, when the calendar has no such day, refused as typed.
void CityWindowTest::typedDateIsTheDateUsed_data() {
    // Most pairs are chosen so that the new day does not fit the month or year already there. Over
    // 28/02/2027, the 29 of 29/02/2028 is typed while the field still says February 2027: a field
    // that corrected each part as it was typed would end on another day.
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("exists");

    QTest::newRow("29/02/2028 over 25/12/2026") << "25/12/2026"
                                                << "29/02/2028" << true;
    QTest::newRow("29/02/2028 over 28/02/2027") << "28/02/2027"
                                                << "29/02/2028" << true;
    QTest::newRow("31/01/2027 over 15/04/2027") << "15/04/2027"
                                                << "31/01/2027" << true;
    QTest::newRow("30/11/2027 over 01/02/2027") << "01/02/2027"
                                                << "30/11/2027" << true;
    QTest::newRow("31/05/2027 over 28/02/2027") << "28/02/2027"
                                                << "31/05/2027" << true;
    QTest::newRow("31/12/2027 over 30/06/2027") << "30/06/2027"
                                                << "31/12/2027" << true;
    QTest::newRow("30/03/2027 over 14/02/2027") << "14/02/2027"
                                                << "30/03/2027" << true;
    // From this row on, the date typed is in no calendar. The field must keep it as typed, so that
    // the message can name it, and must not slip to a neighbouring day.
    QTest::newRow("31/04/2027 over 25/12/2026") << "25/12/2026"
                                                << "31/04/2027" << false;
    QTest::newRow("29/02/2027 over 29/02/2028") << "29/02/2028"
                                                << "29/02/2027" << false;
    QTest::newRow("30/02/2028 over 31/01/2028") << "31/01/2028"
                                                << "30/02/2028" << false;
    QTest::newRow("31/06/2027 over 31/05/2027") << "31/05/2027"
                                                << "31/06/2027" << false;
    QTest::newRow("31/09/2027 over 31/12/2026") << "31/12/2026"
                                                << "31/09/2027" << false;
}

// The first press makes the held date a date really used, with a summary line of its own, before
// another is typed over it.
void CityWindowTest::typedDateIsTheDateUsed() {
    QFETCH(QString, held);
    QFETCH(QString, typed);
    QFETCH(bool, exists);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    fillCityFields(form4, QString(), held, QStringLiteral("48,8534"), QStringLiteral("2,3488"),
                   QStringLiteral("Europe/Paris"));
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    QCOMPARE(dateField(form4)->text(), held);
    const QString summaryBefore = summaryText(form4);

    typeDate(form4, typed);
    // Checked before the press, so a date changed while typing is told apart from one changed by
    // the press.
    QCOMPARE(dateField(form4)->text(), typed);
    const QString expectedMessage =
        exists ? QString() : QStringLiteral("Le %1 n'existe pas.").arg(typed);
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), expectedMessage), QString());

    QCOMPARE(dateField(form4)->text(), typed);
    const QString line = summaryText(form4);
    if (exists) {
        QVERIFY2(line.contains(QLatin1Char(' ') + typed + QStringLiteral(" : lever ")),
                 qPrintable(line));
    } else {
        // After a refusal, the line is still the one of the held date.
        QCOMPARE(line, summaryBefore);
    }
}

// A zone id typed in full, not taken from the list: any case, old names and links, shown in
// the summary as the tz database names the zone today.
void CityWindowTest::typedZoneIdShownAsToday_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("europe/paris") << "europe/paris"
                                  << "Europe/Paris";
    QTest::newRow("US/Eastern") << "US/Eastern"
                                << "America/New_York";
    QTest::newRow("Asia/Calcutta") << "Asia/Calcutta"
                                   << "Asia/Kolkata";
    // In ids of this family the sign is reversed: Etc/GMT-3 is three hours ahead of UTC. It is a
    // current name of its own and comes back unchanged.
    QTest::newRow("Etc/GMT-3") << "Etc/GMT-3"
                               << "Etc/GMT-3";
}

void CityWindowTest::typedZoneIdShownAsToday() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    // A point on the equator, so the sun always rises and sets and the row tests the zone alone.
    // At 45° east, solar time is three hours ahead of UTC.
    fillCityFields(form4, QString(), QStringLiteral("21/06/2027"), QStringLiteral("0"),
                   QStringLiteral("45"), typed);
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    const QString line = summaryText(form4);
    QVERIFY2(line.endsWith(QStringLiteral("(%1)").arg(shown)), qPrintable(line));
}

// A page pasted, then a longer one over it: QCompleter would look the second up by every
// shortening among the prefixes it kept from the first, for minutes. No completer may be given
// such a text, and the window must still answer: a place typed afterwards lists and computes.
void CityWindowTest::longPastesNeverReachACompleter_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::newRow("Ville") << "ville";
    QTest::newRow("Fuseau horaire") << "fuseau";
}

// Follows two things for both completers: the prefix they hold now, and every prefix they held
// when their results were rebuilt. A long text handed over for a moment and then replaced would
// escape the first check but not the second.
void CityWindowTest::longPastesNeverReachACompleter() {
    QFETCH(QString, fieldName);
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    const QList<QCompleter*> completers = form4->findChildren<QCompleter*>();
    // One completer belongs to "Ville", the other to the time zone. Both are watched in each row,
    // not only the one of the field pasted into.
    QCOMPARE(completers.size(), 2);
    // Declared before `watching`, and so destroyed after it: no connection is left that could
    // append to a list already gone.
    QStringList prefixes;
    // The connections end with this test, before the window and its models are deleted.
    const QObject watching;
    for (QCompleter* completer : completers) {
        connect(completer->completionModel(), &QAbstractItemModel::modelReset, &watching,
                [completer, &prefixes] { prefixes.append(completer->completionPrefix()); });
    }
    QLineEdit* target = cityField(form4, fieldName);
    // A short text first, that the completers do see, then the two pages.
    fillField(target, QStringLiteral("Ly"));
    pressKey(form4, Qt::Key_Escape);
    // Checked after each page, so that a fault shows before the second page would hang.
    const auto noLongPrefix = [&completers, &prefixes] {
        // Neither completer may hold a prefix of more than 200 characters or show its list. The
        // lambda returns a plain bool so that it can be used after each paste.
        for (QCompleter* completer : completers) {
            if (completer->completionPrefix().size() > 200 || completer->popup()->isVisible()) {
                return false;
            }
        }
        return std::all_of(prefixes.cbegin(), prefixes.cend(),
                           [](const QString& prefix) { return prefix.size() <= 200; });
    };
    pasteIntoField(target, QString(1000000, QLatin1Char('a')));
    QVERIFY(noLongPrefix());
    // The second page is ten times longer and of another letter, so it shares no beginning with
    // the first: this is the case in which each shortening would be looked up in vain. The next
    // line checks that the field itself still took it whole.
    pasteIntoField(target, QString(10000000, QLatin1Char('b')));
    QCOMPARE(target->text().size(), 10000000);
    QVERIFY(noLongPrefix());

    // Short texts reach their lists again, and the press computes.
    fillField(target, QString());
    // The zone is left two letters short, to be finished by hand below, which shows that the
    // completer works again after having been kept away from the pages.
    fillCityFields(form4, QString(), QStringLiteral("21/06/2027"), QStringLiteral("48,8534"),
                   QStringLiteral("2,3488"), QStringLiteral("Europe/Par"));
    QLineEdit* fuseau = cityField(form4, QStringLiteral("fuseau"));
    QTest::mouseClick(fuseau, Qt::LeftButton);
    typeText(form4, QStringLiteral("i"));
    QTRY_VERIFY(fuseau->completer() && fuseau->completer()->popup()->isVisible());
    pressKey(form4, Qt::Key_Escape);
    typeText(form4, QStringLiteral("s"));
    pressKey(form4, Qt::Key_Escape);
    // "Lyon" is typed over a window filled with the point of Paris and is not picked. The summary
    // must name Lyon, so the press has replaced the coordinates by those of the place.
    fillField(cityField(form4, QStringLiteral("ville")), QStringLiteral("Lyon"));
    QTRY_VERIFY(placeList(form4) && placeList(form4)->isVisible());
    QVERIFY2(listEntries(form4).join(u'|').startsWith(QStringLiteral("Lyon")),
             qPrintable(listEntries(form4).join(u'|')));
    pressKey(form4, Qt::Key_Escape);
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    QVERIFY2(summaryText(form4).startsWith(QStringLiteral("Lyon, ")),
             qPrintable(summaryText(form4)));
}

namespace {

// The two lines below give the same times and differ only in how they begin, because the place
// Paris and the typed point are the same spot. enterComputes() can thus tell from the start of the
// line which of the two was used.
const QString parisPointLine = QStringLiteral(
    "48,8534\u00b0 N, 2,3488\u00b0 E, lundi 21/06/2027 : lever 5 h 47, coucher 21 h 58, lever "
    "suivant 5 h 47 (Europe/Paris)");
const QString parisPickedLine =
    QStringLiteral("Paris, lundi 21/06/2027 : lever 5 h 47, coucher 21 h 58, lever suivant 5 h 47 "
                   "(Europe/Paris)");

// Puts the focus where a row says, as a user does: a click into a field, or Tab from the last
// field to the button.
void focusOn(QWidget* form4, const QString& name) {
    // The button is reached with Tab from the time zone field: a click would press it and compute
    // before the test sends its key. The list that the click may have opened is closed first, so
    // that Tab goes to the field.
    if (name == QLatin1String("Command1")) {
        QTest::mouseClick(cityField(form4, QStringLiteral("fuseau")), Qt::LeftButton);
        closeOpenList(form4);
        pressKey(form4, Qt::Key_Tab);
    } else if (name == QLatin1String("dateJour")) {
        QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
        closeOpenList(form4);
        pressKey(form4, Qt::Key_Tab);
    } else {
        QTest::mouseClick(cityField(form4, name), Qt::LeftButton);
        closeOpenList(form4);
    }
}

// The system's language for one test, put back when it ends.
class DefaultLocale {
public:
    // `before_` is a member and is initialised before this body runs, so it has already taken the
    // old default when the new one is set.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before_); }
    // A copy would put the old locale back a second time, at the end of its own life, so copying
    // is ruled out.
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    // A QLocale built without arguments is a copy of the default at that moment. Giving it an
    // initialiser, or setting the locale before it is built, would lose the value to put back.
    QLocale before_;
};

} // namespace

// Every row presses a key with the focus in another control and expects what a click on the button
// gives. Just one of the last two columns has text: the summary line, or the message of a refusal.
void CityWindowTest::enterComputes_data() {
    QTest::addColumn<QStringList>("fields"); // Ville, Date, Latitude, Longitude, Fuseau horaire
    QTest::addColumn<QString>("focus");      // where Enter is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expectedLine"); // empty: a refusal
    QTest::addColumn<QString>("expectedMessage");

    const QStringList point{"", "21/06/2027", "48,8534", "2,3488", "Europe/Paris"};
    const QStringList city{"paris", "21/06/2027", "", "", ""};
    QTest::newRow("Enter in Ville")
        << city << "ville" << int(Qt::Key_Return) << parisPickedLine << "";
    QTest::newRow("Enter in the date field")
        << point << "dateJour" << int(Qt::Key_Return) << parisPointLine << "";
    QTest::newRow("Enter in Latitude")
        << point << "latitude" << int(Qt::Key_Return) << parisPointLine << "";
    // Qt::Key_Enter is the key of the numeric keypad and a different code from Key_Return, so code
    // that looks for one of them would miss the other.
    QTest::newRow("the keypad's Enter in Longitude")
        << point << "longitude" << int(Qt::Key_Enter) << parisPointLine << "";
    QTest::newRow("Enter in Fuseau horaire")
        << point << "fuseau" << int(Qt::Key_Return) << parisPointLine << "";
    QTest::newRow("Enter on the button")
        << point << "Command1" << int(Qt::Key_Return) << parisPointLine << "";
    QTest::newRow("Enter on a latitude out of range: the message, as at a click")
        << QStringList{"", "21/06/2027", "95", "2,3488", "Europe/Paris"} << "longitude"
        << int(Qt::Key_Return) << "" << badLatitude;
}

// The fields are filled first and the focus set afterwards, since filling moves it. The focus is
// verified before the key is sent, or a row could pass with Enter pressed elsewhere.
void CityWindowTest::enterComputes() {
    QFETCH(QStringList, fields);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, expectedLine);
    QFETCH(QString, expectedMessage);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    fillCityFields(form4, fields[0], fields[1], fields[2], fields[3], fields[4]);
    focusOn(form4, focus);
    QCOMPARE(focusName(), focus);

    const QList<DialogRecord> dialogs = session_.modals().expectDialogs(
        [form4, key] { pressKey(form4, static_cast<Qt::Key>(key)); });

    QCOMPARE(dialogProblem(dialogs, expectedMessage), QString());
    QCOMPARE(summaryText(form4), expectedLine);
    if (expectedLine.isEmpty()) {
        // The window is fresh in each row, so after a refusal the cells are still those of the
        // start. This test has no earlier table to preserve; refusals() covers that.
        QCOMPARE(shownCells(form1), emptyCells());
    } else {
        QVERIFY(shownCells(form1) != emptyCells());
        QCOMPARE(rulerText(form1, QStringLiteral("Text1")),
                 dayRulerTextOf(QStringLiteral("Lundi")));
    }
    QVERIFY(form4->isVisible());
}

void CityWindowTest::escapeCloses_data() {
    QTest::addColumn<QString>("focus"); // the field typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("listOpen"); // the typing opens a completion list
    QTest::newRow("the place list open: it closes, the window stays") << "ville"
                                                                      << "lyo" << true;
    QTest::newRow("the time zone list open: it closes, the window stays") << "fuseau"
                                                                          << "europe/pa" << true;
    QTest::newRow("in Ville with no list: the window closes") << "ville"
                                                              << "Xyzzyq" << false;
    QTest::newRow("in Latitude: the window closes") << "latitude"
                                                    << "45,5" << false;
    // Nothing is typed in this row: the date field is never without a date, and the focus in it is
    // enough.
    QTest::newRow("in the date field: the window closes") << "dateJour"
                                                          << "" << false;
}

// One Escape does one thing: it closes the list if one is open, otherwise the window. The fields
// are compared afterwards in both cases, because a closing list must not take its marked entry
// along.
void CityWindowTest::escapeCloses() {
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    QFETCH(bool, listOpen);
    QPointer<QWidget> form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    focusOn(form4, focus);
    typeText(form4, typed);
    // For dateJour there is no QLineEdit of that name, so `edit` is null and so is `list`; the
    // checks below allow for that.
    QLineEdit* edit = cityField(form4, focus);
    QAbstractItemView* list = edit && edit->completer() ? edit->completer()->popup() : nullptr;
    if (listOpen) {
        QTRY_VERIFY(list && list->isVisible());
    } else {
        QVERIFY(!list || !list->isVisible());
    }
    const QStringList before = cityFields(form4);

    pressKey(form4, Qt::Key_Escape);

    if (listOpen) {
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(form4->isVisible());
        QCOMPARE(focusName(), focus);
    } else {
        QTRY_VERIFY(!form4->isVisible());
        // Deletions still waiting are carried out before the pointer is looked at, so that a
        // window hidden and about to be deleted does not pass for one that is kept.
        processDeferredDeletes();
        QVERIFY(form4);
    }
    // Nothing picked, nothing lost.
    QCOMPARE(cityFields(form4), before);
}

void CityWindowTest::calendarInFrenchFromKeysAndArrow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    // Down alone steps the part of the date under the cursor, so the test also makes sure that the
    // date is still 14/07/2027 once the calendar is open.
    QTest::newRow("Alt+Down, without stepping the date")
        << int(Qt::Key_Down) << int(Qt::AltModifier);
    // No key: a click on the field's arrow.
    QTest::newRow("a click on the arrow") << 0 << int(Qt::NoModifier);
}

void CityWindowTest::calendarInFrenchFromKeysAndArrow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // A system in American English, where Qt's calendar says "July" and starts on Sunday.
    const DefaultLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
    // The window is opened after the default locale was changed, so its calendar is built under
    // American settings and has to set French for itself.
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    typeDate(form4, QStringLiteral("14/07/2027"));
    QCOMPARE(focusName(), QStringLiteral("dateJour"));
    QCalendarWidget* calendar = dateField(form4)->calendarWidget();
    QVERIFY(calendar);

    if (key != 0) {
        pressKey(form4, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    } else {
        QDateEdit* date = dateField(form4);
        // The arrow lies at the right end of the field: the click goes 6 pixels from the edge, at
        // mid height. A click further left would only put the cursor into the date.
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 6, date->height() / 2));
    }

    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(dateField(form4)->text(), QStringLiteral("14/07/2027"));
    QCOMPARE(calendar->selectedDate(), QDate(2027, 7, 14));
    // What the calendar shows: the month's French name, and the week from Monday.
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(month);
    QCOMPARE(month->text(), QStringLiteral("juillet"));
    auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days && days->model());
    QStringList header;
    for (int column = 0; column < days->model()->columnCount(); ++column) {
        // Row 0 of the calendar's model holds the names of the days. A column without a heading
        // gives an empty text, which is removed before the seven names are compared in order from
        // Monday.
        header.append(days->model()->index(0, column).data().toString());
    }
    header.removeAll(QString());
    QCOMPARE(header, QStringList({"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."}));
    // The arrows and Enter choose a day there: the next day, into the field.
    pressKey(calendar->window(), Qt::Key_Right);
    // The keys go to the calendar's own popup window, not to the city window. Right moves from the
    // 14th to the 15th, and Enter puts that day into the field and closes the popup.
    pressKey(calendar->window(), Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(dateField(form4)->text(), QStringLiteral("15/07/2027"));
}

void CityWindowTest::mainWindowTitleNamesTheTable_data() {
    // The steps are carried out in order in the same program, so a row can show how the title goes
    // from one kind of table to another. The title must follow the last table accepted.
    QTest::addColumn<QStringList>("tables"); // in turn: "typed", "picked", "point" or "refused"
    QTest::addColumn<QString>("title");
    const QString paris = QStringLiteral("Orvaline \u2014 Paris, lundi 21/06/2027");
    const QString point =
        QStringLiteral("Orvaline \u2014 48,8534\u00b0 N, 2,3488\u00b0 E, lundi 21/06/2027");
    QTest::newRow("at start") << QStringList() << "Orvaline";
    QTest::newRow("a table typed in the input window") << QStringList{"typed"} << "Orvaline";
    QTest::newRow("a city picked") << QStringList{"picked"} << paris;
    QTest::newRow("a point by its coordinates") << QStringList{"point"} << point;
    QTest::newRow("a city, then a typed table") << QStringList{"picked", "typed"} << "Orvaline";
    QTest::newRow("a typed table, then a city") << QStringList{"typed", "picked"} << paris;
    QTest::newRow("a city, then a point") << QStringList{"picked", "point"} << point;
    // The refused press leaves the table of Paris in the cells, so the title must go on naming
    // Paris: it tells what is shown, not what was last tried.
    QTest::newRow("a city, then a refused press") << QStringList{"picked", "refused"} << paris;
}

// Each step must succeed, or be refused with its message, before the next begins. The title is
// read once, after the last.
void CityWindowTest::mainWindowTitleNamesTheTable() {
    QFETCH(QStringList, tables);
    QFETCH(QString, title);
    orvaline::Form1* form1 = session_.form1();
    for (const QString& table : tables) {
        if (table == QLatin1String("typed")) {
            QWidget* form2 = openInputWindow(form1);
            QVERIFY(form2);
            fillEntry(form2, "06", "30", "19", "00", "Lundi");
            QCOMPARE(dialogProblem(pressCalculate(session_, form2), QString()), QString());
            QCOMPARE(shownCells(form1), workedExample1Cells());
            // A typed table is finished at this point; the rest of the loop deals with the city
            // window.
            continue;
        }
        QWidget* form4 = openCityWindow(form1);
        QVERIFY(form4);
        if (table == QLatin1String("picked")) {
            typeDate(form4, QStringLiteral("21/06/2027"));
            fillField(cityField(form4, QStringLiteral("ville")), QStringLiteral("Paris"));
            QTRY_VERIFY(placeList(form4)->isVisible());
            pressKey(form4, Qt::Key_Return);
            QTRY_VERIFY(!placeList(form4)->isVisible());
        } else {
            // "point" and "refused" differ in the latitude only, 95 being out of range. The empty
            // "Ville" clears the place that a step before may have picked, so that the coordinates
            // count.
            fillCityFields(form4, QString(), QStringLiteral("21/06/2027"),
                           table == QLatin1String("refused") ? QStringLiteral("95")
                                                             : QStringLiteral("48,8534"),
                           QStringLiteral("2,3488"), QStringLiteral("Europe/Paris"));
        }
        QCOMPARE(dialogProblem(pressCalculate(session_, form4),
                               table == QLatin1String("refused") ? badLatitude : QString()),
                 QString());
    }
    QCOMPARE(form1->windowTitle(), title);
}

void CityWindowTest::besideFrame_data() {
    QTest::addColumn<QRect>("frame"); // only its size counts
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");
    const QRect frame(0, 0, 300, 200);
    // The anchor covers x from 100 to 499, so the frame starts at 500 and ends before 800, inside
    // the area of 1000.
    QTest::newRow("room on the right")
        << frame << QRect(100, 100, 400, 300) << QRect(0, 0, 1000, 700) << QPoint(500, 100);
    // The anchor ends exactly at the edge of the area, which leaves no pixel on the right. On the
    // left the frame starts at 600 - 300 = 300.
    QTest::newRow("no room on the right: on the left")
        << frame << QRect(600, 100, 400, 300) << QRect(0, 0, 1000, 700) << QPoint(300, 100);
    // On the right the frame would end at 800 in an area of 700, and on the left it would start at
    // -200. Below, it starts at 100 + 300 = 400 and ends at 600, which fits.
    QTest::newRow("no room on either side: below")
        << frame << QRect(100, 100, 400, 300) << QRect(0, 0, 700, 700) << QPoint(100, 400);
    // A frame 400 high, level with the anchor at 400, would end at 800. It is raised by the 100
    // that are too many, to 300.
    QTest::newRow("on the right, raised to stay on the screen")
        << QRect(0, 0, 300, 400) << QRect(100, 400, 400, 300) << QRect(0, 0, 1000, 700)
        << QPoint(500, 300);
    // Pushed in on the right, the frame starts at 500 and covers 100 x 200 of the anchor; on the
    // left it covers as much. Below, raised to 300, it would cover 300 x 150. The sides are best,
    // and the right wins the tie.
    QTest::newRow("room nowhere: where the least of the anchor is hidden, right before left")
        << frame << QRect(200, 50, 400, 400) << QRect(0, 0, 800, 500) << QPoint(500, 50);
    // With a wider and lower anchor the order turns round: either side would hide 150 x 200, while
    // below, raised from 350 to 300, only 300 x 50 is hidden.
    QTest::newRow("room nowhere, the sides cut most: below, raised")
        << frame << QRect(150, 50, 500, 300) << QRect(0, 0, 800, 500) << QPoint(150, 300);
    // The area does not begin at 0, so code that compared with its width instead of its right edge
    // would go wrong. The frame starts at 64 + 400 = 464.
    QTest::newRow("an area beside a panel and under a bar")
        << frame << QRect(64, 32, 400, 300) << QRect(64, 32, 1000, 700) << QPoint(464, 32);
    // Nothing can make this frame fit. Its top left corner stays on the area, so that the title
    // bar can still be reached.
    QTest::newRow("a frame larger than the area: its corner on the area's")
        << QRect(0, 0, 900, 700) << QRect(100, 100, 400, 300) << QRect(10, 20, 800, 600)
        << QPoint(10, 20);
}

// Plain arithmetic on rectangles, tested without a window. The top left corner of `frame` is 0, 0
// in all rows, as it plays no part.
void CityWindowTest::besideFrame() {
    QFETCH(QRect, frame);
    QFETCH(QRect, anchor);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(orvaline::besideFrame(frame, anchor, area), expected);
}

// The main window's frame centred on each screen as openbox frames it (482 x 401), and a city
// window of 333 x 698 that may narrow to 300.
void CityWindowTest::besideRectByScreen_data() {
    QTest::addColumn<QRect>("frame"); // only its size counts
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("hidesNothing");
    const QRect city(0, 0, 333, 698);
    // The main window is centred at x = (1280 - 482) / 2 = 399 and y = (1024 - 401) / 2 = 311. Its
    // right edge gives 399 + 482 = 881, and the city window ends at 1214 and 1009, inside the
    // screen.
    QTest::newRow("1280 x 1024: on the right, whole")
        << city << QSize(1280, 1024) << QRect(881, 311, 333, 698) << true;
    // Level with the main window, at 183, the city window would end at 881 on a screen 768 high,
    // so its top moves up to 768 - 698 = 70.
    QTest::newRow("1366 x 768: on the right, raised to stay on the screen")
        << city << QSize(1366, 768) << QRect(924, 70, 333, 698) << true;
    QTest::newRow("1920 x 1080: on the right")
        << city << QSize(1920, 1080) << QRect(1201, 339, 333, 698) << true;
    // The main window ends at 299 + 482 = 781, which leaves 299 pixels beside it, one less than
    // the minimum width of 300. The window therefore goes below, at 759 + 401 = 1160, and ends at
    // 1858.
    QTest::newRow("1080 x 1920, a portrait screen: below")
        << city << QSize(1080, 1920) << QRect(299, 1160, 333, 698) << true;
    // A window 460 wide does not fit in the 1280 - 881 = 399 pixels on the right. The room is more
    // than the minimum of 300, so the window is narrowed to 399 and hides nothing.
    QTest::newRow("1280 x 1024, a wider window: narrowed to the room on the right")
        << QRect(0, 0, 460, 698) << QSize(1280, 1024) << QRect(881, 311, 399, 698) << true;
    // Less room beside than the window's minimum width, and too little below: at that minimum,
    // on the right, pushed in, where it hides a strip of the main window's right edge (left
    // hides as much).
    QTest::newRow("1024 x 768: narrowest, on the right, pushed in, hiding the least")
        << city << QSize(1024, 768) << QRect(724, 70, 300, 698) << false;
}

// besideRect() gives the place and size, and hidesNothingBeside() says whether the main window
// stays uncovered there. The two are called with the same arguments and must agree, as the caller
// may choose the kind of window by the second.
void CityWindowTest::besideRectByScreen() {
    QFETCH(QRect, frame);
    QFETCH(QSize, screen);
    QFETCH(QRect, expected);
    QFETCH(bool, hidesNothing);
    const QRect area(QPoint(0, 0), screen);
    QRect main(0, 0, 482, 401);
    main.moveTopLeft(
        QPoint((screen.width() - main.width()) / 2, (screen.height() - main.height()) / 2));
    const QSize minimum(300, 600);
    // A width below 300 in the result would break the minimum passed in; narrowing is allowed down
    // to that width and no further.
    QCOMPARE(orvaline::besideRect(frame, minimum, main, area), expected);
    QCOMPARE(orvaline::hidesNothingBeside(frame, minimum, main, area), hidesNothing);
}

void CityWindowTest::opensBesideTheMainWindow_data() {
    // The side is given by name and not by coordinates, since the real frames depend on fonts and
    // platform; the test works out from the frames themselves what the side demands.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("mainWindowAt"); // moved there by the user; (-1, -1): centred
    QTest::addColumn<QString>("side");
    QTest::newRow("a wide screen: on the right")
        << QSize(1920, 1080) << QPoint(-1, -1) << QStringLiteral("right");
    QTest::newRow("1366 x 768: on the right, clear of the main window")
        << QSize(1366, 768) << QPoint(-1, -1) << QStringLiteral("right");
    QTest::newRow("1280 x 1024: on the right, clear of the main window")
        << QSize(1280, 1024) << QPoint(-1, -1) << QStringLiteral("right");
    QTest::newRow("the main window at the screen's right edge: on the left")
        << QSize(1920, 1080) << QPoint(1440, 100) << QStringLiteral("left");
    // Tall enough below the main window for the city window with its "Prochaines heures".
    QTest::newRow("a portrait screen, too narrow for either side: below")
        << QSize(1080, 1920) << QPoint(-1, -1) << QStringLiteral("below");
    QTest::newRow("a screen too small for any side: where it hides least, a window of its own")
        << QSize(800, 800) << QPoint(-1, -1) << QStringLiteral("hiding");
}

void CityWindowTest::opensBesideTheMainWindow() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, mainWindowAt);
    QFETCH(QString, side);
    // Each row runs in two processes. The first writes a description of the screen, starts this
    // same row again as a child and reports its problem; the child skips this block and does the
    // real test. The screen is fixed when the application starts, so it cannot be changed in a
    // running one.
    if (!runningAsChildRow()) {
        // Each row starts the program on a screen of its own size.
        QTemporaryDir directory;
        // The directory and the file in it are removed when this block ends, so the child has to
        // finish before that, which it does as its result is read above the return.
        QVERIFY(directory.isValid());
        const QString config = directory.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                                  "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                  "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(screen.width())
                       .arg(screen.height())
                       .toUtf8());
        // Closing writes out what is still buffered. The child must find the whole file when it
        // starts.
        file.close();
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
        const QString problem = runCurrentRowInChildProcess();
        // The old value is put back whether or not the child succeeded, because the check that may
        // leave the function comes after it. Later rows and tests of this process would otherwise
        // start their children on this screen.
        qputenv("QT_QPA_PLATFORM", before);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }
    orvaline::Form1* form1 = session_.form1();
    const QRect area = form1->screen()->availableGeometry();
    // Confirms that the child really got the screen of its row. Without this, a description that
    // was ignored would let rows pass on the default screen.
    QCOMPARE(area.size(), screen);
    if (mainWindowAt != QPoint(-1, -1)) {
        form1->move(mainWindowAt);
        // A window system may carry out a move later, and the city window is placed from the main
        // window's frame, so the test waits until the frame has arrived.
        QTRY_COMPARE(form1->frameGeometry().topLeft(), mainWindowAt);
    }
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    // The frames, title bar and borders included, are compared, since these are what covers or
    // leaves free the other window.
    const QRect main = form1->frameGeometry();
    const QRect city = form4->frameGeometry();
    const QString where = QStringLiteral("city window at %1,%2 %3x%4 beside a main window at "
                                         "%5,%6 %7x%8 on a screen of %9x%10")
                              .arg(city.x())
                              .arg(city.y())
                              .arg(city.width())
                              .arg(city.height())
                              .arg(main.x())
                              .arg(main.y())
                              .arg(main.width())
                              .arg(main.height())
                              .arg(area.width())
                              .arg(area.height());
    QVERIFY2(area.contains(city.topLeft()), qPrintable(where));
    // The earlier sides have no room on this screen, or the row would not test its side.
    const bool roomRight = main.right() + city.width() <= area.right();
    const bool roomLeft = main.left() - city.width() >= area.left();
    const bool roomBelow = main.bottom() + city.height() <= area.bottom();
    if (side == QLatin1String("right")) {
        QVERIFY2(roomRight, qPrintable(where));
        // Level with the main window, or raised as far as the screen asks.
        QVERIFY2(city.left() == main.right() + 1 &&
                     (city.top() == main.top() || city.bottom() == area.bottom()),
                 qPrintable(where));
    } else if (side == QLatin1String("left")) {
        QVERIFY2(!roomRight && roomLeft, qPrintable(where));
        // The city window's last column must be the one just before the main window's first, so
        // the two touch without sharing a column.
        QVERIFY2(city.right() + 1 == main.left() && city.top() == main.top(), qPrintable(where));
    } else if (side == QLatin1String("below")) {
        QVERIFY2(!roomRight && !roomLeft && roomBelow, qPrintable(where));
        QVERIFY2(city.top() == main.bottom() + 1 && city.left() == main.left(), qPrintable(where));
    } else {
        // Nowhere whole: on the right, pushed into the screen, where it hides a strip of the
        // main window's right edge; below would cover most of both panels.
        QVERIFY2(!roomRight && !roomLeft && !roomBelow, qPrintable(where));
        QVERIFY2(area.contains(city), qPrintable(where));
        // Pushed against the right edge of the screen, and overlapping by necessity, as no side
        // has room.
        QVERIFY2(city.right() == area.right() && city.intersects(main), qPrintable(where));
        const QRect hidden = city.intersected(main);
        QVERIFY2(hidden.width() < main.width() / 2, qPrintable(where));
    }
    // Clear of the main window, it is kept above it; hiding part of it, it is a window of its
    // own, which the main window covers again once clicked.
    QVERIFY(form4->windowHandle());
    // A window with a transient parent is kept above that parent. The link is therefore wanted
    // only when nothing is hidden; otherwise the user could not bring the covered part of the main
    // window forward.
    QCOMPARE(form4->windowHandle()->transientParent(),
             city.intersects(main) ? nullptr : form1->windowHandle());
    // The window type goes with the link above: a dialog when clear of the main window, an
    // ordinary window when over it. The two lines together cover both cases, each being true of
    // itself in the other.
    QVERIFY2(city.intersects(main) || form4->windowType() == Qt::Dialog, qPrintable(where));
    QVERIFY2(!city.intersects(main) || form4->windowType() == Qt::Window, qPrintable(where));
}

// A day chosen in the calendar replaces the typed text, even when it is the day the field held
// under that text: the press then computes the day the calendar showed.
void CityWindowTest::calendarDayReplacesTheTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen"); // the day the field holds under the text, chosen again
    // The field held 14/07/2027. Typing 31/04/2027 gives it the day 31 but no date in April, so
    // the day it holds under the text is 31/07/2027, which is what the calendar opens on.
    QTest::newRow("a day that does not exist") << "31/04/2027"
                                               << "31/07/2027";
    QTest::newRow("a day written short") << "1/8/2027"
                                         << "01/08/2027";
}

// The day is chosen without moving in the calendar, so the field's date does not change, and code
// that waited for a change of date would leave the typed text standing. The press then shows which
// of the two is computed.
void CityWindowTest::calendarDayReplacesTheTypedText() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    fillCityFields(form4, QString(), QStringLiteral("14/07/2027"), QStringLiteral("48,8534"),
                   QStringLiteral("2,3488"), QStringLiteral("Europe/Paris"));
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    QTest::mouseClick(cityField(form4, QStringLiteral("ville")), Qt::LeftButton);
    // Tab from "Ville" leads into the date field, and the text is typed as it stands, slashes
    // included, so that a short form such as 1/8/2027 stays short.
    pressKey(form4, Qt::Key_Tab);
    typeText(form4, typed);
    QCOMPARE(dateField(form4)->text(), typed);
    QCalendarWidget* calendar = dateField(form4)->calendarWidget();
    QVERIFY(calendar);

    pressKey(form4, Qt::Key_F4);
    QTRY_VERIFY(calendar->isVisible());
    // Enter takes the day already selected in the calendar, the one the field holds under the
    // typed text.
    pressKey(calendar->window(), Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());

    // The text must now be the full date chosen. The press after it would otherwise refuse
    // 31/04/2027 as a day that does not exist.
    QCOMPARE(dateField(form4)->text(), chosen);
    QCOMPARE(dialogProblem(pressCalculate(session_, form4), QString()), QString());
    const QString line = summaryText(form4);
    QVERIFY2(line.contains(QLatin1Char(' ') + chosen + QStringLiteral(" : lever ")),
             qPrintable(line));
}

// Supplies main() with a QApplication and runs the slots. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header; without it
// the class's meta-object would be missing at link time.
QTEST_MAIN(CityWindowTest)
#include "tst_city_window.moc"
