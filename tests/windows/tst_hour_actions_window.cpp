// What "Prochaines heures" does with the hours it lists, driven as a user drives it: "Exporter vers
// l'agenda…" to a file named in place of the save dialog, and "M'avertir" on a desktop where no
// notification service answers (the suite runs on a session bus address that leads nowhere), the
// alert then shown in a box of the program's own that blocks nothing.
#include "alerts/alert_schedule.h"
#include "city/hour_actions.h"
#include "city/print_row.h"
#include "gui_test_support.h"
#include "hours/clock_change_watch.h"
#include "hours/hour_follower.h"
#include "main/form1.h"
#include "test_clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace guitest;

namespace {

using testclock::SetClock;

template <typename Control> Control* control(QWidget* form4, const char* name) {
    return form4 ? form4->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
}

// 7 h 00 in Paris on Friday 01/01/2027, before Vénus's first hour (8 h 44 – 9 h 26).
const QDateTime fridayMorning(QDate(2027, 1, 1), QTime(6, 0), QTimeZone::utc());

} // namespace

class HourActionsWindowTest : public GuiTestCase {
    Q_OBJECT

private slots:
    void controls();
    void exportToAFile_data();
    void exportToAFile();
    void alertsWithoutANotificationService();
    void aSetClockAimsTheAlertsAgain();
    void printAndSavePdf();

private:
    // Vénus on its own day from Friday 01/01/2027, at the place typed in "Ville" or, with none,
    // at Paris's point.
    QWidget* venusFound(const QString& ville);
};

QWidget* HourActionsWindowTest::venusFound(const QString& ville) {
    QWidget* form4 = openCityWindow(session_.form1());
    if (!form4) {
        return nullptr;
    }
    const QList<std::pair<const char*, QString>> fields{{"ville", ville},
                                                        {"latitude", QStringLiteral("48,8534")},
                                                        {"longitude", QStringLiteral("2,3488")},
                                                        {"fuseau", QStringLiteral("Europe/Paris")}};
    for (const auto& [name, text] : fields) {
        if (ville.isEmpty() || QByteArray(name) == "ville") {
            fillField(control<QLineEdit>(form4, name), text);
            closeOpenList(form4);
        }
    }
    QTest::mouseClick(control<QLineEdit>(form4, "ville"), Qt::LeftButton);
    pressKey(form4, Qt::Key_Tab);
    typeText(form4, QStringLiteral("01012027"));
    auto* planet = control<QComboBox>(form4, "planete");
    planet->setCurrentIndex(planet->findText(QStringLiteral("V\u00e9nus")));
    clickCheckBox(control<QCheckBox>(form4, "seulJour"));
    const QList<DialogRecord> none = session_.modals().expectDialogs(
        [form4] { QTest::mouseClick(control<QPushButton>(form4, "Command3"), Qt::LeftButton); });
    if (!none.isEmpty() || control<QListWidget>(form4, "trouvees")->count() != 4) {
        return nullptr;
    }
    return form4;
}

void HourActionsWindowTest::controls() {
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    auto* warn = control<QCheckBox>(form4, "avertir");
    QVERIFY(warn);
    QCOMPARE(warn->text(), QStringLiteral("M'avertir"));
    QVERIFY(!warn->isChecked());
    auto* minutes = control<QSpinBox>(form4, "minutesAvant");
    QVERIFY(minutes);
    QCOMPARE(minutes->value(), 5);
    QCOMPARE(minutes->minimum(), 0);
    QCOMPARE(minutes->maximum(), 60);
    QCOMPARE(minutes->accessibleName(), QStringLiteral("minutes avant"));
    auto* exportButton = control<QPushButton>(form4, "Command4");
    QCOMPARE(exportButton->text(), QStringLiteral("Exporter vers l'agenda\u2026"));
    // Nothing to export before a search.
    QVERIFY(!exportButton->isEnabled());
    // That an alert lives while the program runs is said before ticking, and on the line below
    // once ticked.
    const QString life = QStringLiteral("Une alerte ne vit que tant qu'Orvaline est ouvert.");
    QCOMPARE(warn->toolTip(), life);
    QCOMPARE(warn->accessibleDescription(), life);
    auto* line = control<QLabel>(form4, "etatAlertes");
    QVERIFY(!line->isVisible());
    clickCheckBox(warn);
    QVERIFY(line->isVisible());
    QVERIFY2(line->text().endsWith(life), qPrintable(line->text()));
    clickCheckBox(warn);
    QVERIFY(!line->isVisible());
}

void HourActionsWindowTest::exportToAFile_data() {
    QTest::addColumn<QString>("chosen");  // within a fresh folder; empty: the dialog cancelled
    QTest::addColumn<QString>("message"); // the error box's, "%1" the path; empty: none
    QTest::newRow("a new file") << "orvaline-venus-lyon.ics" << QString();
    QTest::newRow("a folder") << "."
                              << "\u00ab\u00a0%1\u00a0\u00bb est un dossier : choisissez un nom "
                                 "de fichier.";
    QTest::newRow("cancelled") << QString() << QString();
}

void HourActionsWindowTest::exportToAFile() {
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    QWidget* form4 = venusFound(QStringLiteral("Lyon"));
    QVERIFY(form4);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = chosen.isEmpty() ? QString() : QDir(folder.path()).filePath(chosen);
    QString offered;
    auto* actions = form4->findChild<orvaline::HourActions*>();
    QVERIFY(actions);
    actions->setFileChooser([&offered, &path](QWidget*, const QString& name) {
        offered = name;
        return QString(path);
    });
    const QList<DialogRecord> dialogs = session_.modals().expectDialogs(
        [form4] { QTest::mouseClick(control<QPushButton>(form4, "Command4"), Qt::LeftButton); });
    QCOMPARE(offered, QStringLiteral("orvaline-venus-lyon.ics"));
    if (!message.isEmpty()) {
        QCOMPARE(dialogProblem(dialogs, message.arg(path)), QString());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
        return;
    }
    QVERIFY(dialogs.isEmpty());
    if (chosen.isEmpty()) {
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text.count(QStringLiteral("BEGIN:VEVENT")), 4);
    QVERIFY(text.contains(QStringLiteral("SUMMARY:Heure de V\u00e9nus (1re du jour) \u2014 Lyon")));
    // No reminder unless "M'avertir" is ticked.
    QVERIFY(!text.contains(QStringLiteral("VALARM")));
    auto* line = control<QLabel>(form4, "etatAlertes");
    QVERIFY(line->text().startsWith(
        QStringLiteral("4 heures export\u00e9es dans orvaline-venus-lyon.ics.")));
    // A new search lists other hours: the line no longer tells of the file written before.
    auto* planet = control<QComboBox>(form4, "planete");
    planet->setCurrentIndex(planet->findText(QStringLiteral("Mars")));
    const QList<DialogRecord> none = session_.modals().expectDialogs(
        [form4] { QTest::mouseClick(control<QPushButton>(form4, "Command3"), Qt::LeftButton); });
    QVERIFY(none.isEmpty());
    QVERIFY(!line->isVisible());
    clickCheckBox(control<QCheckBox>(form4, "avertir"));
    QVERIFY(line->isVisible());
    QTRY_VERIFY2(
        line->text().endsWith(QStringLiteral("Une alerte ne vit que tant qu'Orvaline est ouvert.")),
        qPrintable(line->text()));
    QVERIFY2(!line->text().contains(QStringLiteral("export")), qPrintable(line->text()));
}

void HourActionsWindowTest::alertsWithoutANotificationService() {
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    auto* actions = form4->findChild<orvaline::HourActions*>();
    orvaline::AlertSchedule* schedule = actions->alertSchedule();
    auto clock = std::make_shared<SetClock>();
    clock->set(fridayMorning);
    schedule->setClock(clock);
    QVERIFY(venusFound(QString()) == form4);

    auto* warn = control<QCheckBox>(form4, "avertir");
    clickCheckBox(warn);
    QVERIFY(warn->isChecked());
    // Said at once, before any alert is due.
    QTRY_VERIFY(control<QLabel>(form4, "etatAlertes")
                    ->text()
                    .startsWith(QStringLiteral("Aucun service de notification du bureau ne "
                                               "r\u00e9pond")));
    // 8 h 44 in Paris, five minutes before.
    const QDateTime notice(QDate(2027, 1, 1), QTime(7, 39), QTimeZone::utc());
    QVERIFY(qAbs(schedule->nextAlert().secsTo(notice)) < 60);

    // The alerts run on while the main window is minimised.
    session_.form1()->showMinimized();
    clock->set(schedule->nextAlert());
    auto* timer = schedule->findChild<QTimer*>(QStringLiteral("alertTimer"));
    QVERIFY(timer && timer->isActive());
    timer->start(0);
    QTRY_VERIFY(topLevelNamed(QStringLiteral("alerte")) &&
                topLevelNamed(QStringLiteral("alerte"))->isVisible());
    auto* box = qobject_cast<QMessageBox*>(topLevelNamed(QStringLiteral("alerte")));
    QVERIFY(box);
    QVERIFY(!box->isModal());
    QCOMPARE(
        box->text(),
        QStringLiteral("Heure de V\u00e9nus \u00e0 48,8534\u00b0 N, 2,3488\u00b0 E dans 5 min"));
    QVERIFY2(box->informativeText().startsWith(
                 QStringLiteral("1re heure du jour, vendredi 01/01/2027, de 8 h 44 \u00e0 9 h 26")),
             qPrintable(box->informativeText()));

    // With the box still open, the window answers: no minutes before, then unticked.
    auto* minutes = control<QSpinBox>(form4, "minutesAvant");
    minutes->setFocus();
    minutes->selectAll();
    typeText(form4, QStringLiteral("0"));
    QCOMPARE(minutes->value(), 0);
    QVERIFY(qAbs(schedule->nextAlert().secsTo(notice.addSecs(300))) < 60);
    clickCheckBox(warn);
    QVERIFY(!warn->isChecked());
    QVERIFY(!schedule->isActive());
    QVERIFY(!timer->isActive());
    box->close();
}

// The main window's watch tells of a set clock: the alerts are aimed again at once, and the first
// hour's, whose moments the jump passed while the hour still runs, is given once, late.
void HourActionsWindowTest::aSetClockAimsTheAlertsAgain() {
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    orvaline::AlertSchedule* schedule = form4->findChild<orvaline::HourActions*>()->alertSchedule();
    auto clock = std::make_shared<SetClock>();
    clock->set(fridayMorning);
    schedule->setClock(clock);
    QVERIFY(venusFound(QString()) == form4);
    clickCheckBox(control<QCheckBox>(form4, "avertir"));
    const QDateTime firstNotice = schedule->nextAlert();

    // Set ahead to 8 h 50 in Paris, within Vénus's first hour (8 h 44 – 9 h 26).
    clock->set(QDateTime(QDate(2027, 1, 1), QTime(7, 50), QTimeZone::utc()));
    session_.form1()->hourFollower()->clockChangeWatch()->clockWasSet();
    QTRY_VERIFY(topLevelNamed(QStringLiteral("alerte")) &&
                topLevelNamed(QStringLiteral("alerte"))->isVisible());
    auto* box = qobject_cast<QMessageBox*>(topLevelNamed(QStringLiteral("alerte")));
    QCOMPARE(box->text(), QStringLiteral("Heure de V\u00e9nus \u00e0 48,8534\u00b0 N, "
                                         "2,3488\u00b0 E (alerte en retard)"));
    // Aimed at the next hour's notice now.
    QVERIFY(schedule->nextAlert() > firstNotice.addSecs(3600));
    box->close();
}

// "Imprimer…" opens the preview of the week from the date's day; "Enregistrer en PDF…" writes
// the week or the month to the file named.
void HourActionsWindowTest::printAndSavePdf() {
    QWidget* form4 = venusFound(QStringLiteral("Lyon"));
    QVERIFY(form4);
    // The preview opens without a loop of its own: the watcher answers it once it is shown.
    const QList<DialogRecord> preview = session_.modals().expectDialogs([form4] {
        QTest::mouseClick(control<QPushButton>(form4, "Command5"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    });
    QCOMPARE(preview.size(), 1);
    QCOMPARE(preview[0].className, QStringLiteral("QPrintPreviewDialog"));
    QCOMPARE(preview[0].title,
             QStringLiteral("Imprimer \u2014 Heures plan\u00e9taires \u2014 Lyon"));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList offered;
    auto* row = form4->findChild<orvaline::PrintRow*>();
    QVERIFY(row);
    row->setFileChooser([&offered, &folder](QWidget*, const QString& name) {
        offered.append(name);
        return folder.filePath(name);
    });
    auto* period = control<QComboBox>(form4, "periode");
    QCOMPARE(period->itemText(0), QStringLiteral("une semaine"));
    QCOMPARE(period->itemText(1), QStringLiteral("un mois"));
    for (const int index : {0, 1}) {
        period->setCurrentIndex(index);
        const QList<DialogRecord> none = session_.modals().expectDialogs([form4] {
            QTest::mouseClick(control<QPushButton>(form4, "Command6"), Qt::LeftButton);
        });
        QVERIFY(none.isEmpty());
    }
    QCOMPARE(offered, QStringList({"orvaline-lyon-semaine-2027-01-01.pdf",
                                   "orvaline-lyon-mois-2027-01-01.pdf"}));
    for (const QString& name : offered) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }
    // The month's five pages weigh more than the week's one.
    QVERIFY(QFileInfo(folder.filePath(offered[1])).size() >
            QFileInfo(folder.filePath(offered[0])).size());
}

QTEST_MAIN(HourActionsWindowTest)
#include "tst_hour_actions_window.moc"
