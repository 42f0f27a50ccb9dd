// The 26 boundaries of a calculated day and night, as the main window shows them, and the step
// from one boundary to the next.
#include "oracles.h"
#include "orvaline/hour_boundary.h"
#include "orvaline/planetary_hour_table.h"
#include "orvaline/rulers.h"
#include "test_support.h"

#include <QList>
#include <QStringList>
#include <QTest>

using orvaline::advanceBoundary;
using orvaline::ClockValue;
using orvaline::computeHourTable;
using orvaline::HourBoundary;
using orvaline::PlanetaryHourTable;
using orvaline::Weekday;

namespace {

using Side = std::array<HourBoundary, orvaline::boundariesPerSide>;

// One "hour|minute" per boundary, in the order the panel shows them.
QStringList shown(const Side& side) {
    // Typed values show their text and computed ones a plain number, so the rows also tell the two
    // apart where their forms differ: "6|05" is typed, "7|5" is computed.
    QStringList rows;
    for (const HourBoundary& boundary : side) {
        rows << q(boundary.hour.displayText()) + "|" + q(boundary.minute.displayText());
    }
    return rows;
}

// Boundary numbers, 1 to 13, whose hour is still the typed text.
QList<int> typedHours(const Side& side) {
    QList<int> numbers;
    for (std::size_t i = 0; i < side.size(); ++i) {
        if (side[i].hour.isTyped()) {
            // The index counts from 0 and boundary numbers from 1, so index 12 is boundary 13, the
            // end of the side.
            numbers << static_cast<int>(i) + 1;
        }
    }
    return numbers;
}

// The same count for the minutes, kept apart because an hour can stay typed over a step that has
// already made its minutes a number.
QList<int> typedMinutes(const Side& side) {
    QList<int> numbers;
    for (std::size_t i = 0; i < side.size(); ++i) {
        if (side[i].minute.isTyped()) {
            numbers << static_cast<int>(i) + 1;
        }
    }
    return numbers;
}

// The shared "hour minute" oracle in this file's "hour|minute" form.
QStringList barred(const QStringList& boundaries) {
    QStringList rows;
    for (const QString& boundary : boundaries) {
        // Works on a copy, since replace() changes the string in place: "7 32" becomes "7|32".
        // Every blank is replaced, so this only suits texts with a single blank between hour and
        // minute.
        rows << QString(boundary).replace(u' ', u'|');
    }
    return rows;
}

// Built once, before main() runs. Rows for other entries reuse the first night list through mid(0,
// 12) where only their last boundary differs.
const QStringList workedExample1Day = barred(oracle::workedExample1().dayBoundaries);
const QStringList workedExample1Night = barred(oracle::workedExample1().nightBoundaries);
const QStringList workedExample2Day = barred(oracle::workedExample2().dayBoundaries);
const QStringList workedExample2Night = barred(oracle::workedExample2().nightBoundaries);

} // namespace

// Most rows hold the four typed texts and the 13 expected boundaries of each side;
// computeCurrentRow() passes the texts to computeHourTable(), and shown() turns the result into
// comparable strings. On each side, boundaries 1 and 13 are the typed sunrise and sunset, while 2
// to 12 come from repeated steps of one hour length in whole minutes. The advance rows test one
// such step alone, without the reduction by 24 that the night applies.
class TestHourTable : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void limitsOfTheRanges_data();
    void limitsOfTheRanges();
    void typedTextsAndFractions_data();
    void typedTextsAndFractions();
    void whichValuesStayTyped_data();
    void whichValuesStayTyped();
    void rulerTextsOfTheWeekday_data();
    void rulerTextsOfTheWeekday();
    void secondCalculationReplacesFirst();
    void advance_data();
    void advance();
};

// Declares the four typed texts first, under the names computeCurrentRow() fetches, then the two
// lists that checkWholeTable() fetches.
static void addTableColumns() {
    QTest::addColumn<QString>("sunriseHour");
    QTest::addColumn<QString>("sunriseMinutes");
    QTest::addColumn<QString>("sunsetHour");
    QTest::addColumn<QString>("sunsetMinutes");
    QTest::addColumn<QStringList>("expectedDay");
    QTest::addColumn<QStringList>("expectedNight");
}

// Streams its values in the order of addTableColumns(). The day list comes before the night list;
// both have the same type, so swapping them would only show as a failed comparison.
static void tableRow(const char* name, const QString& sunriseHour, const QString& sunriseMinutes,
                     const QString& sunsetHour, const QString& sunsetMinutes,
                     const QStringList& expectedDay, const QStringList& expectedNight) {
    QTest::newRow(name) << sunriseHour << sunriseMinutes << sunsetHour << sunsetMinutes
                        << expectedDay << expectedNight;
}

// Reads the row being run, so it works only in a test whose data has these four columns. The
// weekday is fixed because these tests look only at the boundaries; the rulers have their own
// test.
static PlanetaryHourTable computeCurrentRow() {
    QFETCH(QString, sunriseHour);
    QFETCH(QString, sunriseMinutes);
    QFETCH(QString, sunsetHour);
    QFETCH(QString, sunsetMinutes);
    return computeHourTable(sunEntry(sunriseHour, sunriseMinutes, sunsetHour, sunsetMinutes),
                            Weekday::Lundi);
}

static void checkWholeTable() {
    QFETCH(QStringList, expectedDay);
    QFETCH(QStringList, expectedNight);
    const PlanetaryHourTable table = computeCurrentRow();
    // If the day differs, this comparison returns at once and the night of that row is not
    // compared.
    QCOMPARE(shown(table.dayBoundaries), expectedDay);
    QCOMPARE(shown(table.nightBoundaries), expectedNight);
}

void TestHourTable::workedExamples_data() {
    addTableColumns();
    // The entry and the expected lists come from the same oracle, so the typed texts at boundaries
    // 1 and 13 fit the input.
    const oracle::WorkedExample summer = oracle::workedExample1();
    const oracle::WorkedExample winter = oracle::workedExample2();
    tableRow("summer day 06h30 to 19h00", summer.sunriseHour, summer.sunriseMinutes,
             summer.sunsetHour, summer.sunsetMinutes, workedExample1Day, workedExample1Night);
    tableRow("winter day 07h10 to 16h45", winter.sunriseHour, winter.sunriseMinutes,
             winter.sunsetHour, winter.sunsetMinutes, workedExample2Day, workedExample2Night);
}

void TestHourTable::workedExamples() {
    checkWholeTable();
}

void TestHourTable::limitsOfTheRanges_data() {
    addTableColumns();
    // The day lasts -20 minutes, and -20 / 12 is rounded down to -2, so the minutes fall from 30
    // to 8 at boundary 12. Boundary 13 is the typed 12|10, not one more step. The night lasts 1460
    // minutes, and 1460 / 12 rounds down to 121: 10 + 121 = 131 minutes, two carries, 14|11.
    tableRow("sunset before sunrise 12h30 12h10, lengths -2 and 121", "12", "30", "12", "10",
             QStringList{"12|30", "12|28", "12|26", "12|24", "12|22", "12|20", "12|18", "12|16",
                         "12|14", "12|12", "12|10", "12|8", "12|10"},
             QStringList{"12|10", "14|11", "16|12", "18|13", "20|14", "22|15", "0|16", "2|17",
                         "4|18", "6|19", "8|20", "10|21", "12|30"});
    // -10 / 12 rounds down to -1, not to 0. Eleven steps from 10 give -1 at boundary 12, and the
    // hour stays at 12 because negative minutes do not borrow from it.
    tableRow("sunset before sunrise 12h10 12h00, minutes fall below zero", "12", "10", "12", "00",
             QStringList{"12|10", "12|9", "12|8", "12|7", "12|6", "12|5", "12|4", "12|3", "12|2",
                         "12|1", "12|0", "12|-1", "12|00"},
             QStringList{"12|00", "14|0", "16|0", "18|0", "20|0", "22|0", "0|0", "2|0", "4|0",
                         "6|0", "8|0", "10|0", "12|10"});
    // The night lasts 120 minutes, so one hour is 10. The first step makes no carry, yet 24 has to
    // become 0, which shows that the reduction does not depend on a carry.
    tableRow("longest day 2h00 24h00, typed 24 reduced without a carry", "2", "00", "24", "00",
             QStringList{"2|00", "3|50", "5|40", "7|30", "9|20", "11|10", "13|0", "14|50", "16|40",
                         "18|30", "20|20", "22|10", "24|00"},
             QStringList{"24|00", "0|10", "0|20", "0|30", "0|40", "0|50", "1|0", "1|10", "1|20",
                         "1|30", "1|40", "1|50", "2|00"});
    // The night lasts 65 minutes, and 65 / 12 rounds down to 5. 55 + 5 = 60 carries the hour to
    // 25, which is then reduced to 1.
    tableRow("2h00 24h55, carry from typed 24 to 25 reduced to 1", "2", "00", "24", "55",
             QStringList{"2|00", "3|54", "5|48", "7|42", "9|36", "11|30", "13|24", "15|18", "17|12",
                         "19|6", "21|0", "22|54", "24|55"},
             QStringList{"24|55", "1|0", "1|5", "1|10", "1|15", "1|20", "1|25", "1|30", "1|35",
                         "1|40", "1|45", "1|50", "2|00"});
    // Minutes of 60 are kept as typed and only resolved by the next step: 60 + 60 = 120 carries
    // two hours, from 12 to 14. Boundary 12 of the day shows 24|0, while the night turns 26 into
    // 2, so only the night is reduced.
    tableRow("every field at its limit 12h60 24h60, day reaches 24 unreduced", "12", "60", "24",
             "60",
             QStringList{"12|60", "14|0", "15|0", "16|0", "17|0", "18|0", "19|0", "20|0", "21|0",
                         "22|0", "23|0", "24|0", "24|60"},
             QStringList{"24|60", "2|0", "3|0", "4|0", "5|0", "6|0", "7|0", "8|0", "9|0", "10|0",
                         "11|0", "12|0", "12|60"});
}

void TestHourTable::limitsOfTheRanges() {
    checkWholeTable();
}

void TestHourTable::typedTextsAndFractions_data() {
    addTableColumns();
    // Both sides last 720 minutes, so each step is exactly 60 and the minutes stay at 5. Only the
    // leading zero tells the typed ends from the computed boundaries.
    tableRow("typed 05 shown as typed, computed 5 shown as 5", "6", "05", "18", "05",
             QStringList{"6|05", "7|5", "8|5", "9|5", "10|5", "11|5", "12|5", "13|5", "14|5",
                         "15|5", "16|5", "17|5", "18|05"},
             QStringList{"18|05", "19|5", "20|5", "21|5", "22|5", "23|5", "0|5", "1|5", "2|5",
                         "3|5", "4|5", "5|5", "6|05"});
    // The blanks belong to the typed text and come back at both ends that show the sunrise. The
    // first step carries, 30 + 62 = 92, so the hour becomes the number 7 and loses them.
    tableRow("typed blanks kept around the hour", " 6 ", "30", "19", "00",
             QStringList{" 6 |30", "7|32", "8|34", "9|36", "10|38", "11|40", "12|42", "13|44",
                         "14|46", "15|48", "16|50", "17|52", "19|00"},
             workedExample1Night.mid(0, 12) + QStringList{" 6 |30"});
    // The day lasts 749.5 minutes, and 749.5 / 12 rounds down to 62, so the half minute stays in
    // every boundary: 30.5 + 62 = 92.5, shown as 7|32,5. Computed values use a comma even when a
    // full stop was typed. The night still has steps of 57, so only its last boundary differs from
    // the worked example.
    tableRow("typed fraction 30.5 carries through with a comma", "6", "30.5", "19", "00",
             QStringList{"6|30.5", "7|32,5", "8|34,5", "9|36,5", "10|38,5", "11|40,5", "12|42,5",
                         "13|44,5", "14|46,5", "15|48,5", "16|50,5", "17|52,5", "19|00"},
             workedExample1Night.mid(0, 12) + QStringList{"6|30.5"});
    tableRow("typed fraction 30,5 carries through the same way", "6", "30,5", "19", "00",
             QStringList{"6|30,5", "7|32,5", "8|34,5", "9|36,5", "10|38,5", "11|40,5", "12|42,5",
                         "13|44,5", "14|46,5", "15|48,5", "16|50,5", "17|52,5", "19|00"},
             workedExample1Night.mid(0, 12) + QStringList{"6|30,5"});
    // 92.1 - 60 is not exactly 32.1 in a double, so the displayed text has to be rounded.
    tableRow("typed 30.1 shows 32,1 without binary noise", "6", "30.1", "19", "00",
             QStringList{"6|30.1", "7|32,1", "8|34,1", "9|36,1", "10|38,1", "11|40,1", "12|42,1",
                         "13|44,1", "14|46,1", "15|48,1", "16|50,1", "17|52,1", "19|00"},
             workedExample1Night.mid(0, 12) + QStringList{"6|30.1"});
    // 6,5 hours and 0 minutes is the same moment as 6h30, so the steps are again 62 and 57. A
    // carry adds whole hours and the half stays in the hour: 62 minutes give 7,5|2.
    tableRow("typed fractional hour 6,5 becomes 7,5 at the first carry", "6,5", "00", "19", "00",
             QStringList{"6,5|00", "7,5|2", "8,5|4", "9,5|6", "10,5|8", "11,5|10", "12,5|12",
                         "13,5|14", "14,5|16", "15,5|18", "16,5|20", "17,5|22", "19|00"},
             workedExample1Night.mid(0, 12) + QStringList{"6,5|00"});
}

void TestHourTable::typedTextsAndFractions() {
    checkWholeTable();
}

// Like tableRow(), but the two lists hold the numbers of the boundaries whose hour is still the
// typed text.
static void typedRow(const char* name, const QString& sunriseHour, const QString& sunriseMinutes,
                     const QString& sunsetHour, const QString& sunsetMinutes,
                     const QList<int>& typedDayHours, const QList<int>& typedNightHours) {
    QTest::newRow(name) << sunriseHour << sunriseMinutes << sunsetHour << sunsetMinutes
                        << typedDayHours << typedNightHours;
}

void TestHourTable::whichValuesStayTyped_data() {
    QTest::addColumn<QString>("sunriseHour");
    QTest::addColumn<QString>("sunriseMinutes");
    QTest::addColumn<QString>("sunsetHour");
    QTest::addColumn<QString>("sunsetMinutes");
    QTest::addColumn<QList<int>>("typedDayHours");
    QTest::addColumn<QList<int>>("typedNightHours");
    // A step keeps the typed hour as long as it makes no carry. The night step is 57: 0 + 57 stays
    // below 60, so boundary 2 keeps 19, and the next step reaches 114 and carries.
    typedRow("summer day, night boundary 2 keeps 19", "06", "30", "19", "00", QList<int>{1, 13},
             QList<int>{1, 2, 13});
    // Here the day step is 47, and 10 + 47 = 57 keeps 07 at boundary 2. The night step is 72, and
    // 45 + 72 = 117 carries at once.
    typedRow("winter day, day boundary 2 keeps 07", "07", "10", "16", "45", QList<int>{1, 2, 13},
             QList<int>{1, 13});
    // Steps of -2 never reach 60, so all 13 day hours keep their text. Night steps of 121 carry at
    // once.
    typedRow("negative day length never carries", "12", "30", "12", "10",
             QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, QList<int>{1, 13});
    // The first night steps of 10 minutes make no carry, so without the reduction the typed 24
    // would stay at boundaries 2 to 6.
    typedRow("reduction by 24 turns a typed hour into a number", "2", "00", "24", "00",
             QList<int>{1, 13}, QList<int>{1, 13});
}

void TestHourTable::whichValuesStayTyped() {
    QFETCH(QList<int>, typedDayHours);
    QFETCH(QList<int>, typedNightHours);
    const PlanetaryHourTable table = computeCurrentRow();
    QCOMPARE(typedHours(table.dayBoundaries), typedDayHours);
    QCOMPARE(typedHours(table.nightBoundaries), typedNightHours);
    // Minutes are always touched by the step, so only the two typed ends keep their text.
    QCOMPARE(typedMinutes(table.dayBoundaries), (QList<int>{1, 13}));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(typedMinutes(table.nightBoundaries), (QList<int>{1, 13}));
}

// Each row gives the first two rulers of the day and of the night, with the blank that follows
// each name. A night starts like the day four weekdays later: the night of Lundi and the day of
// Vendredi both start with Vénus Mercure.
void TestHourTable::rulerTextsOfTheWeekday_data() {
    QTest::addColumn<Weekday>("weekday");
    QTest::addColumn<QString>("dayStart");
    QTest::addColumn<QString>("nightStart");
    QTest::newRow("Lundi") << Weekday::Lundi << "Lune Saturne "
                           << QString::fromUtf16(u"V\u00e9nus Mercure ");
    QTest::newRow("Mardi") << Weekday::Mardi << "Mars Soleil "
                           << "Saturne Jupiter ";
    QTest::newRow("Mercredi") << Weekday::Mercredi << "Mercure Lune "
                              << QString::fromUtf16(u"Soleil V\u00e9nus ");
    QTest::newRow("Jeudi") << Weekday::Jeudi << "Jupiter Mars "
                           << "Lune Saturne ";
    QTest::newRow("Vendredi") << Weekday::Vendredi << QString::fromUtf16(u"V\u00e9nus Mercure ")
                              << "Mars Soleil ";
    QTest::newRow("Samedi") << Weekday::Samedi << "Saturne Jupiter "
                            << "Mercure Lune ";
    QTest::newRow("Dimanche") << Weekday::Dimanche << QString::fromUtf16(u"Soleil V\u00e9nus ")
                              << "Jupiter Mars ";
}

void TestHourTable::rulerTextsOfTheWeekday() {
    QFETCH(Weekday, weekday);
    QFETCH(QString, dayStart);
    QFETCH(QString, nightStart);
    const PlanetaryHourTable table = computeHourTable(sunEntry("06", "30", "19", "00"), weekday);
    QVERIFY2(q(table.dayRulerText).startsWith(dayStart), qPrintable(q(table.dayRulerText)));
    QVERIFY2(q(table.nightRulerText).startsWith(nightStart), qPrintable(q(table.nightRulerText)));
    // The rows are named after their weekday.
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    QCOMPARE(q(table.dayRulerText), oracle::dayRulerTextOf(name));
    QCOMPARE(q(table.nightRulerText), oracle::nightRulerTextOf(name));
}

void TestHourTable::secondCalculationReplacesFirst() {
    const PlanetaryHourTable first =
        computeHourTable(sunEntry("06", "30", "19", "00"), Weekday::Lundi);
    const PlanetaryHourTable second =
        computeHourTable(sunEntry("07", "10", "16", "45"), Weekday::Dimanche);
    QCOMPARE(shown(first.dayBoundaries), workedExample1Day);
    QCOMPARE(shown(second.dayBoundaries), workedExample2Day);
    QCOMPARE(shown(second.nightBoundaries), workedExample2Night);
    QCOMPARE(q(second.dayRulerText), oracle::soleilText());
    // The first table is a value of its own: the second calculation leaves it as it was.
    QCOMPARE(shown(first.nightBoundaries), workedExample1Night);
}

// The hour is a text and the minute a number, the same mix that a side has after a step without a
// carry.
static void advanceRow(const char* name, const QString& hour, double minute, double hourLength,
                       const QString& expectedHour, const QString& expectedMinute,
                       bool hourStaysTyped) {
    QTest::newRow(name) << hour << minute << hourLength << expectedHour << expectedMinute
                        << hourStaysTyped;
}

void TestHourTable::advance_data() {
    QTest::addColumn<QString>("hour");
    QTest::addColumn<double>("minute");
    QTest::addColumn<double>("hourLength");
    QTest::addColumn<QString>("expectedHour");
    QTest::addColumn<QString>("expectedMinute");
    QTest::addColumn<bool>("hourStaysTyped");
    // The rows come in pairs on either side of a multiple of 60, so that a carry made one minute
    // too early or too late fails.
    advanceRow("59 makes no carry", "07", 0.0, 59.0, "07", "59", true);
    advanceRow("60 carries one hour", "07", 0.0, 60.0, "8", "0", false);
    advanceRow("119 carries one hour", "07", 59.0, 60.0, "8", "59", false);
    advanceRow("120 carries two hours", "07", 60.0, 60.0, "9", "0", false);
    advanceRow("179 carries two hours only", "07", 59.0, 120.0, "9", "59", false);
    advanceRow("180 carries three hours", "07", 60.0, 120.0, "10", "0", false);
    // 60 + 125 = 185 takes three carries and leaves 5, so a step limited to one or two carries
    // would fail.
    advanceRow("185, the most an entry allows, carries three hours", "12", 60.0, 125.0, "15", "5",
               false);
    // 10 - 20 = -10 is kept as it is: the hour is left alone and keeps its typed text.
    advanceRow("negative minute does not borrow", "12", 10.0, -20.0, "12", "-10", true);
    // The carry is decided on the exact value. Rounding 59.5 to 60 first would carry here, and in
    // the next two rows it would carry once too often.
    advanceRow("59,5 stays below the hour", "07", 29.5, 30.0, "07", "59,5", true);
    advanceRow("119,5 carries one hour and keeps 59,5", "07", 59.5, 60.0, "8", "59,5", false);
    advanceRow("179,5 carries two hours and keeps 59,5", "07", 59.5, 120.0, "9", "59,5", false);
    // 45 + 57 = 102 gives 24|42. The step may go past 23; the reduction belongs to the night of
    // the whole table, and the day relies on its absence to show 24.
    advanceRow("no reduction at 24 when stepping alone", "23", 45.0, 57.0, "24", "42", false);
}

void TestHourTable::advance() {
    QFETCH(QString, hour);
    QFETCH(double, minute);
    QFETCH(double, hourLength);
    QFETCH(QString, expectedHour);
    QFETCH(QString, expectedMinute);
    QFETCH(bool, hourStaysTyped);
    // A ClockValue made from text counts as typed, one made from a double as computed.
    const HourBoundary next =
        advanceBoundary({ClockValue(hour.toStdU16String()), ClockValue(minute)}, hourLength);
    QCOMPARE(q(next.hour.displayText()), expectedHour);
    QCOMPARE(q(next.minute.displayText()), expectedMinute);
    // The shown text cannot always tell the two apart: in the negative row, a typed "12" and a
    // computed 12 look the same.
    QCOMPARE(next.hour.isTyped(), hourStaysTyped);
    QVERIFY(!next.minute.isTyped());
}

// Needs no display either, since only values and texts are compared.
QTEST_GUILESS_MAIN(TestHourTable)
#include "tst_hour_table.moc"
