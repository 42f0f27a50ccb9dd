// The calendar day of the hours in the main window, for tables from the sky: where midnight falls
// in the panels, as a mark seen over the bar (its date under the pointer), heard from the cells
// after it, never moving a control; none for a typed table. Run at one scale and at two.
//
// The times are those of tests/fixtures/sun (astronomy-engine), divided by hand: Paris, vendredi
// 01/01/2027, sunset 17:04:13, night hours of 78 min 19 s: the 6th runs from 23:35:47 to 0:54:06,
// so midnight falls 0.309 of the way into it; Tromsø, lundi 17/05/2027, sunset at 0:19 on the
// 18th, midnight 0.832 of the way into the 12th day hour.
#include "gui_test_support.h"
#include "main/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

using namespace guitest;

namespace {

QLineEdit* cityField(QWidget* form4, const QString& name) {
    return form4 ? form4->findChild<QLineEdit*>(name) : nullptr;
}

// The place by its coordinates, Ville empty, and the date typed digit by digit.
bool computeForPoint(QWidget* form4, const QStringList& place, QString date) {
    const QStringList names{"latitude", "longitude", "fuseau"};
    for (qsizetype i = 0; i < names.size(); ++i) {
        fillField(cityField(form4, names[i]), place[i]);
        closeOpenList(form4);
    }
    fillField(cityField(form4, QStringLiteral("ville")), QString());
    closeOpenList(form4);
    pressKey(form4, Qt::Key_Tab);
    typeText(form4, date.remove(QLatin1Char('/')));
    auto* button = form4->findChild<QPushButton*>(QStringLiteral("Command1"));
    if (!button) {
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

QString descriptionOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Description) : QStringLiteral("<none>");
}

// "slot=description" for each of a panel's 13 slots whose hour or minute cell is described; the
// two cells of a slot must tell the same.
QStringList describedSlots(QWidget* frame, bool night) {
    QStringList described;
    const QStringList names = cellNames();
    for (int slot = 0; slot < 13; ++slot) {
        const qsizetype at = (night ? 26 : 0) + 2 * slot;
        auto* hour = frame->findChild<QLabel*>(names[at].section(QLatin1Char('='), 0, 0));
        auto* minute = frame->findChild<QLabel*>(names[at + 1].section(QLatin1Char('='), 0, 0));
        if (!hour || !minute) {
            return {QStringLiteral("missing cells of slot %1").arg(slot)};
        }
        const QString text = descriptionOf(hour);
        if (descriptionOf(minute) != text) {
            return {QStringLiteral("slot %1 tells %2 and %3")
                        .arg(slot)
                        .arg(text, descriptionOf(minute))};
        }
        if (!text.isEmpty()) {
            described.append(QStringLiteral("%1=%2").arg(slot).arg(text));
        }
    }
    return described;
}

QWidget* midnightMark(QWidget* frame) {
    return frame ? frame->findChild<QWidget*>(QStringLiteral("minuit")) : nullptr;
}

// The colour of a logical point of a panel, on every device pixel it covers at this scale.
QColor colourAt(QWidget* frame, QPoint at) {
    const QImage image = frame->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    return image.pixelColor(QPoint(qRound(at.x() * scale), qRound(at.y() * scale)));
}

// The panel's snapshot lines but the mark's own, which moves to its midnight.
QStringList withoutMark(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines) {
        if (!line.contains(QLatin1String(" minuit ("))) {
            kept.append(line);
        }
    }
    return kept;
}

} // namespace

class CalendarDayWindowTest : public GuiTestCase {
    Q_OBJECT

private slots:
    void midnightMarked_data();
    void midnightMarked();
    void typedTableHasNoMark();
};

void CalendarDayWindowTest::midnightMarked_data() {
    QTest::addColumn<QStringList>("place"); // latitude, longitude, time zone
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("panelName"); // where midnight falls
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("newDate");
    QTest::addColumn<int>("firstSlotAfter"); // in that panel; the other panel's slots all after
                                             // (for "Jour") or none (for "Nuit")

    QTest::newRow("Paris, a winter night")
        << QStringList{"48,8534", "2,3488", "Europe/Paris"} << "01/01/2027"
        << "Frame4" << 5 << 0.309 << "samedi 02/01/2027" << 6;
    QTest::newRow("Troms\u00f8, midnight before sunset")
        << QStringList{"69,6496", "18,957", "Europe/Oslo"} << "17/05/2027"
        << "Frame3" << 11 << 0.832 << "mardi 18/05/2027" << 12;
}

void CalendarDayWindowTest::midnightMarked() {
    QFETCH(QStringList, place);
    QFETCH(QString, date);
    QFETCH(QString, panelName);
    QFETCH(int, row);
    QFETCH(double, fraction);
    QFETCH(QString, newDate);
    QFETCH(int, firstSlotAfter);
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    const QStringList before = snapshot(form1);

    QList<DialogRecord> dialogs =
        session_.modals().expectDialogs([&] { QVERIFY(computeForPoint(form4, place, date)); });
    QCOMPARE(dialogProblem(dialogs, QString()), QString());
    QCoreApplication::processEvents();

    const bool night = panelName == QLatin1String("Frame4");
    QWidget* marked = panel(form1, panelName);
    QWidget* other = panel(form1, night ? QStringLiteral("Frame3") : QStringLiteral("Frame4"));
    QWidget* mark = midnightMark(marked);
    QVERIFY(mark);
    QVERIFY(mark->isVisible());
    QVERIFY(!midnightMark(other)->isVisible());
    QCOMPARE(descriptionOf(mark), newDate);
    // The pointer over the bar below midnight shows the date, though the city window is the
    // active one.
    QVERIFY(form4->isActiveWindow());
    QTest::mouseMove(mark, QPoint(2, mark->height() - 4));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), newDate);
    QToolTip::hideText();

    // Over the bar (120 twips from the panel's left, 135 wide) and the margin up to the hour
    // numbers (360), never over a number, a cell or the ruler column.
    const QRect bar = twips(120, 600, 135, 4335);
    QCOMPARE(mark->geometry().left(), bar.left());
    QVERIFY(mark->geometry().right() < pixels(360));
    // The bar changes colour at midnight: its own colour above, the mark's below, and the mark's
    // arrow in the margin at that height.
    const int midnight = pixels(600) + qRound((row + fraction) * pixels(360));
    const QColor barColour = night ? QColor(Qt::black) : QColor(Qt::white);
    const QColor above = colourAt(marked, QPoint(bar.center().x(), midnight - 4));
    const QColor below = colourAt(marked, QPoint(bar.center().x(), midnight + 3));
    QCOMPARE(above.name(), barColour.name());
    QVERIFY2(below != barColour && below.blue() > 150 && below.red() < 100,
             qPrintable(below.name()));
    QCOMPARE(colourAt(marked, QPoint(bar.right() + 2, midnight)).name(), below.name());
    const QColor face = colourAt(marked, QPoint(bar.right() + 2, midnight - 8));
    QVERIFY(face != below);
    // To the end of the bar, whose other panel keeps its colour all along.
    QCOMPARE(colourAt(marked, QPoint(bar.center().x(), bar.bottom())).name(), below.name());
    QCOMPARE(colourAt(other, QPoint(bar.center().x(), bar.bottom())).name(),
             (night ? QColor(Qt::white) : QColor(Qt::black)).name());

    // The cells after midnight tell their date; those before tell nothing.
    QStringList after;
    for (int slot = firstSlotAfter; slot < 13; ++slot) {
        after.append(QStringLiteral("%1=%2").arg(slot).arg(newDate));
    }
    QCOMPARE(describedSlots(marked, night), after);
    QStringList allAfter;
    for (int slot = 0; !night && slot < 13; ++slot) {
        allAfter.append(QStringLiteral("%1=%2").arg(slot).arg(newDate));
    }
    QCOMPARE(describedSlots(other, !night), allAfter);

    // Nothing else moved or changed size: only texts changed.
    const auto geometries = [](const QStringList& lines) {
        QStringList kept;
        for (const QString& line : withoutMark(lines)) {
            kept.append(line.section(QStringLiteral(" text="), 0, 0)
                            .section(QStringLiteral(" title="), 0, 0));
        }
        return kept;
    };
    QCOMPARE(geometries(snapshot(form1)).mid(1), geometries(before).mid(1));
}

// The input window's table is hours typed for a weekday, of no calendar date: no mark, nothing
// told, even just after a table from the sky had them.
void CalendarDayWindowTest::typedTableHasNoMark() {
    orvaline::Form1* form1 = session_.form1();
    QWidget* form4 = openCityWindow(form1);
    QVERIFY(form4);
    QList<DialogRecord> dialogs = session_.modals().expectDialogs([&] {
        QVERIFY(computeForPoint(form4, {"48,8534", "2,3488", "Europe/Paris"}, "01/01/2027"));
    });
    QCOMPARE(dialogProblem(dialogs, QString()), QString());
    QVERIFY(midnightMark(panel(form1, QStringLiteral("Frame4")))->isVisible());

    QWidget* form2 = openInputWindow(form1);
    QVERIFY(form2);
    fillEntry(form2, QStringLiteral("06"), QStringLiteral("30"), QStringLiteral("19"),
              QStringLiteral("00"), QStringLiteral("Lundi"));
    QCOMPARE(dialogProblem(pressCalculate(session_, form2), QString()), QString());
    QCOMPARE(shownCells(form1), workedExample1Cells());
    for (const QString& name : {QStringLiteral("Frame3"), QStringLiteral("Frame4")}) {
        QWidget* frame = panel(form1, name);
        QVERIFY(!midnightMark(frame)->isVisible());
        QCOMPARE(describedSlots(frame, name == QLatin1String("Frame4")), QStringList());
    }
}

QTEST_MAIN(CalendarDayWindowTest)
#include "tst_calendar_day_window.moc"
