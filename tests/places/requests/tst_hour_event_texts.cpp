// The span of a found hour in a sentence, as an alert's body and a calendar event's description
// say it: a time on another calendar day than the planetary day's names that day with the
// article French wants before it, so that "vendredi" and the Saturday the hour begins on are not
// read as one date.
#include "hours/planet_hour_search.h"
#include "requests/hour_event_texts.h"

#include <QTest>

namespace {

orvaline::HourBoundary at(int hour, int minute) {
    return {orvaline::ClockValue(double(hour)), orvaline::ClockValue(double(minute))};
}

} // namespace

class TestHourEventTexts : public QObject {
    Q_OBJECT

private slots:
    void spanAndBody_data();
    void spanAndBody();
};

void TestHourEventTexts::spanAndBody_data() {
    QTest::addColumn<bool>("night");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QDate>("startDate");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QDate>("endDate");
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("body");
    // The planetary day of every row: Friday 8 January 2027.
    const QDate friday(2027, 1, 8);
    const QDate saturday = friday.addDays(1);
    QTest::newRow("a day hour")
        << false << 1 << QTime(8, 52) << friday << QTime(9, 35) << friday
        << "de 8 h 52 \u00e0 9 h 35"
        << "1re heure du jour, vendredi 08/01/2027, de 8 h 52 \u00e0 9 h 35";
    QTest::newRow("a night hour before midnight")
        << true << 3 << QTime(20, 7) << friday << QTime(21, 23) << friday
        << "de 20 h 07 \u00e0 21 h 23"
        << "3e heure de la nuit, vendredi 08/01/2027, de 20 h 07 \u00e0 21 h 23";
    QTest::newRow("a night hour after midnight")
        << true << 10 << QTime(5, 2) << saturday << QTime(6, 19) << saturday
        << "le samedi 09/01 de 5 h 02 \u00e0 6 h 19"
        << "10e heure de la nuit, vendredi 08/01/2027, le samedi 09/01 de 5 h 02 \u00e0 6 h 19";
    QTest::newRow("a night hour across midnight")
        << true << 5 << QTime(23, 40) << friday << QTime(0, 55) << saturday
        << "de 23 h 40 au samedi 09/01 \u00e0 0 h 55"
        << "5e heure de la nuit, vendredi 08/01/2027, de 23 h 40 au samedi 09/01 \u00e0 0 h 55";
    // Only a night longer than a day, at a polar edge, begins an hour after the next midnight
    // and ends it after the one after.
    QTest::newRow("begun and ended on two other days")
        << true << 12 << QTime(23, 50) << saturday << QTime(0, 30) << saturday.addDays(1)
        << "du samedi 09/01 \u00e0 23 h 50 au dimanche 10/01 \u00e0 0 h 30"
        << "12e heure de la nuit, vendredi 08/01/2027, du samedi 09/01 \u00e0 23 h 50 au "
           "dimanche 10/01 \u00e0 0 h 30";
}

void TestHourEventTexts::spanAndBody() {
    QFETCH(bool, night);
    QFETCH(int, ordinal);
    QFETCH(QTime, start);
    QFETCH(QDate, startDate);
    QFETCH(QTime, end);
    QFETCH(QDate, endDate);
    QFETCH(QString, span);
    QFETCH(QString, body);
    orvaline::FoundHour hour;
    hour.day = QDate(2027, 1, 8);
    hour.weekday = orvaline::Weekday::Vendredi;
    hour.night = night;
    hour.ordinal = ordinal;
    hour.start = at(start.hour(), start.minute());
    hour.end = at(end.hour(), end.minute());
    hour.startDate = startDate;
    hour.endDate = endDate;
    QCOMPARE(orvaline::hourSpanText(hour), span);
    QCOMPARE(orvaline::alertBody(hour), body);
}

QTEST_GUILESS_MAIN(TestHourEventTexts)
#include "tst_hour_event_texts.moc"
