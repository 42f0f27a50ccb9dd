// The city window "Ville et date", driven as a user drives it: "Choisir la ville et la date"
// from the menu bar, a place typed and picked from its list with the keys, a date typed, a
// press of "Calculer les heures planétaires", and then what the main window and the message
// boxes show.
#include "form1.h"
#include "gui_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using namespace guitest;

namespace {

QLineEdit* field(QWidget* form4, const QString& name) {
    return form4 ? form4->findChild<QLineEdit*>(name) : nullptr;
}

QDateEdit* dateField(QWidget* form4) {
    return form4 ? form4->findChild<QDateEdit*>(QStringLiteral("dateJour")) : nullptr;
}

// Types a date "dd/MM/yyyy" into the date field: Tab from "Ville" selects its day, and the
// field moves on to the next part once one is complete, so only the digits are typed.
void typeDate(QWidget* form4, QString date) {
    QTest::mouseClick(field(form4, QStringLiteral("ville")), Qt::LeftButton);
    pressKey(form4, Qt::Key_Tab);
    typeText(form4, date.remove(QLatin1Char('/')));
}

// The texts of the five fields: Ville, Date, Latitude, Longitude, Fuseau horaire.
QStringList cityFields(QWidget* form4) {
    QStringList texts;
    for (const char* name : {"ville", "latitude", "longitude", "fuseau"}) {
        QLineEdit* edit = field(form4, QString::fromLatin1(name));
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
    auto fill = [pasted](QWidget* target, const QString& text) {
        if (pasted) {
            pasteIntoField(target, text);
        } else {
            fillField(target, text);
        }
    };
    fill(field(form4, QStringLiteral("latitude")), latitude);
    fill(field(form4, QStringLiteral("longitude")), longitude);
    fill(field(form4, QStringLiteral("fuseau")), zone);
    if (!date.isEmpty()) {
        typeDate(form4, date);
    }
    fill(field(form4, QStringLiteral("ville")), ville);
    // Leave no completion list open over the window.
    pressKey(form4, Qt::Key_Escape);
}

void closeWithTitleBarButton(QWidget* window) {
    QWindow* handle = window->windowHandle();
    QTEST_ASSERT(handle);
    handle->close();
}

const QString missingPlace = QStringLiteral(
    "Choisissez une ville, ou indiquez la latitude, la longitude et le fuseau horaire.");
const QString badLatitude = QStringLiteral(
    "La latitude doit \u00eatre un nombre de degr\u00e9s entre -90 et 90, par exemple 48,85.");
const QString badLongitude = QStringLiteral(
    "La longitude doit \u00eatre un nombre de degr\u00e9s entre -180 et 180, par exemple 2,35.");
const QString badDate =
    QStringLiteral("La date doit \u00eatre comprise entre le 01/01/1900 et le 31/12/2100.");

QString unknownZone(const QString& shown) {
    return QStringLiteral("Le fuseau horaire \u00ab\u00a0%1\u00a0\u00bb est inconnu.").arg(shown);
}

} // namespace

class CityWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndControls();
    void accessibleNames_data();
    void accessibleNames();
    void openWhileOpenKeepsEntriesAndBringsItToFront();
    void closeAndReopen_data();
    void closeAndReopen();
    void refusals_data();
    void refusals();

private:
    Session session_;
};

void CityWindowTest::init() {
    const QString problem = session_.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void CityWindowTest::cleanup() {
    const QString problems = session_.finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void CityWindowTest::windowAndControls() {
    orvaline::Form1* form1 = session_.form1();
    const QStringList mainWindowBefore = snapshot(form1);
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    QCOMPARE(form4->windowTitle(), QStringLiteral("Ville et date"));
    QCOMPARE(form4->parentWidget(), form1);
    QVERIFY(form4->isWindow());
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
    QVERIFY(date->maximumDate() > QDate(2100, 12, 31));

    auto* button = form4->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Calculer les heures plan\u00e9taires"));
    QLineEdit* summary = field(form4, QStringLiteral("resume"));
    QVERIFY(summary);
    QVERIFY(summary->isReadOnly());
    QVERIFY(summary->text().isEmpty());
    for (const char* name : {"ville", "latitude", "longitude", "fuseau"}) {
        QLineEdit* edit = field(form4, QString::fromLatin1(name));
        QVERIFY2(edit && edit->text().isEmpty() && !edit->isReadOnly(), name);
        QVERIFY2(edit->maxLength() >= 1000000, name);
        QVERIFY2(edit->isVisible(), name);
    }
    // Every control lies inside the window, none over another.
    const QList<QWidget*> controls{field(form4, QStringLiteral("ville")),
                                   date,
                                   field(form4, QStringLiteral("latitude")),
                                   field(form4, QStringLiteral("longitude")),
                                   field(form4, QStringLiteral("fuseau")),
                                   button,
                                   summary,
                                   form4->findChild<QLabel*>(QStringLiteral("credit"))};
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

void CityWindowTest::openWhileOpenKeepsEntriesAndBringsItToFront() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    fillCityFields(form4, QString(), QStringLiteral("14/07/2027"), QStringLiteral("45,76"),
                   QStringLiteral("4,84"), QStringLiteral("Europe/Paris"));
    QLineEdit* latitude = field(form4, QStringLiteral("latitude"));
    QTest::mouseClick(latitude, Qt::LeftButton);
    pressKey(form4, Qt::Key_End);
    typeText(form4, QStringLiteral("5"));
    const QStringList typed = cityFields(form4);
    QCOMPARE(typed, QStringList({"", "14/07/2027", "45,765", "4,84", "Europe/Paris"}));
    const QPoint place = form4->pos();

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

void CityWindowTest::closeAndReopen_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("right after opening") << "opened";
    QTest::newRow("with fields filled and never pressed") << "typed";
    QTest::newRow("after a refused press") << "refused";
}

void CityWindowTest::closeAndReopen() {
    QFETCH(QString, before);
    orvaline::Form1* form1 = session_.form1();
    QPointer<QWidget> form4 = openCityWindow(form1);
    QVERIFY(form4);
    if (before != QLatin1String("opened")) {
        fillCityFields(form4, QString(), QStringLiteral("01/01/2030"), QStringLiteral("95"),
                       QStringLiteral("2"), QStringLiteral("Europe/Paris"));
    }
    if (before == QLatin1String("refused")) {
        QCOMPARE(dialogProblem(pressCalculate(session_, form4), badLatitude), QString());
    }
    const QStringList mainWindowBefore = snapshot(form1);

    closeWithTitleBarButton(form4);
    QTRY_VERIFY(!form4 || !form4->isVisible());
    processDeferredDeletes();
    QVERIFY2(!form4, "the closed city window was kept, not discarded");
    QVERIFY(topLevelsNamed(QStringLiteral("Form4")).isEmpty());
    QCOMPARE(snapshot(form1), mainWindowBefore);

    QWidget* fresh = openCityWindow(form1);
    QVERIFY(fresh);
    QCOMPARE(topLevelsNamed(QStringLiteral("Form4")).size(), 1);
    QCOMPARE(
        cityFields(fresh),
        QStringList({"", QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), "", "", ""}));
    QCOMPARE(snapshot(form1), mainWindowBefore);
}

void CityWindowTest::refusals_data() {
    QTest::addColumn<QStringList>("fields"); // Ville, Date, Latitude, Longitude, Fuseau horaire
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("expectedMessage");

    const QString paris = QStringLiteral("Europe/Paris");
    const QString million(1000000, QLatin1Char('9'));
    QTest::newRow("nothing filled") << QStringList{"", "", "", "", ""} << false << missingPlace;
    QTest::newRow("no Ville, no time zone")
        << QStringList{"", "", "48,85", "2,35", ""} << false << missingPlace;
    QTest::newRow("no Ville, no latitude")
        << QStringList{"", "", "", "2,35", paris} << false << missingPlace;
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
    QTest::newRow("latitude with an exponent")
        << QStringList{"", "", "4e1", "2,35", paris} << false << badLatitude;
    QTest::newRow("latitude of a million digits, pasted")
        << QStringList{"", "", million, "2,35", paris} << true << badLatitude;
    QTest::newRow("longitude 180,01")
        << QStringList{"", "", "48,85", "180,01", paris} << false << badLongitude;
    QTest::newRow("longitude -200")
        << QStringList{"", "", "48,85", "-200", paris} << false << badLongitude;
    QTest::newRow("longitude with two separators")
        << QStringList{"", "", "48,85", "2,3,5", paris} << false << badLongitude;
    QTest::newRow("time zone in lower case")
        << QStringList{"", "", "48,85", "2,35", "europe/paris"} << false
        << unknownZone(QStringLiteral("europe/paris"));
    QTest::newRow("time zone that Qt would read as a rule")
        << QStringList{"", "", "48,85", "2,35", "Foo"} << false
        << unknownZone(QStringLiteral("Foo"));
    QTest::newRow("time zone as a POSIX rule") << QStringList{"", "", "48,85", "2,35", "CET-1CEST"}
                                               << false << unknownZone(QStringLiteral("CET-1CEST"));
    QTest::newRow("time zone of a million characters, pasted, quoted short")
        << QStringList{"", "", "48,85", "2,35", QString(1000000, QLatin1Char('Z'))} << true
        << unknownZone(QString(40, QLatin1Char('Z')) + QChar(0x2026));
    QTest::newRow("time zone with a line break, pasted")
        << QStringList{"", "", "48,85", "2,35", "Europe/\nParis"} << true
        << unknownZone(QStringLiteral("Europe/ Paris"));
    QTest::newRow("31/12/1899") << QStringList{"", "31/12/1899", "48,85", "2,35", paris} << false
                                << badDate;
    QTest::newRow("01/01/2101") << QStringList{"", "01/01/2101", "48,85", "2,35", paris} << false
                                << badDate;
}

void CityWindowTest::refusals() {
    QFETCH(QStringList, fields);
    QFETCH(bool, pasted);
    QFETCH(QString, expectedMessage);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    fillCityFields(form4, fields[0], fields[1], fields[2], fields[3], fields[4], pasted);
    const QStringList before = cityFields(form4);
    const QStringList mainWindowBefore = snapshot(form1);

    QCOMPARE(dialogProblem(pressCalculate(session_, form4), expectedMessage), QString());

    QCOMPARE(snapshot(form1), mainWindowBefore);
    QVERIFY(form4->isVisible());
    QCOMPARE(cityWindow(), form4);
    QCOMPARE(cityFields(form4), before);
    QVERIFY(field(form4, QStringLiteral("resume"))->text().isEmpty());
}

QTEST_MAIN(CityWindowTest)
#include "tst_city_window.moc"
