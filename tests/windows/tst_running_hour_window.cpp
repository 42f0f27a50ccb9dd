// The running hour in the main window: which row is marked, and that the mark is seen (a band, bold
// text), heard (what a screen reader is told), moves nothing, and goes with a table that has none.
#include "form1.h"
#include "gui_test_support.h"
#include "ruler_column.h"

#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTest>

using namespace guitest;

namespace {

QString accessibleDescription(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Description)
                 : QStringLiteral("<no accessible interface>");
}

// "panel/name" of every label of the two panels that is bold (but the ruler rows, whose face is
// a black weight already), and of every one, ruler rows included, that a screen reader is told
// about.
struct Marks {
    QStringList bold;
    QStringList described;
};

Marks marksOf(orvaline::Form1* form1) {
    Marks marks;
    for (const QString& panelName : {QStringLiteral("Frame3"), QStringLiteral("Frame4")}) {
        QWidget* frame = panel(form1, panelName);
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            QString name = label->objectName();
            const bool rulerRow = qobject_cast<orvaline::RulerColumn*>(label->parentWidget());
            if (rulerRow) {
                name = label->parentWidget()->objectName() + QLatin1Char('.') + name;
            }
            // The separators "h" are one group; the one in the marked row is named by its text.
            if (name.startsWith(QLatin1String("Label28("))) {
                name = QStringLiteral("h-separator@%1").arg(label->geometry().top());
            }
            if (!rulerRow && label->font().bold()) {
                marks.bold.append(panelName + QLatin1Char('/') + name);
            }
            const QString description = accessibleDescription(label);
            if (!description.isEmpty()) {
                marks.described.append(panelName + QLatin1Char('/') + name + QLatin1Char('=') +
                                       description);
            }
        }
    }
    marks.bold.sort();
    marks.described.sort();
    return marks;
}

// The colour at a point of a panel as the window paints it.
QColor shownColour(QWidget* frame, QPoint at) {
    const QImage image = frame->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    return image.pixelColor(QPoint(qRound(at.x() * scale), qRound(at.y() * scale)));
}

} // namespace

class RunningHourTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void marksOneRow_data();
    void marksOneRow();
    void markMovesAndClears();
    void typedTableShowsNoMark();

private:
    bool calculateTyped();

    Session session_;
};

void RunningHourTest::init() {
    const QString problem = session_.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void RunningHourTest::cleanup() {
    const QString problems = session_.finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

bool RunningHourTest::calculateTyped() {
    QWidget* form2 = openInputWindow(session_.form1());
    if (!form2) {
        return false;
    }
    fillEntry(form2, QStringLiteral("06"), QStringLiteral("30"), QStringLiteral("19"),
              QStringLiteral("00"), QStringLiteral("Lundi"));
    return pressCalculate(session_, form2).isEmpty() &&
           shownCells(session_.form1()) == workedExample1Cells();
}

void RunningHourTest::marksOneRow_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QString>("numberName");
    QTest::addColumn<QString>("cellSuffix");
    QTest::addColumn<QString>("rulerName");
    QTest::addColumn<int>("row"); // 1..12 from the panel's top
    QTest::newRow("first day hour, at sunrise") << 0 << "Frame3"
                                                << "Label1"
                                                << "1(0)"
                                                << "Text1" << 1;
    QTest::newRow("fifth day hour") << 4 << "Frame3"
                                    << "Label5"
                                    << "5"
                                    << "Text1" << 5;
    QTest::newRow("last day hour, before sunset") << 11 << "Frame3"
                                                  << "Label12"
                                                  << "12"
                                                  << "Text1" << 12;
    QTest::newRow("first night hour, at sunset") << 12 << "Frame4"
                                                 << "Label13"
                                                 << "13(0)"
                                                 << "Text2" << 1;
    QTest::newRow("last night hour, before the next sunrise") << 23 << "Frame4"
                                                              << "Label24"
                                                              << "24"
                                                              << "Text2" << 12;
}

void RunningHourTest::marksOneRow() {
    QFETCH(int, hour);
    QFETCH(QString, panelName);
    QFETCH(QString, numberName);
    QFETCH(QString, cellSuffix);
    QFETCH(QString, rulerName);
    QFETCH(int, row);
    QVERIFY(calculateTyped());
    orvaline::Form1* form1 = session_.form1();
    QWidget* frame = panel(form1, panelName);
    QVERIFY(frame);
    auto* hourCell = frame->findChild<QLabel*>(QStringLiteral("h") + cellSuffix);
    QVERIFY(hourCell);
    const QStringList before = snapshot(form1);
    const QPoint rowMiddle(frame->findChild<QLabel*>(numberName)->geometry().center());
    // Between the hour number and the start time: the band shows there, nothing else does.
    const QPoint inBand(hourCell->geometry().left() - 3, rowMiddle.y());
    const QColor face = shownColour(frame, inBand);
    orvaline::RulerColumn* column = rulerColumn(form1, rulerName);
    auto* rulerRow = column->findChild<QLabel*>(QStringLiteral("row%1").arg(row));
    QVERIFY(rulerRow);
    const QPoint inRulerRow = rulerRow->mapTo(frame, QPoint(rulerRow->width() - 2, 1));
    const QColor rulerGrey = shownColour(frame, inRulerRow);

    form1->highlightHour(hour);
    QCoreApplication::processEvents();

    const QString separator = QStringLiteral("h-separator@%1").arg(hourCell->geometry().top());
    QStringList bold{
        panelName + QLatin1Char('/') + numberName, panelName + QStringLiteral("/h") + cellSuffix,
        panelName + QStringLiteral("/m") + cellSuffix, panelName + QLatin1Char('/') + separator};
    QStringList described{
        panelName + QLatin1Char('/') + numberName + QStringLiteral("=heure en cours"),
        panelName + QStringLiteral("/h") + cellSuffix + QStringLiteral("=heure en cours"),
        panelName + QStringLiteral("/m") + cellSuffix + QStringLiteral("=heure en cours"),
        panelName + QLatin1Char('/') + separator + QStringLiteral("=heure en cours"),
        panelName + QLatin1Char('/') + rulerName +
            QStringLiteral(".row%1=heure en cours").arg(row)};
    const Marks marks = marksOf(form1);
    bold.sort();
    described.sort();
    QCOMPARE(marks.bold, bold);
    QCOMPARE(marks.described, described);
    const QFontMetrics rulerMetrics(rulerRow->font());
    QVERIFY2(rulerMetrics.horizontalAdvance(rulerRow->text()) <= rulerRow->contentsRect().width(),
             qPrintable(rulerRow->text() + QStringLiteral(" is cut")));

    // Nothing moved, changed size or changed its text.
    QCOMPARE(snapshot(form1), before);
    const QColor band = shownColour(frame, inBand);
    QVERIFY2(band != face, qPrintable(band.name()));
    QCOMPARE(shownColour(frame, inRulerRow), band);
    QVERIFY(band != rulerGrey);
    // The row's neighbour keeps the panel's face.
    const int otherRowY = row == 12 ? inBand.y() - 24 : inBand.y() + 24;
    QCOMPARE(shownColour(frame, QPoint(inBand.x(), otherRowY)), face);
}

void RunningHourTest::markMovesAndClears() {
    QVERIFY(calculateTyped());
    orvaline::Form1* form1 = session_.form1();
    form1->highlightHour(3);
    form1->highlightHour(15);
    Marks marks = marksOf(form1);
    QVERIFY2(marks.described.size() == 5 &&
                 marks.described.contains(QStringLiteral("Frame4/Label16=heure en cours")),
             qPrintable(marks.described.join(QLatin1Char(','))));
    QVERIFY(!marks.bold.contains(QStringLiteral("Frame3/Label4")));

    form1->highlightHour(-1);
    marks = marksOf(form1);
    QCOMPARE(marks.bold, QStringList());
    QCOMPARE(marks.described, QStringList());
}

// The input window's table is what the user typed for some day: it says nothing of the present.
void RunningHourTest::typedTableShowsNoMark() {
    orvaline::Form1* form1 = session_.form1();
    form1->highlightHour(20);
    QVERIFY(calculateTyped());
    const Marks marks = marksOf(form1);
    QCOMPARE(marks.bold, QStringList());
    QCOMPARE(marks.described, QStringList());
}

QTEST_MAIN(RunningHourTest)
#include "tst_running_hour_window.moc"
