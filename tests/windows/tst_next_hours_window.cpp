// The section "Prochaines heures" of the city window, driven as a user drives it: a place and a
// date typed, a planet, its day, the hours and a span chosen with the mouse or the keys alone,
// "Chercher", the list read, and an entry chosen to show its day in the main window, its hour
// marked. The hours expected are worked out by hand from the ruler table and the reference
// sunrises and sunsets of tests/fixtures/sun.
#include "gui_test_support.h"
#include "hours/clock.h"
#include "hours/hour_follower.h"
#include "main/form1.h"
#include "main/hour_panel.h"
#include "main/ruler_column.h"
#include "widgets/wrapped_text.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace guitest;

namespace {

template <typename Control> Control* control(QWidget* form4, const char* name) {
    return form4 ? form4->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
}

// Fills the place by its coordinates (Ville left empty) and types the date's digits into the
// date field, which Tab from "Ville" reaches with its day selected.
void fillPlaceAndDate(QWidget* form4, const QString& latitude, const QString& longitude,
                      const QString& zone, QString date) {
    for (const auto& [name, text] :
         {std::pair{"latitude", latitude}, std::pair{"longitude", longitude},
          std::pair{"fuseau", zone}}) {
        fillField(cityField(form4, QString::fromLatin1(name)), text);
        closeOpenList(form4);
    }
    fillField(cityField(form4, QStringLiteral("ville")), QString());
    closeOpenList(form4);
    pressKey(form4, Qt::Key_Tab);
    typeText(form4, date.remove(QLatin1Char('/')));
}

void fillParis(QWidget* form4, const QString& date) {
    fillPlaceAndDate(form4, QStringLiteral("48,8534"), QStringLiteral("2,3488"),
                     QStringLiteral("Europe/Paris"), date);
}

// Picks a box's entry with the mouse: the box opened, the entry clicked in its list.
bool chooseWithMouse(QComboBox* box, const QString& text) {
    const int index = box ? box->findText(text) : -1;
    if (index < 0) {
        return false;
    }
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* list = box->view();
    if (!QTest::qWaitForWindowExposed(list->window())) {
        return false;
    }
    const QRect entry = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
    return QTest::qWaitFor([box, index] { return box->currentIndex() == index; });
}

QStringList entries(QListWidget* list) {
    QStringList texts;
    for (int row = 0; list && row < list->count(); ++row) {
        texts.append(list->item(row)->text());
    }
    return texts;
}

// The running hour's mark: "Jour 3" or "Nuit 9", the row counted from 0; "none" when no row.
QString markedRow(orvaline::Form1* form1) {
    for (const auto& [name, caption] : {std::pair{"Frame3", "Jour"}, std::pair{"Frame4", "Nuit"}}) {
        auto* side = qobject_cast<orvaline::HourPanel*>(panel(form1, QString::fromLatin1(name)));
        if (side && side->highlightedRow() >= 0) {
            return QStringLiteral("%1 %2")
                .arg(QString::fromLatin1(caption))
                .arg(side->highlightedRow());
        }
    }
    return QStringLiteral("none");
}

// "19 41": the hour and minute cells of a slot of a panel, counted from 0 at its top.
QString slotShown(orvaline::Form1* form1, bool night, int slot) {
    const QStringList cells = shownCells(form1);
    const qsizetype at = (night ? 26 : 0) + 2 * slot;
    return cells.value(at).section(QLatin1Char('='), 1) + QLatin1Char(' ') +
           cells.value(at + 1).section(QLatin1Char('='), 1);
}

class FixedClock : public orvaline::Clock {
public:
    explicit FixedClock(QDateTime instant) : instant_(std::move(instant)) {}
    QDateTime now() const override { return instant_; }

private:
    QDateTime instant_;
};

const QString paris = QStringLiteral("Europe/Paris");

// The "Lune" section's first line and its four texts, as a screen reader reads them.
QStringList moonShown(QWidget* form4) {
    auto* line = form4->findChild<QLabel*>(QStringLiteral("instantLune"));
    QStringList shown{line ? line->text() : QString()};
    for (const char* name : {"phaseLune", "signeLune", "demeureLune", "videLune"}) {
        auto* text = form4->findChild<orvaline::WrappedText*>(QString::fromLatin1(name));
        shown.append(text ? text->accessibleName() + QStringLiteral(": ") + text->text()
                          : QString());
    }
    return shown;
}

// Paris, vendredi 01/01/2027: the 1st day hour of Vénus, the 3rd and the 10th of the night,
// each with the Moon at its start: waning in Balance and void (from 4 h 27 until its ingress into
// Scorpion at 11 h 16), then in Scorpion, its next void from dimanche 03/01 at 14 h 33.
const QString friday1 =
    QStringLiteral("vendredi 01/01/2027 \u00b7 jour \u00b7 1re heure \u00b7 8 h 44 \u2013 9 h 26 "
                   "\u00b7 Lune d\u00e9croissante en Balance \u00b7 vide de course");
const QString friday3 =
    QStringLiteral("vendredi 01/01/2027 \u00b7 nuit \u00b7 3e heure \u00b7 19 h 41 \u2013 20 h 59 "
                   "\u00b7 Lune d\u00e9croissante en Scorpion");
const QString friday10 =
    QStringLiteral("vendredi 01/01/2027 \u00b7 nuit \u00b7 10e heure \u00b7 samedi 02/01 4 h 49 "
                   "\u2013 6 h 07 \u00b7 Lune d\u00e9croissante en Scorpion");

} // namespace

class NextHoursWindowTest : public GuiTestCase {
    Q_OBJECT

private slots:
    void controls();
    void accessibleNames_data();
    void accessibleNames();
    void tabOrderTopToBottom();
    void searchAndDoubleClick();
    void keyboardAlone();
    void outcomeLine_data();
    void outcomeLine();
    void refusals_data();
    void refusals();
    void fromTheRunningHour();
    void todayFromThePresent();
    void enterChoosesTheFirstAtOnce();
    void secondSunriseChosen();
    void moonSectionInstant_data();
    void moonSectionInstant();
    void polarMoonWhileAnotherPlaceIsFollowed();
    void moonTextsNamed();

private:
    QWidget* openCity();
    QList<DialogRecord> pressChercher(QWidget* form4);
};

QWidget* NextHoursWindowTest::openCity() {
    return openCityWindow(session_.form1());
}

QList<DialogRecord> NextHoursWindowTest::pressChercher(QWidget* form4) {
    auto* button = control<QPushButton>(form4, "Command3");
    QTEST_ASSERT(button);
    return session_.modals().expectDialogs([button] { QTest::mouseClick(button, Qt::LeftButton); });
}

void NextHoursWindowTest::controls() {
    QWidget* form4 = openCity();
    QVERIFY(form4);
    auto* section = control<QGroupBox>(form4, "Frame1");
    QVERIFY(section);
    // Named by its tab, beside the Moon's.
    auto* tabs = control<QTabWidget>(form4, "sections");
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(tabs->indexOf(section)), QStringLiteral("Prochaines heures"));
    QCOMPARE(section->accessibleName(), QStringLiteral("Prochaines heures"));
    // Below the summary line, inside the window (the section sits in a tab's page).
    orvaline::WrappedText* summary = summaryField(form4);
    const QRect sectionInWindow(section->mapTo(form4, QPoint(0, 0)), section->size());
    QVERIFY(sectionInWindow.top() > summary->geometry().bottom());
    QVERIFY(form4->rect().contains(sectionInWindow));

    const auto items = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; box && i < box->count(); ++i) {
            texts.append(box->itemText(i));
        }
        return texts;
    };
    QCOMPARE(
        items(control<QComboBox>(form4, "planete")),
        QStringList({"Saturne", "Jupiter", "Mars", "Soleil", "V\u00e9nus", "Mercure", "Lune"}));
    QCOMPARE(items(control<QComboBox>(form4, "heures")),
             QStringList({"de jour et de nuit", "de jour", "de nuit"}));
    QCOMPARE(items(control<QComboBox>(form4, "duree")),
             QStringList({"7 jours", "30 jours", "1 an"}));
    auto* onlyDay = control<QCheckBox>(form4, "seulJour");
    QVERIFY(onlyDay);
    QCOMPARE(onlyDay->text(), QStringLiteral("Seulement le jour de la plan\u00e8te"));
    QVERIFY(!onlyDay->isChecked());
    QCOMPARE(control<QPushButton>(form4, "Command3")->text(), QStringLiteral("Chercher"));
    QVERIFY(control<QListWidget>(form4, "trouvees")->count() == 0);
    QVERIFY(control<QLabel>(form4, "compte")->text().isEmpty());
}

void NextHoursWindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<int>("role");
    QTest::newRow("planete") << "planete"
                             << "Plan\u00e8te" << int(QAccessible::ComboBox);
    QTest::newRow("seulJour") << "seulJour"
                              << "Seulement le jour de la plan\u00e8te"
                              << int(QAccessible::CheckBox);
    QTest::newRow("heures") << "heures"
                            << "Heures" << int(QAccessible::ComboBox);
    QTest::newRow("duree") << "duree"
                           << "Dur\u00e9e" << int(QAccessible::ComboBox);
    QTest::newRow("Command3") << "Command3"
                              << "Chercher" << int(QAccessible::Button);
    QTest::newRow("trouvees") << "trouvees"
                              << "Heures trouv\u00e9es" << int(QAccessible::List);
}

void NextHoursWindowTest::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(int, role);
    QWidget* form4 = openCity();
    QVERIFY(form4);
    auto* widget = form4->findChild<QWidget*>(name);
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QVERIFY(iface->state().focusable);
    if (role != QAccessible::ComboBox) {
        QCOMPARE(iface->text(QAccessible::Name), accessibleName);
        return;
    }
    // Qt on Linux names a combo box by the entry it shows; a reader takes its name from its
    // label, which must say it (the section's title labels it too).
    QCOMPARE(widget->accessibleName(), accessibleName);
    QStringList labels;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
        labels.append(label->text(QAccessible::Name));
    }
    QVERIFY2(labels.contains(accessibleName), qPrintable(labels.join(QLatin1Char('|'))));
}

// From the summary line on, Tab walks the section from its top to its bottom, its tab first.
void NextHoursWindowTest::tabOrderTopToBottom() {
    QWidget* form4 = openCity();
    QVERIFY(form4);
    QTest::mouseClick(summaryField(form4), Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("resume"));
    QStringList reached;
    for (int i = 0; i < 10; ++i) {
        pressKey(form4, Qt::Key_Tab);
        reached.append(focusName());
    }
    QCOMPARE(reached, QStringList({"onglets", "planete", "seulJour", "heures", "duree", "phase",
                                   "luneEn", "sansVide", "Command3", "trouvees"}));
}

// Vénus on its own day over 7 days from vendredi 01/01/2027: the four hours of that day, and a
// double click on the third shows the day's table with its night hour 3 marked.
void NextHoursWindowTest::searchAndDoubleClick() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCity();
    QVERIFY(form4);
    fillParis(form4, QStringLiteral("01/01/2027"));
    QVERIFY(chooseWithMouse(control<QComboBox>(form4, "planete"), QStringLiteral("V\u00e9nus")));
    clickCheckBox(control<QCheckBox>(form4, "seulJour"));
    QVERIFY(control<QCheckBox>(form4, "seulJour")->isChecked());
    const QStringList tableBefore = shownCells(form1);

    QCOMPARE(dialogProblem(pressChercher(form4), QString()), QString());

    auto* list = control<QListWidget>(form4, "trouvees");
    const QStringList found = entries(list);
    QCOMPARE(found.size(), 4);
    QCOMPARE(found[0], friday1);
    QVERIFY(found[1].startsWith(
        QStringLiteral("vendredi 01/01/2027 \u00b7 jour \u00b7 8e heure \u00b7 13 h ")));
    QCOMPARE(found[2], friday3);
    QCOMPARE(found[3], friday10);
    QCOMPARE(control<QLabel>(form4, "compte")->text(), QStringLiteral("4 heures trouv\u00e9es."));
    for (int row = 0; row < list->count(); ++row) {
        QCOMPARE(list->item(row)->data(Qt::AccessibleTextRole).toString(), found[row]);
    }
    // The search shows nothing in the main window until an entry is chosen.
    QCOMPARE(shownCells(form1), tableBefore);

    const QRect third = list->visualItemRect(list->item(2));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());

    QCOMPARE(markedRow(form1), QStringLiteral("Nuit 2"));
    // The hour's start and end are the table's own boundaries 3 and 4 of the night.
    QCOMPARE(slotShown(form1, true, 2), QStringLiteral("19 41"));
    QCOMPARE(slotShown(form1, true, 3), QStringLiteral("20 59"));
    QCOMPARE(slotShown(form1, false, 0), QStringLiteral("8 44"));
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf("Vendredi"));
    QCOMPARE(rulerText(form1, QStringLiteral("Text2")), nightRulerTextOf("Vendredi"));
    QCOMPARE(rulerRows(form1, QStringLiteral("Text2")).value(2), QStringLiteral("V\u00e9nus"));
    // A screen reader hears the hour as chosen: it runs in days, not now.
    auto* chosenRuler = form1->findChild<QWidget*>(QStringLiteral("Text2"))
                            ->findChild<QLabel*>(orvaline::RulerColumn::rowName(2));
    QVERIFY(chosenRuler);
    QCOMPARE(chosenRuler->accessibleDescription(), QStringLiteral("heure choisie"));
    QVERIFY2(summaryText(form4).contains(QStringLiteral("vendredi 01/01/2027 : lever 8 h 44")),
             qPrintable(summaryText(form4)));
    // The list stays as it was, for another choice; the date is the chosen hour's day.
    QCOMPARE(entries(list), found);
    QCOMPARE(dateField(form4)->date(), QDate(2027, 1, 1));
}

// Mars, its own day, by day, over 30 days from 01/01/2027, all with the keys: the day hours 1
// and 8 of the four mardis; Down and Enter on the list choose the second.
void NextHoursWindowTest::keyboardAlone() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCity();
    QVERIFY(form4);
    fillParis(form4, QStringLiteral("01/01/2027"));
    QTest::mouseClick(summaryField(form4), Qt::LeftButton);

    pressKey(form4, Qt::Key_Tab); // the tabs, on "Prochaines heures"
    pressKey(form4, Qt::Key_Tab); // Planète: Saturne, then Jupiter, then Mars
    pressKey(form4, Qt::Key_Down);
    pressKey(form4, Qt::Key_Down);
    pressKey(form4, Qt::Key_Tab); // Seulement le jour de la planète
    pressKey(form4, Qt::Key_Space);
    pressKey(form4, Qt::Key_Tab); // Heures: de jour
    pressKey(form4, Qt::Key_Down);
    pressKey(form4, Qt::Key_Tab); // Durée: 30 jours
    pressKey(form4, Qt::Key_Down);
    pressKey(form4, Qt::Key_Tab); // Phase, Lune en, Sans Lune vide de course: as they are
    pressKey(form4, Qt::Key_Tab);
    pressKey(form4, Qt::Key_Tab);
    pressKey(form4, Qt::Key_Tab); // Chercher
    QCOMPARE(focusName(), QStringLiteral("Command3"));
    QCOMPARE(control<QComboBox>(form4, "planete")->currentText(), QStringLiteral("Mars"));
    QCOMPARE(control<QComboBox>(form4, "heures")->currentText(), QStringLiteral("de jour"));
    QCOMPARE(control<QComboBox>(form4, "duree")->currentText(), QStringLiteral("30 jours"));
    QVERIFY(control<QCheckBox>(form4, "seulJour")->isChecked());
    QCOMPARE(
        dialogProblem(session_.modals().expectDialogs([form4] { pressKey(form4, Qt::Key_Return); }),
                      QString()),
        QString());

    const QStringList found = entries(control<QListWidget>(form4, "trouvees"));
    QStringList kinds;
    for (const QString& entry : found) {
        kinds.append(entry.section(QStringLiteral(" \u00b7 "), 0, 2));
    }
    QStringList expected;
    for (const char* day : {"05", "12", "19", "26"}) {
        for (const char* ordinal : {"1re", "8e"}) {
            expected.append(QStringLiteral("mardi %1/01/2027 \u00b7 jour \u00b7 %2 heure")
                                .arg(QString::fromLatin1(day), QString::fromLatin1(ordinal)));
        }
    }
    QCOMPARE(kinds, expected);
    QCOMPARE(control<QLabel>(form4, "compte")->text(), QStringLiteral("8 heures trouv\u00e9es."));

    pressKey(form4, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("trouvees"));
    pressKey(form4, Qt::Key_Down);
    pressKey(form4, Qt::Key_Return);
    QCOMPARE(markedRow(form1), QStringLiteral("Jour 7"));
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf("Mardi"));
    QCOMPARE(rulerRows(form1, QStringLiteral("Text1")).value(7), QStringLiteral("Mars"));
    QVERIFY(summaryText(form4).contains(QStringLiteral("mardi 05/01/2027")));
    // The date field shows the chosen hour's day, as the table and the summary do.
    QCOMPARE(form4->findChild<QDateEdit*>(QStringLiteral("dateJour"))->text(),
             QStringLiteral("05/01/2027"));
    // The entry's times are the marked row's boundaries.
    const QString entry = found[1].section(QStringLiteral(" \u00b7 "), 3, 3);
    QCOMPARE(entry, QStringLiteral("%1 \u2013 %2")
                        .arg(slotShown(form1, false, 7).replace(QLatin1Char(' '), " h "),
                             slotShown(form1, false, 8).replace(QLatin1Char(' '), " h ")));
}

void NextHoursWindowTest::outcomeLine_data() {
    QTest::addColumn<QStringList>("place"); // latitude, longitude, time zone
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("planet");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");

    // Only lundi 17/05 has a table: on 18/05 the Sun rises and does not set, and stays up.
    QTest::newRow("Troms\u00f8 into the midnight sun")
        << QStringList{"69,6496", "18,957", "Europe/Oslo"} << "17/05/2027"
        << "Lune"
        << "4 heures trouv\u00e9es, 6 jours sans table (jour ou nuit polaire) pass\u00e9s." << 4;
    // A start without a table is no refusal: it is passed over like the others.
    QTest::newRow("Longyearbyen from a day of polar night")
        << QStringList{"78,2232", "15,6267", "Arctic/Longyearbyen"} << "10/02/2027"
        << "Mars"
        << "4 heures trouv\u00e9es, 6 jours sans table (jour ou nuit polaire) pass\u00e9s." << 4;
    // dimanche 4, lundi 3, mardi 4, mercredi 3, jeudi 3, vendredi 4.
    QTest::newRow("Paris from dimanche 26/12/2100")
        << QStringList{"48,8534", "2,3488", "Europe/Paris"} << "26/12/2100"
        << "V\u00e9nus"
        << "21 heures trouv\u00e9es. Recherche arr\u00eat\u00e9e au 31/12/2100." << 21;
}

void NextHoursWindowTest::outcomeLine() {
    QFETCH(QStringList, place);
    QFETCH(QString, date);
    QFETCH(QString, planet);
    QFETCH(QString, line);
    QFETCH(int, count);
    QWidget* form4 = openCity();
    QVERIFY(form4);
    fillPlaceAndDate(form4, place[0], place[1], place[2], date);
    QVERIFY(chooseWithMouse(control<QComboBox>(form4, "planete"), planet));

    QCOMPARE(dialogProblem(pressChercher(form4), QString()), QString());

    QCOMPARE(control<QLabel>(form4, "compte")->text(), line);
    auto* list = control<QListWidget>(form4, "trouvees");
    QCOMPARE(list->count(), count);
    // A screen reader on the list hears the count with it.
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description), line);
}

void NextHoursWindowTest::refusals_data() {
    QTest::addColumn<QStringList>("place"); // latitude, longitude, time zone
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");

    QTest::newRow("no place") << QStringList{"", "", ""} << "01/01/2027"
                              << "Choisissez une ville, ou indiquez la latitude, la longitude et "
                                 "le fuseau horaire.";
    QTest::newRow("latitude 91") << QStringList{"91", "2,35", paris} << "01/01/2027"
                                 << "La latitude doit \u00eatre un nombre de degr\u00e9s entre -90 "
                                    "et 90, par exemple 48,85.";
    QTest::newRow("01/01/2101") << QStringList{"48,85", "2,35", paris} << "01/01/2101"
                                << "La date doit \u00eatre comprise entre le 01/01/1900 et le "
                                   "31/12/2100.";
    QTest::newRow("a date Samoa skipped")
        << QStringList{"-13,8333", "-171,7667", "Pacific/Apia"} << "30/12/2011"
        << "Le 30/12/2011 n'existe pas dans le fuseau horaire Pacific/Apia.";
}

// The box says why, and neither the list, its count nor the main window changes.
void NextHoursWindowTest::refusals() {
    QFETCH(QStringList, place);
    QFETCH(QString, date);
    QFETCH(QString, message);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCity();
    QVERIFY(form4);
    fillParis(form4, QStringLiteral("01/01/2027"));
    QVERIFY(chooseWithMouse(control<QComboBox>(form4, "planete"), QStringLiteral("V\u00e9nus")));
    clickCheckBox(control<QCheckBox>(form4, "seulJour"));
    QCOMPARE(dialogProblem(pressChercher(form4), QString()), QString());
    auto* list = control<QListWidget>(form4, "trouvees");
    QCOMPARE(entries(list).size(), 4);

    fillPlaceAndDate(form4, place[0], place[1], place[2], date);
    const QStringList listBefore = entries(list);
    const QString countBefore = control<QLabel>(form4, "compte")->text();
    const QStringList mainWindowBefore = snapshot(form1);

    QCOMPARE(dialogProblem(pressChercher(form4), message), QString());

    QCOMPARE(entries(list), listBefore);
    QCOMPARE(control<QLabel>(form4, "compte")->text(), countBefore);
    QCOMPARE(snapshot(form1), mainWindowBefore);
}

// After "Maintenant" at 3:00 on samedi 02/01/2027 in Paris, vendredi's night still runs: of
// Vénus's hours on its day only the 10th of that night is still to come.
void NextHoursWindowTest::fromTheRunningHour() {
    orvaline::Form1* form1 = session_.form1();
    form1->hourFollower()->setClock(std::make_shared<FixedClock>(
        QDateTime(QDate(2027, 1, 2), QTime(3, 0), QTimeZone(paris.toUtf8()))));
    QWidget* form4 = openCity();
    QVERIFY(form4);
    fillParis(form4, QStringLiteral("15/06/2027"));
    auto* now = control<QPushButton>(form4, "Command2");
    QVERIFY(now);
    QCOMPARE(dialogProblem(
                 session_.modals().expectDialogs([now] { QTest::mouseClick(now, Qt::LeftButton); }),
                 QString()),
             QString());
    QVERIFY(form1->hourFollower()->followsNow());
    QVERIFY(chooseWithMouse(control<QComboBox>(form4, "planete"), QStringLiteral("V\u00e9nus")));
    clickCheckBox(control<QCheckBox>(form4, "seulJour"));

    QCOMPARE(dialogProblem(pressChercher(form4), QString()), QString());

    auto* list = control<QListWidget>(form4, "trouvees");
    QCOMPARE(entries(list), QStringList{friday10});
    pressKey(form4, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("trouvees"));
    pressKey(form4, Qt::Key_Enter);
    // The chosen hour is marked, not the one that runs now (vendredi's 8th night hour).
    QCOMPARE(markedRow(form1), QStringLiteral("Nuit 9"));
    QVERIFY(!form1->hourFollower()->followsNow());
}

// At 2:50 on dimanche 03/01/2027 in Paris, samedi 02/01's night still runs, and its 3rd hour
// (19 h 4x) is over: "Chercher" on that day lists only Saturne's 10th night hour, still to come.
void NextHoursWindowTest::todayFromThePresent() {
    orvaline::Form1* form1 = session_.form1();
    form1->hourFollower()->setClock(std::make_shared<FixedClock>(
        QDateTime(QDate(2027, 1, 3), QTime(2, 50), QTimeZone(paris.toUtf8()))));
    QWidget* form4 = openCity();
    QVERIFY(form4);
    fillParis(form4, QStringLiteral("02/01/2027"));
    QVERIFY(chooseWithMouse(control<QComboBox>(form4, "planete"), QStringLiteral("Saturne")));
    clickCheckBox(control<QCheckBox>(form4, "seulJour"));

    QCOMPARE(dialogProblem(pressChercher(form4), QString()), QString());

    const QStringList found = entries(control<QListWidget>(form4, "trouvees"));
    QStringList kinds;
    for (const QString& entry : found) {
        kinds.append(entry.section(QStringLiteral(" \u00b7 "), 0, 2));
    }
    QCOMPARE(kinds, QStringList{"samedi 02/01/2027 \u00b7 nuit \u00b7 10e heure"});
    QVERIFY(found.value(0).contains(QStringLiteral(" \u00b7 dimanche 03/01 ")));
}

// A second search, once the first one's entry was chosen: its own first entry is the current
// one, so that Enter on the list chooses it at once.
void NextHoursWindowTest::enterChoosesTheFirstAtOnce() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCity();
    QVERIFY(form4);
    fillParis(form4, QStringLiteral("01/01/2027"));
    QVERIFY(chooseWithMouse(control<QComboBox>(form4, "planete"), QStringLiteral("V\u00e9nus")));
    clickCheckBox(control<QCheckBox>(form4, "seulJour"));
    QCOMPARE(dialogProblem(pressChercher(form4), QString()), QString());
    auto* list = control<QListWidget>(form4, "trouvees");
    // Scrolled into view first, as a user scrolls to an entry below the list's fold.
    list->scrollToItem(list->item(3));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                       list->visualItemRect(list->item(3)).center());
    QCOMPARE(markedRow(form1), QStringLiteral("Nuit 9"));

    // Mars on its day from 01/01: mardi 05/01's first day hour comes first.
    QVERIFY(chooseWithMouse(control<QComboBox>(form4, "planete"), QStringLiteral("Mars")));
    QCOMPARE(dialogProblem(pressChercher(form4), QString()), QString());
    QCOMPARE(list->currentRow(), 0);
    pressKey(form4, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("trouvees"));
    pressKey(form4, Qt::Key_Return);
    QCOMPARE(markedRow(form1), QStringLiteral("Jour 0"));
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf("Mardi"));
}

// Vorkuta, samedi 22/05/2027: the Sun rises at 0 h 05 and again at 23 h 59, where a second
// planetary day of the date begins. Saturne's hours of both are listed, and one of the second
// opens that day's table, not the first's.
void NextHoursWindowTest::secondSunriseChosen() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCity();
    QVERIFY(form4);
    fillPlaceAndDate(form4, QStringLiteral("67,4974"), QStringLiteral("64,0603"),
                     QStringLiteral("Europe/Moscow"), QStringLiteral("22/05/2027"));
    QVERIFY(chooseWithMouse(control<QComboBox>(form4, "planete"), QStringLiteral("Saturne")));
    clickCheckBox(control<QCheckBox>(form4, "seulJour"));
    QCOMPARE(dialogProblem(pressChercher(form4), QString()), QString());

    auto* list = control<QListWidget>(form4, "trouvees");
    const QStringList found = entries(list);
    QCOMPARE(found.size(), 8);
    QVERIFY2(found[0].startsWith(QStringLiteral(
                 "samedi 22/05/2027 \u00b7 jour \u00b7 1re heure \u00b7 0 h 05 \u2013 ")),
             qPrintable(found[0]));
    QVERIFY2(found[4].startsWith(QStringLiteral("samedi 22/05/2027 \u00b7 jour \u00b7 1re heure "
                                                "\u00b7 23 h 59 \u2013 dimanche 23/05 ")),
             qPrintable(found[4]));

    list->scrollToItem(list->item(4)); // as the wheel would bring it into view
    const QRect fifth = list->visualItemRect(list->item(4));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, fifth.center());
    QCOMPARE(markedRow(form1), QStringLiteral("Jour 0"));
    QCOMPARE(slotShown(form1, false, 0), QStringLiteral("23 59"));
    QCOMPARE(rulerRows(form1, QStringLiteral("Text1")).value(0), QStringLiteral("Saturne"));
}

// The instant the "Lune" section is for, in each of its cases: the sunrise of the day computed,
// the start of an hour chosen, the present while "Maintenant" follows, and, on a polar day, the
// day's local midnight (computed) or the present (followed).
void NextHoursWindowTest::moonSectionInstant_data() {
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("gesture"); // "Calculer", "choisir" or "Maintenant"
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("refused");         // the press shows a message box
    QTest::addColumn<QStringList>("expected"); // the line, then texts; fewer: only those checked
    const QDateTime unused;
    QTest::newRow("the sunrise of the day computed")
        << "48,8534"
        << "2,3488" << paris << "Calculer" << unused << false
        << QStringList{
               QStringLiteral("Au lever du soleil, vendredi 01/01/2027 \u00e0 8 h 44"),
               QStringLiteral("Phase de la Lune: d\u00e9croissante, \u00e9clair\u00e9e \u00e0 35 % "
                              "\u2014 nouvelle lune le jeudi 07/01/2027 \u00e0 21 h 24"),
               QStringLiteral("Signe de la Lune: Balance, jusqu'au vendredi 01/01/2027 \u00e0 "
                              "11 h 16 (puis Scorpion)"),
               QStringLiteral("Demeure lunaire: 17e demeure, jusqu'au samedi 02/01/2027 \u00e0 "
                              "3 h 47"),
               QStringLiteral("Lune vide de course: oui, depuis le vendredi 01/01/2027 \u00e0 "
                              "4 h 27 (sextile \u00e0 Jupiter), jusqu'au vendredi 01/01/2027 "
                              "\u00e0 11 h 16")};
    QTest::newRow("the start of an hour chosen: Vénus's 3rd of the night")
        << "48,8534"
        << "2,3488" << paris << "choisir" << unused << false
        << QStringList{QStringLiteral("Au d\u00e9but de l'heure choisie, vendredi 01/01/2027 "
                                      "\u00e0 19 h 41")};
    QTest::newRow("the present while Maintenant follows")
        << "48,8534"
        << "2,3488" << paris << "Maintenant"
        << QDateTime(QDate(2027, 1, 2), QTime(3, 0), QTimeZone(paris.toUtf8())) << false
        << QStringList{QStringLiteral("Maintenant, samedi 02/01/2027")};
    QTest::newRow("a polar day computed: its local midnight")
        << "69,6496"
        << "18,957"
        << "Europe/Oslo"
        << "Calculer" << unused << true
        << QStringList{QStringLiteral("\u00c0 minuit (pas de lever ce jour-l\u00e0), lundi "
                                      "21/06/2027 \u00e0 0 h 00")};
    QTest::newRow("a polar day followed: the present")
        << "69,6496"
        << "18,957"
        << "Europe/Oslo"
        << "Maintenant" << QDateTime(QDate(2027, 6, 21), QTime(14, 0), QTimeZone("Europe/Oslo"))
        << false << QStringList{QStringLiteral("Maintenant, lundi 21/06/2027")};
}

void NextHoursWindowTest::moonSectionInstant() {
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QString, zone);
    QFETCH(QString, gesture);
    QFETCH(QDateTime, now);
    QFETCH(bool, refused);
    QFETCH(QStringList, expected);
    orvaline::Form1* form1 = session_.form1();
    if (now.isValid()) {
        form1->hourFollower()->setClock(std::make_shared<FixedClock>(now));
    }
    QWidget* form4 = openCity();
    QVERIFY(form4);
    const QString date =
        zone == paris ? QStringLiteral("01/01/2027") : QStringLiteral("21/06/2027");
    fillPlaceAndDate(form4, latitude, longitude, zone, date);
    QList<DialogRecord> dialogs;
    if (gesture == QLatin1String("Calculer")) {
        dialogs = pressCalculate(session_, form4);
    } else if (gesture == QLatin1String("Maintenant")) {
        auto* button = control<QPushButton>(form4, "Command2");
        dialogs = session_.modals().expectDialogs(
            [button] { QTest::mouseClick(button, Qt::LeftButton); });
    } else {
        QVERIFY(
            chooseWithMouse(control<QComboBox>(form4, "planete"), QStringLiteral("V\u00e9nus")));
        clickCheckBox(control<QCheckBox>(form4, "seulJour"));
        QCOMPARE(dialogProblem(pressChercher(form4), QString()), QString());
        auto* list = control<QListWidget>(form4, "trouvees");
        QCOMPARE(list->item(2)->text(), friday3);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                           list->visualItemRect(list->item(2)).center());
    }
    QCOMPARE(dialogs.size(), refused ? 1 : 0);
    const QStringList shown = moonShown(form4);
    QCOMPARE(shown.mid(0, expected.size()), expected);
    // Every text is there, on polar days too.
    for (const QString& text : shown) {
        QVERIFY2(!text.endsWith(QStringLiteral(": ")) && !text.isEmpty(), qPrintable(text));
    }
}

// The section's texts are read-only and named as a screen reader announces them, and no control
// of the window shares a name with one of them.
// Asked for a polar day while "Maintenant" follows Paris, the window keeps Paris's table but
// shows the Moon of the day asked for: looking at the "Lune" tab, or the follower's next minute,
// must not bring back the present's Moon at Paris in its place.
void NextHoursWindowTest::polarMoonWhileAnotherPlaceIsFollowed() {
    session_.form1()->hourFollower()->setClock(std::make_shared<FixedClock>(
        QDateTime(QDate(2027, 1, 2), QTime(3, 0), QTimeZone(paris.toUtf8()))));
    QWidget* form4 = openCity();
    QVERIFY(form4);
    fillParis(form4, QStringLiteral("02/01/2027"));
    auto* now = control<QPushButton>(form4, "Command2");
    QVERIFY(session_.modals()
                .expectDialogs([now] { QTest::mouseClick(now, Qt::LeftButton); })
                .isEmpty());
    QCOMPARE(moonShown(form4).value(0), QStringLiteral("Maintenant, samedi 02/01/2027"));

    fillPlaceAndDate(form4, QStringLiteral("69,6496"), QStringLiteral("18,957"),
                     QStringLiteral("Europe/Oslo"), QStringLiteral("21/06/2027"));
    QCOMPARE(pressCalculate(session_, form4).size(), 1);
    const QString polarMidnight = QStringLiteral(
        "\u00c0 minuit (pas de lever ce jour-l\u00e0), lundi 21/06/2027 \u00e0 0 h 00");
    QCOMPARE(moonShown(form4).value(0), polarMidnight);
    auto* tabs = control<QTabWidget>(form4, "sections");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      tabs->tabBar()->tabRect(1).center());
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Lune"));
    QCOMPARE(moonShown(form4).value(0), polarMidnight);
    // The follower's next wake-up, brought forward.
    auto* wakeUp = session_.form1()->hourFollower()->findChild<QTimer*>(QStringLiteral("wakeUp"));
    QVERIFY(wakeUp && wakeUp->isActive());
    QSignalSpy woke(session_.form1()->hourFollower(), &orvaline::HourFollower::changed);
    wakeUp->start(0);
    QVERIFY(woke.wait(2000));
    QCOMPARE(moonShown(form4).value(0), polarMidnight);

    // "Maintenant" again: the present's Moon at Paris.
    fillParis(form4, QStringLiteral("02/01/2027"));
    QVERIFY(session_.modals()
                .expectDialogs([now] { QTest::mouseClick(now, Qt::LeftButton); })
                .isEmpty());
    QCOMPARE(moonShown(form4).value(0), QStringLiteral("Maintenant, samedi 02/01/2027"));
}

void NextHoursWindowTest::moonTextsNamed() {
    QWidget* form4 = openCity();
    QVERIFY(form4);
    const QStringList names{QStringLiteral("Phase de la Lune"), QStringLiteral("Signe de la Lune"),
                            QStringLiteral("Demeure lunaire"),
                            QStringLiteral("Lune vide de course")};
    QStringList found;
    for (const char* name : {"phaseLune", "signeLune", "demeureLune", "videLune"}) {
        auto* text = form4->findChild<orvaline::WrappedText*>(QString::fromLatin1(name));
        QVERIFY2(text, name);
        QVERIFY(text->isReadOnly());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(text);
        QVERIFY(iface);
        QVERIFY(iface->state().readOnly);
        found.append(iface->text(QAccessible::Name));
    }
    QCOMPARE(found, names);
    const auto widgets = form4->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (qobject_cast<orvaline::WrappedText*>(widget) || !widget->isEnabled()) {
            continue;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        QVERIFY2(!names.contains(name) || qobject_cast<QLabel*>(widget),
                 qPrintable(widget->objectName() + QStringLiteral(" is named ") + name));
    }
}

QTEST_MAIN(NextHoursWindowTest)
#include "tst_next_hours_window.moc"
