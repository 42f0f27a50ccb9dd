// The running hour in the main window: which row is marked, and that the mark is seen (a band, bold
// text), heard (what a screen reader is told), moves nothing, and goes with a table that has none;
// then "Maintenant" in the city window, on a clock the test sets: the planetary day that holds the
// present, its hour marked and counted down in the title, followed across boundaries, the next
// sunrise, a resume, a set clock, a minimised window and a polar day, and the tables that show no
// mark.
//
// The instants are those of tests/fixtures/sun (astronomy-engine) for Paris, divided by hand:
// Monday 21 June 2027, sunrise 1813549615.955, sunset 1813607868.723, next sunrise
// 1813636029.106, so day hours of 4854.397 s and night hours of 2346.699 s.
#include "gui_test_support.h"
#include "hours/clock.h"
#include "hours/clock_change_watch.h"
#include "hours/hour_follower.h"
#include "main/form1.h"
#include "main/ruler_column.h"
#include "test_clock.h"
#include "widgets/wrapped_text.h"

#include <QAccessible>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <cmath>
#include <memory>

using namespace guitest;

namespace {

using testclock::SetClock;
using testclock::utc;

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

constexpr double sunrise = 1813549615.955;
constexpr double sunset = 1813607868.723;
constexpr double nextSunrise = 1813636029.106;
constexpr double dayHour = (sunset - sunrise) / 12;

// Orvaline's Sun and astronomy-engine's agree to well within this.
bool nearInstant(const QDateTime& shown, double reference) {
    return shown.isValid() &&
           std::abs(static_cast<double>(shown.toMSecsSinceEpoch()) / 1000.0 - reference) < 2;
}

// Escape closes the completion list that typing opens, as a user does before moving on.
void typeInto(QWidget* form4, const QString& name, const QString& text) {
    fillField(cityField(form4, name), text);
    pressKey(form4, Qt::Key_Escape);
}

void click(QWidget* form4, const QString& buttonName) {
    auto* button = form4->findChild<QPushButton*>(buttonName);
    QTEST_ASSERT(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// A point typed with its zone, then "Maintenant" pressed.
void followPoint(QWidget* form4, const QString& latitude, const QString& longitude,
                 const QString& zone) {
    typeInto(form4, QStringLiteral("latitude"), latitude);
    typeInto(form4, QStringLiteral("longitude"), longitude);
    typeInto(form4, QStringLiteral("fuseau"), zone);
    click(form4, QStringLiteral("Command2"));
}

QString markedNumber(orvaline::Form1* form1) {
    const Marks marks = marksOf(form1);
    for (const QString& mark : marks.described) {
        if (mark.contains(QLatin1String("/Label")) && !mark.contains(QLatin1String("/Label28"))) {
            return mark.section(QLatin1Char('='), 0, 0);
        }
    }
    return {};
}

} // namespace

class RunningHourTest : public GuiTestCase {
    Q_OBJECT

protected:
    // Every test runs on a clock it sets itself.
    void programStarted() override;

private slots:
    void marksOneRow_data();
    void marksOneRow();
    void markMovesAndClears();
    void typedTableShowsNoMark();

    void nowShowsTheRunningDay_data();
    void nowShowsTheRunningDay();
    void followsAcrossBoundariesAndSunrise();
    void resumeAfterAnHour();
    void minimisedTitleWakesOncePerHour();
    void wakeUpAfterTheClockMoved_data();
    void wakeUpAfterTheClockMoved();
    void clockChangeNoticedAtOnce_data();
    void clockChangeNoticedAtOnce();
    void tableOfADate_data();
    void tableOfADate();
    void typedTableEndsTheFollowing();
    void polarDayTriesAgainAtMidnight();
    void moonTabWakesForTheMoon();
    void secondSunriseOfADateShowsItsDay();

private:
    bool calculateTyped();
    // Opens the city window on the set clock with "Paris" in "Ville".
    QWidget* cityWindowAtParis(double now);
    // The wake-up the follower waits for, come: the clock set to the instant it aimed at, or to
    // another (a machine that slept), and the timer run at once rather than waited for.
    bool wakeUp(std::optional<double> instead = std::nullopt);
    orvaline::HourFollower* follower() const { return session_.form1()->hourFollower(); }
    QString title() const { return session_.form1()->windowTitle(); }

    std::shared_ptr<SetClock> clock_;
};

void RunningHourTest::programStarted() {
    clock_ = std::make_shared<SetClock>();
    follower()->setClock(clock_);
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

QWidget* RunningHourTest::cityWindowAtParis(double now) {
    clock_->set(utc(now));
    QWidget* form4 = openCityWindow(session_.form1());
    if (form4) {
        typeInto(form4, QStringLiteral("ville"), QStringLiteral("Paris"));
    }
    return form4;
}

bool RunningHourTest::wakeUp(std::optional<double> instead) {
    auto* timer = follower()->findChild<QTimer*>(QStringLiteral("wakeUp"));
    if (!timer || !timer->isActive()) {
        return false;
    }
    clock_->set(instead ? utc(*instead) : follower()->nextWakeUp());
    QSignalSpy reckoned(follower(), &orvaline::HourFollower::changed);
    timer->start(0);
    return reckoned.wait(2000);
}

void RunningHourTest::nowShowsTheRunningDay_data() {
    QTest::addColumn<double>("now");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("summaryStart");
    QTest::addColumn<QString>("summaryPart");

    // Sunday's sunset is not in the fixture: its 8th night hour ends at 3:10 or 3:11.
    QTest::newRow("3 h on Monday morning: Sunday's night")
        << 1813539600.0 << "20/06/2027"
        << "Frame4/Label20"
        << "Orvaline \u2014 Paris \u2014 heure de Jupiter, encore 11 min"
        << "Paris, dimanche 20/06/2027 : "
        << " \u2014 maintenant : heure de Jupiter (8e de la nuit), jusqu'\u00e0 lundi 21/06 3 h 1";
    QTest::newRow("just after sunrise: Monday's first hour")
        << sunrise + 120 << "21/06/2027"
        << "Frame3/Label1"
        << "Orvaline \u2014 Paris \u2014 heure de la Lune, encore 1 h 19 min"
        << "Paris, lundi 21/06/2027 : lever 5 h 47, coucher 21 h 58, lever suivant 5 h 47 "
           "(Europe/Paris)"
        << " \u2014 maintenant : heure de la Lune (1re du jour), jusqu'\u00e0 7 h 08";
    QTest::newRow("0:30 on Tuesday: still Monday's night")
        << 1813617000.0 << "21/06/2027"
        << "Frame4/Label16"
        << "Orvaline \u2014 Paris \u2014 heure de Saturne, encore 5 min"
        << "Paris, lundi 21/06/2027 : "
        << " \u2014 maintenant : heure de Saturne (4e de la nuit), jusqu'\u00e0 mardi 22/06 0 h 34";
    // Saturday 27 March 2027: sunset 1806171208.689, next sunrise 1806212245.113; the clock
    // jumps from 2:00 to 3:00 at 1806195600. At 3:10 the 8th night hour, begun at 1:52, has 39.4
    // minutes of real time left.
    QTest::newRow("spring-forward night, 3:10")
        << 1806196200.0 << "27/03/2027"
        << "Frame4/Label20"
        << "Orvaline \u2014 Paris \u2014 heure de Mercure, encore 40 min"
        << "Paris, samedi 27/03/2027 : "
        << " \u2014 maintenant : heure de Mercure (8e de la nuit), jusqu'\u00e0 dimanche 28/03 3 h "
           "49";
    // Saturday 30 October 2027: sunset 1824914044.064, next sunrise 1824964522.699; at
    // 1824944400 the clock goes back from 3:00 to 2:00, so 2:30 comes twice. The 8th night hour
    // runs from 2:44 (summer time) to 2:55 (winter time): 70 minutes.
    QTest::newRow("fall-back night, 2:30 the first time")
        << 1824942600.0 << "30/10/2027"
        << "Frame4/Label19"
        << "Orvaline \u2014 Paris \u2014 heure de V\u00e9nus, encore 15 min"
        << "Paris, samedi 30/10/2027 : "
        << " \u2014 maintenant : heure de V\u00e9nus (7e de la nuit), jusqu'\u00e0 dimanche 31/10 "
           "2 h 45";
    QTest::newRow("fall-back night, 2:30 the second time")
        << 1824946200.0 << "30/10/2027"
        << "Frame4/Label20"
        << "Orvaline \u2014 Paris \u2014 heure de Mercure, encore 25 min"
        << "Paris, samedi 30/10/2027 : "
        << " \u2014 maintenant : heure de Mercure (8e de la nuit), jusqu'\u00e0 dimanche 31/10 2 h "
           "55";
}

void RunningHourTest::nowShowsTheRunningDay() {
    QFETCH(double, now);
    QFETCH(QString, date);
    QFETCH(QString, marked);
    QFETCH(QString, title);
    QFETCH(QString, summaryStart);
    QFETCH(QString, summaryPart);
    QWidget* form4 = cityWindowAtParis(now);
    QVERIFY(form4);
    click(form4, QStringLiteral("Command2"));

    QCOMPARE(dateField(form4)->text(), date);
    QCOMPARE(markedNumber(session_.form1()), marked);
    // Five labels of the marked row tell it; the cells after midnight tell their date besides.
    QCOMPARE(marksOf(session_.form1()).described.filter(QStringLiteral("heure en cours")).size(),
             5);
    QCOMPARE(this->title(), title);
    const QString summary = summaryText(form4);
    QVERIFY2(summary.startsWith(summaryStart), qPrintable(summary));
    QVERIFY2(summary.contains(summaryPart), qPrintable(summary));
    // Longer than the window is wide: wrapped, and shown whole.
    QTRY_VERIFY(summaryField(form4)->showsWholeText());
    // A screen reader hears it as one text named "Résultat", as it was on one line.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(summaryField(form4));
    QVERIFY(reader && reader->textInterface());
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("R\u00e9sultat"));
    QVERIFY(reader->state().readOnly);
    QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()), summary);
    // The cells are that day's: its sunrise heads "Jour".
    QVERIFY(!panel(session_.form1(), QStringLiteral("Frame3"))
                 ->findChild<QLabel*>(QStringLiteral("h1(0)"))
                 ->text()
                 .isEmpty());
}

// From the last minutes of the day into the night, minute by minute, then the last night hour
// into the next day's table.
void RunningHourTest::followsAcrossBoundariesAndSunrise() {
    QWidget* form4 = cityWindowAtParis(sunset - 150);
    QVERIFY(form4);
    click(form4, QStringLiteral("Command2"));
    orvaline::Form1* form1 = session_.form1();
    QCOMPARE(markedNumber(form1), QStringLiteral("Frame3/Label12"));
    QCOMPARE(title(), QStringLiteral("Orvaline \u2014 Paris \u2014 heure du Soleil, encore 3 min"));

    auto* timer = follower()->findChild<QTimer*>(QStringLiteral("wakeUp"));
    QVERIFY(timer);
    // The next minute of the countdown, on a coarse timer: 30 s away, when 2 minutes are left.
    QCOMPARE(timer->timerType(), Qt::CoarseTimer);
    QVERIFY(std::abs(follower()->nextWakeUp().toMSecsSinceEpoch() / 1000.0 - (sunset - 120)) < 2);
    QVERIFY(wakeUp());
    QCOMPARE(title(), QStringLiteral("Orvaline \u2014 Paris \u2014 heure du Soleil, encore 2 min"));
    QVERIFY(wakeUp());
    QCOMPARE(title(), QStringLiteral("Orvaline \u2014 Paris \u2014 heure du Soleil, encore 1 min"));
    QCOMPARE(markedNumber(form1), QStringLiteral("Frame3/Label12"));
    // The boundary itself, on a precise timer: the mark never moves early.
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(std::abs(follower()->nextWakeUp().toMSecsSinceEpoch() / 1000.0 - sunset) < 2);
    QVERIFY(wakeUp());
    QCOMPARE(markedNumber(form1), QStringLiteral("Frame4/Label13"));
    QCOMPARE(title(),
             QStringLiteral("Orvaline \u2014 Paris \u2014 heure de V\u00e9nus, encore 40 min"));
    QVERIFY2(summaryText(form4).endsWith(
                 QStringLiteral(" \u2014 maintenant : heure de V\u00e9nus (1re de la nuit), "
                                "jusqu'\u00e0 22 h 37")),
             qPrintable(summaryText(form4)));

    // Half a minute before the next sunrise (the machine slept: far from the instant aimed at).
    QVERIFY(wakeUp(nextSunrise - 30));
    QCOMPARE(markedNumber(form1), QStringLiteral("Frame4/Label24"));
    QCOMPARE(title(),
             QStringLiteral("Orvaline \u2014 Paris \u2014 heure de Jupiter, encore 1 min"));
    QCOMPARE(dateField(form4)->text(), QStringLiteral("21/06/2027"));
    QVERIFY(wakeUp());
    // Tuesday's table, Mars first.
    QCOMPARE(dateField(form4)->text(), QStringLiteral("22/06/2027"));
    QCOMPARE(markedNumber(form1), QStringLiteral("Frame3/Label1"));
    QCOMPARE(rulerRows(form1, QStringLiteral("Text1")).value(0), QStringLiteral("Mars"));
    QCOMPARE(rulerText(form1, QStringLiteral("Text1")), dayRulerTextOf(QStringLiteral("Mardi")));
    QVERIFY(
        title().startsWith(QStringLiteral("Orvaline \u2014 Paris \u2014 heure de Mars, encore ")));
    QVERIFY(
        summaryText(form4).startsWith(QStringLiteral("Paris, mardi 22/06/2027 : lever 5 h 47")));
}

// A machine that slept an hour wakes for a minute tick aimed before it slept: the clock says
// otherwise, and the hour is found again from it.
void RunningHourTest::resumeAfterAnHour() {
    QWidget* form4 = cityWindowAtParis(sunrise + dayHour - 590);
    QVERIFY(form4);
    click(form4, QStringLiteral("Command2"));
    QCOMPARE(markedNumber(session_.form1()), QStringLiteral("Frame3/Label1"));
    QCOMPARE(title(),
             QStringLiteral("Orvaline \u2014 Paris \u2014 heure de la Lune, encore 10 min"));
    QVERIFY(wakeUp(sunrise + dayHour - 590 + 3600));
    QCOMPARE(markedNumber(session_.form1()), QStringLiteral("Frame3/Label2"));
    // 4854.4 - 3010 s left of the second hour.
    QCOMPARE(title(),
             QStringLiteral("Orvaline \u2014 Paris \u2014 heure de Saturne, encore 31 min"));
}

// Minimised, the title says until when the hour runs: true without ticks, so the follower wakes
// only at the hour's end, for the next hour's words. Shown again, the countdown comes back at once.
void RunningHourTest::minimisedTitleWakesOncePerHour() {
    QWidget* form4 = cityWindowAtParis(sunrise + 120);
    QVERIFY(form4);
    click(form4, QStringLiteral("Command2"));
    orvaline::Form1* form1 = session_.form1();
    form1->showMinimized();
    QTRY_VERIFY(form1->isMinimized());
    QCOMPARE(title(),
             QStringLiteral("Orvaline \u2014 Paris \u2014 heure de la Lune jusqu'\u00e0 7 h 08"));
    auto* timer = follower()->findChild<QTimer*>(QStringLiteral("wakeUp"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(nearInstant(follower()->nextWakeUp(), sunrise + dayHour));

    QVERIFY(wakeUp());
    QCOMPARE(markedNumber(form1), QStringLiteral("Frame3/Label2"));
    QCOMPARE(title(),
             QStringLiteral("Orvaline \u2014 Paris \u2014 heure de Saturne jusqu'\u00e0 8 h 29"));
    QVERIFY(nearInstant(follower()->nextWakeUp(), sunrise + 2 * dayHour));

    // Restored a minute into that hour.
    clock_->set(utc(sunrise + dayHour + 60));
    form1->showNormal();
    QTRY_VERIFY(!form1->isMinimized());
    QCOMPARE(markedNumber(form1), QStringLiteral("Frame3/Label2"));
    QCOMPARE(title(),
             QStringLiteral("Orvaline \u2014 Paris \u2014 heure de Saturne, encore 1 h 20 min"));
    QCOMPARE(timer->timerType(), Qt::CoarseTimer);
    QVERIFY(follower()->nextWakeUp() <= utc(sunrise + dayHour + 120));
}

void RunningHourTest::wakeUpAfterTheClockMoved_data() {
    QTest::addColumn<double>("moved"); // seconds from the instant the wake-up was aimed at
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("title");
    // Just past the sunset, the first night hour's next minute tick is pending.
    QTest::newRow("set back 30 s across the sunset: the Sun's hour again")
        << -30.0 << "Frame3/Label12"
        << "Orvaline \u2014 Paris \u2014 heure du Soleil, encore 1 min";
    QTest::newRow("a coarse timer's margin early: the minute aimed at")
        << -3.0 << "Frame4/Label13"
        << "Orvaline \u2014 Paris \u2014 heure de V\u00e9nus, encore 39 min";
    QTest::newRow("set forward 20 minutes")
        << 1200.0 << "Frame4/Label13"
        << "Orvaline \u2014 Paris \u2014 heure de V\u00e9nus, encore 19 min";
}

// Where no watch tells of it (a system without one), a wake-up that finds the clock far from the
// instant it was aimed at, either way, finds the hour again from the clock.
void RunningHourTest::wakeUpAfterTheClockMoved() {
    QFETCH(double, moved);
    QFETCH(QString, marked);
    QFETCH(QString, title);
    QWidget* form4 = cityWindowAtParis(sunset + 1);
    QVERIFY(form4);
    click(form4, QStringLiteral("Command2"));
    QCOMPARE(this->title(),
             QStringLiteral("Orvaline \u2014 Paris \u2014 heure de V\u00e9nus, encore 40 min"));
    const QDateTime aimed = follower()->nextWakeUp();
    QVERIFY(aimed.isValid());
    QVERIFY(wakeUp(static_cast<double>(aimed.toMSecsSinceEpoch()) / 1000.0 + moved));
    QCOMPARE(markedNumber(session_.form1()), marked);
    QCOMPARE(this->title(), title);
}

void RunningHourTest::clockChangeNoticedAtOnce_data() {
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("resume"); // told by logind's wake rather than by a set clock
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("nextWakeUp"); // below 0: a minute tick, within the next minute

    // Monday 21 June 2027, 12:00 in Paris: the 5th day hour, the Sun's, until 1813573887.940.
    const double noon = 1813572000.0;
    QTest::newRow("set back 30 s across the sunset: the Sun's hour again")
        << sunset + 10 << sunset - 20 << false << "21/06/2027"
        << "Frame3/Label12"
        << "Orvaline \u2014 Paris \u2014 heure du Soleil, encore 1 min" << sunset;
    // 10:00: the 4th day hour, Mars's, until sunrise + 4 day hours (1813569033.543).
    QTest::newRow("set back 2 hours")
        << noon << noon - 7200 << false << "21/06/2027"
        << "Frame3/Label4"
        << "Orvaline \u2014 Paris \u2014 heure de Mars, encore 1 h 11 min" << -1.0;
    // Wednesday 23 June at noon: Mercury's day, its 5th hour Mars's.
    QTest::newRow("set forward to another date")
        << noon << noon + 2 * 86400 << false << "23/06/2027"
        << "Frame3/Label5"
        << "Orvaline \u2014 Paris \u2014 heure de Mars, encore 32 min" << -1.0;
    QTest::newRow("a resume an hour later")
        << sunrise + dayHour - 590 << sunrise + dayHour - 590 + 3600 << true << "21/06/2027"
        << "Frame3/Label2"
        << "Orvaline \u2014 Paris \u2014 heure de Saturne, encore 31 min" << -1.0;
}

// The follower waits for an instant on a timer that no clock set moves: the change itself is
// noticed, and the hour, the title, the table and the next wake-up follow within the watch's
// settling time, long before the wake-up aimed before the change.
void RunningHourTest::clockChangeNoticedAtOnce() {
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(bool, resume);
    QFETCH(QString, date);
    QFETCH(QString, marked);
    QFETCH(QString, title);
    QFETCH(double, nextWakeUp);
    QWidget* form4 = cityWindowAtParis(before);
    QVERIFY(form4);
    click(form4, QStringLiteral("Command2"));
    const QDateTime aimedBefore = follower()->nextWakeUp();
    QVERIFY(aimedBefore.isValid());

    QSignalSpy reckoned(follower(), &orvaline::HourFollower::changed);
    orvaline::ClockChangeWatch* watch = follower()->clockChangeWatch();
    clock_->set(utc(after));
    if (resume) {
        watch->sleepAnnounced(false);
    } else {
        watch->clockWasSet();
    }
    QVERIFY(reckoned.wait(2000));
    QCOMPARE(dateField(form4)->text(), date);
    QCOMPARE(markedNumber(session_.form1()), marked);
    QCOMPARE(this->title(), title);
    QVERIFY2(summaryText(form4).contains(QStringLiteral(" ") + date + QStringLiteral(" : ")),
             qPrintable(summaryText(form4)));
    const QDateTime next = follower()->nextWakeUp();
    if (nextWakeUp > 0) {
        QVERIFY2(nearInstant(next, nextWakeUp), qPrintable(next.toString(Qt::ISODateWithMs)));
    } else {
        QVERIFY2(next > utc(after) && next <= utc(after + 60),
                 qPrintable(next.toString(Qt::ISODateWithMs)));
    }
}

void RunningHourTest::tableOfADate_data() {
    QTest::addColumn<double>("now");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("nextWakeUp"); // 0: none; below 0: not checked

    // Monday 21 June 2027, 12:00 in Paris: the 5th day hour, ending at 1813573887.940.
    const double noon = 1813572000.0;
    // A day still to come: left on screen until then, it is marked from its sunrise.
    QTest::newRow("another date: no mark") << noon << "25/06/2027" << QString()
                                           << "Orvaline \u2014 Paris, vendredi 25/06/2027" << -1.0;
    QTest::newRow("the day before, over: no mark")
        << noon << "20/06/2027" << QString() << "Orvaline \u2014 Paris, dimanche 20/06/2027" << 0.0;
    QTest::newRow("today, asked by its date: marked")
        << noon << "21/06/2027"
        << "Frame3/Label5"
        << "Orvaline \u2014 Paris \u2014 heure du Soleil, encore 32 min"
        << 1813573887.940 - 31 * 60;
    QTest::newRow("3 h, the day before: its night holds the present")
        << 1813539600.0 << "20/06/2027"
        << "Frame4/Label20"
        << "Orvaline \u2014 Paris \u2014 heure de Jupiter, encore 11 min" << -1.0;
    QTest::newRow("3 h, today: marked from its sunrise on")
        << 1813539600.0 << "21/06/2027" << QString() << "Orvaline \u2014 Paris, lundi 21/06/2027"
        << sunrise;
}

void RunningHourTest::tableOfADate() {
    QFETCH(double, now);
    QFETCH(QString, date);
    QFETCH(QString, marked);
    QFETCH(QString, title);
    QFETCH(double, nextWakeUp);
    QWidget* form4 = cityWindowAtParis(now);
    QVERIFY(form4);
    typeDate(form4, date);
    click(form4, QStringLiteral("Command1"));
    QCOMPARE(dateField(form4)->text(), date);
    QCOMPARE(markedNumber(session_.form1()), marked);
    QCOMPARE(this->title(), title);
    // The summary of a day asked for by its date stays that day's.
    QVERIFY(!summaryText(form4).contains(QStringLiteral("maintenant")));
    const QDateTime next = follower()->nextWakeUp();
    if (nextWakeUp == 0) {
        QVERIFY2(!next.isValid(), qPrintable(next.toString(Qt::ISODate)));
    } else if (nextWakeUp > 0) {
        QVERIFY(next.isValid());
        QVERIFY2(std::abs(next.toMSecsSinceEpoch() / 1000.0 - nextWakeUp) < 2,
                 qPrintable(next.toString(Qt::ISODateWithMs)));
    }
}

// The input window's table ends the following: no mark, the plain title, nothing left to wake.
void RunningHourTest::typedTableEndsTheFollowing() {
    QWidget* form4 = cityWindowAtParis(sunrise + 120);
    QVERIFY(form4);
    click(form4, QStringLiteral("Command2"));
    QVERIFY(!markedNumber(session_.form1()).isEmpty());
    QVERIFY(calculateTyped());
    QCOMPARE(markedNumber(session_.form1()), QString());
    QCOMPARE(title(), QStringLiteral("Orvaline"));
    QVERIFY(!follower()->nextWakeUp().isValid());
}

// Vorkuta, Saturday 22 May 2027 (tests/fixtures/sun): the Sun rises at 0:05 and again at 23:59
// (1811019553.205), so that the date holds two planetary days. Followed across the second
// sunrise, the second day's table replaces the first's under the same date.
void RunningHourTest::secondSunriseOfADateShowsItsDay() {
    const double secondSunrise = 1811019553.205;
    clock_->set(utc(secondSunrise - 150));
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    followPoint(form4, QStringLiteral("67,4974"), QStringLiteral("64,0603"),
                QStringLiteral("Europe/Moscow"));
    orvaline::Form1* form1 = session_.form1();
    QCOMPARE(dateField(form4)->text(), QStringLiteral("22/05/2027"));
    QCOMPARE(markedNumber(form1), QStringLiteral("Frame4/Label24"));
    QCOMPARE(shownCells(form1).value(0), QStringLiteral("h1(0)=0"));

    int wakeUps = 0;
    while (markedNumber(form1) == QStringLiteral("Frame4/Label24") && wakeUps < 5) {
        QVERIFY(wakeUp());
        ++wakeUps;
    }
    QCOMPARE(markedNumber(form1), QStringLiteral("Frame3/Label1"));
    QCOMPARE(dateField(form4)->text(), QStringLiteral("22/05/2027"));
    // The second day's table: its sunrise heads "Jour", Saturday's rulers.
    QCOMPARE(shownCells(form1).value(0), QStringLiteral("h1(0)=23"));
    QCOMPARE(rulerRows(form1, QStringLiteral("Text1")).value(0), QStringLiteral("Saturne"));
    QVERIFY2(
        title().startsWith(QStringLiteral(
            "Orvaline \u2014 67,4974\u00b0 N, 64,0603\u00b0 E \u2014 heure de Saturne, encore ")),
        qPrintable(title()));
    QVERIFY2(summaryText(form4).contains(QStringLiteral("lever 23 h 59")),
             qPrintable(summaryText(form4)));
}

// Rovaniemi, 21 June 2027 at noon UTC: the Sun has not set since the 6th. Local midnight is
// 21:00 UTC (1813611600); the 22nd has no planetary hours either.
void RunningHourTest::polarDayTriesAgainAtMidnight() {
    clock_->set(utc(1813588800.0));
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    followPoint(form4, QStringLiteral("66,5"), QStringLiteral("25,7167"),
                QStringLiteral("Europe/Helsinki"));
    QCOMPARE(dateField(form4)->text(), QStringLiteral("21/06/2027"));
    const QString noHours =
        QStringLiteral(" : pas d'heures plan\u00e9taires aujourd'hui en ce lieu, le soleil ne se "
                       "couche pas (Europe/Helsinki)");
    QString summary = summaryText(form4);
    QVERIFY2(summary.endsWith(QStringLiteral(", lundi 21/06/2027") + noHours), qPrintable(summary));
    QCOMPARE(markedNumber(session_.form1()), QString());
    QCOMPARE(title(), QStringLiteral("Orvaline"));

    int wakeUps = 0;
    while (dateField(form4)->text() == QStringLiteral("21/06/2027") && wakeUps < 5) {
        const QDateTime next = follower()->nextWakeUp();
        QVERIFY(next.isValid() && next <= utc(1813611600.0));
        QVERIFY(wakeUp());
        ++wakeUps;
    }
    QCOMPARE(clock_->now(), utc(1813611600.0));
    QVERIFY(wakeUps <= 2);
    summary = summaryText(form4);
    QVERIFY2(summary.endsWith(QStringLiteral(", mardi 22/06/2027") + noHours), qPrintable(summary));
    QCOMPARE(markedNumber(session_.form1()), QString());
}

// The same polar day with the "Lune" tab shown: the follower also wakes when a text of the Moon
// is to change, each wake-up before midnight showing another text, and midnight still comes.
void RunningHourTest::moonTabWakesForTheMoon() {
    clock_->set(utc(1813588800.0));
    QWidget* form4 = openCityWindow(session_.form1());
    QVERIFY(form4);
    followPoint(form4, QStringLiteral("66,5"), QStringLiteral("25,7167"),
                QStringLiteral("Europe/Helsinki"));
    auto* tabs = form4->findChild<QTabBar*>(QStringLiteral("onglets"));
    QVERIFY(tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    const auto moonTexts = [form4] {
        QStringList texts;
        for (const char* name : {"phaseLune", "signeLune", "demeureLune", "videLune"}) {
            texts.append(
                form4->findChild<orvaline::WrappedText*>(QString::fromLatin1(name))->text());
        }
        return texts;
    };
    // At 17 h 40 (14:40 UTC) the Moon is void since 11 h 37 until its ingress into Verseau at
    // 20 h 00, and waning at 94 %: its percent turns, then its sign does.
    QVERIFY2(moonTexts().at(0).startsWith(QStringLiteral("d\u00e9croissante, \u00e9clair\u00e9e "
                                                         "\u00e0 94 %")),
             qPrintable(moonTexts().at(0)));
    int moonWakeUps = 0;
    while (dateField(form4)->text() == QStringLiteral("21/06/2027") && moonWakeUps < 40) {
        const QDateTime next = follower()->nextWakeUp();
        QVERIFY(next.isValid() && next <= utc(1813611600.0));
        const QStringList before = moonTexts();
        QVERIFY(wakeUp());
        if (clock_->now() < utc(1813611600.0)) {
            QVERIFY2(moonTexts() != before, qPrintable(next.toString(Qt::ISODate)));
            ++moonWakeUps;
        }
    }
    QVERIFY(moonWakeUps > 0 && moonWakeUps < 40);
    QCOMPARE(clock_->now(), utc(1813611600.0));
    QCOMPARE(dateField(form4)->text(), QStringLiteral("22/06/2027"));
    QVERIFY2(moonTexts().at(1).startsWith(QStringLiteral("Verseau, ")),
             qPrintable(moonTexts().at(1)));
}

QTEST_MAIN(RunningHourTest)
#include "tst_running_hour_window.moc"
