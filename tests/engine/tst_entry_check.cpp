// The verdict on the five texts of an entry, the order of its tests, and the messages shown.
#include "oracles.h"
#include "orvaline/entry_check.h"
#include "test_support.h"

#include <QTest>

using orvaline::checkEntry;
using orvaline::EntryCheck;
using orvaline::Weekday;

// Qt Test runs each test slot once per row of the _data slot of the same name. For the five
// verdicts, a row holds the five texts of an entry, which checkVerdict() turns into a SunEntry and
// passes to checkEntry(). Rows that break two rules at once fix the order of the tests: empty
// fields first, then texts that are no number, then ranges, and the weekday last.
class TestEntryCheck : public QObject {
    Q_OBJECT

private slots:
    void incomplete_data();
    void incomplete();
    void notANumber_data();
    void notANumber();
    void outOfRange_data();
    void outOfRange();
    void unknownDay_data();
    void unknownDay();
    void accepted_data();
    void accepted();
    void acceptsEachWeekday_data();
    void acceptsEachWeekday();
    void weekdayNameRoundTrip_data();
    void weekdayNameRoundTrip();
    void message_data();
    void message();
};

// Has to run before the first entryRow() of a _data slot, since a row can only be filled once its
// columns exist. The names are the ones checkVerdict() fetches by.
static void addEntryColumns() {
    QTest::addColumn<QString>("sunriseHour");
    QTest::addColumn<QString>("sunriseMinutes");
    QTest::addColumn<QString>("sunsetHour");
    QTest::addColumn<QString>("sunsetMinutes");
    QTest::addColumn<QString>("weekday");
}

// Streams the texts in the order addEntryColumns() declares the columns. All five are QString, so
// two texts in the wrong order would go unnoticed by Qt Test.
static void entryRow(const char* name, const QString& sunriseHour, const QString& sunriseMinutes,
                     const QString& sunsetHour, const QString& sunsetMinutes,
                     const QString& weekday) {
    QTest::newRow(name) << sunriseHour << sunriseMinutes << sunsetHour << sunsetMinutes << weekday;
}

// Checks the verdict of the current row, and that a weekday comes with Accepted and only with it.
static void checkVerdict(EntryCheck expected) {
    // QFETCH finds a column by its name and type, so the variable has to be called exactly like
    // the column.
    QFETCH(QString, sunriseHour);
    QFETCH(QString, sunriseMinutes);
    QFETCH(QString, sunsetHour);
    QFETCH(QString, sunsetMinutes);
    QFETCH(QString, weekday);
    const orvaline::EntryCheckResult result =
        checkEntry(sunEntry(sunriseHour, sunriseMinutes, sunsetHour, sunsetMinutes, weekday));
    // A failing QCOMPARE returns from this helper only, not from the slot that called it. The
    // slots call checkVerdict() as their last step, so nothing more runs on a failed row.
    QCOMPARE(result.verdict, expected);
    // Most refused rows carry the valid name "Lundi", so this also fails if the weekday is handed
    // out before the other tests have passed.
    QCOMPARE(result.weekday.has_value(), expected == EntryCheck::Accepted);
}

void TestEntryCheck::incomplete_data() {
    addEntryColumns();
    entryRow("all four empty", "", "", "", "", "Lundi");
    entryRow("sunrise hour empty", "", "30", "19", "00", "Lundi");
    entryRow("sunrise minutes empty", "6", "", "19", "00", "Lundi");
    entryRow("sunset hour empty", "6", "30", "", "00", "Lundi");
    entryRow("sunset minutes empty", "6", "30", "19", "", "Lundi");
    // From here on the rows break a second rule as well, and the empty field still has to win:
    // over letters in a later field, over 13 as a sunrise hour, and over an unknown or empty
    // weekday.
    entryRow("minutes empty while sunset hour holds letters", "6", "", "abc", "00", "Lundi");
    entryRow("empty beside an out-of-range value", "13", "30", "19", "", "Lundi");
    entryRow("empty with an unknown weekday", "", "30", "19", "00", "lundi");
    entryRow("empty with an empty weekday", "6", "30", "", "00", "");
}

void TestEntryCheck::incomplete() {
    checkVerdict(EntryCheck::Incomplete);
}

void TestEntryCheck::notANumber_data() {
    addEntryColumns();
    // Forms that a general number parser may accept, such as an exponent, nan, inf or a
    // hexadecimal prefix, count as no number here.
    entryRow("unit after sunrise hour 6h", "6h", "30", "19", "00", "Lundi");
    entryRow("exponent 1e1 in sunrise minutes", "6", "1e1", "19", "00", "Lundi");
    entryRow("grouping 1 000 in sunset hour", "6", "30", "1 000", "00", "Lundi");
    entryRow("nan in sunset minutes", "6", "30", "19", "nan", "Lundi");
    entryRow("inf in sunset hour", "6", "30", "inf", "00", "Lundi");
    entryRow("hexadecimal 0x6 in sunrise hour", "0x6", "30", "19", "00", "Lundi");
    // A blank is a character, so the field is not empty and the verdict moves on from Incomplete
    // to NotANumber.
    entryRow("lone blank is filled but no number", " ", "30", "19", "00", "Lundi");
    entryRow("lone full stop", "6", ".", "19", "00", "Lundi");
    entryRow("lone comma", "6", "30", "19", ",", "Lundi");
    // Only the ASCII digits count; other characters that Unicode classes as decimal digits are
    // refused.
    entryRow("arabic-indic digit U+0666", QString(QChar(0x0666)), "30", "19", "00", "Lundi");
    entryRow("fullwidth digit U+FF16", QString(QChar(0xFF16)), "30", "19", "00", "Lundi");
    // These two rows put the letters on either side of the out-of-range value. In the second one
    // 13 comes first, yet the verdict is NotANumber: all four texts must be read as numbers before
    // any range is tested.
    entryRow("letters before an out-of-range value", "abc", "30", "99", "00", "Lundi");
    entryRow("letters after an out-of-range value", "13", "30", "19", "abc", "Lundi");
    entryRow("letters with an unknown weekday", "6", "abc", "19", "00", "lundi");
    // The blanks may be skipped, but the one letter behind them must still be reached and decide
    // the verdict.
    entryRow("million blanks then a letter", "6", repeated(u' ', 1'000'000) + "x", "19", "00",
             "Lundi");
}

void TestEntryCheck::notANumber() {
    checkVerdict(EntryCheck::NotANumber);
}

void TestEntryCheck::outOfRange_data() {
    addEntryColumns();
    entryRow("sunrise hour 1", "1", "30", "19", "00", "Lundi");
    // The fractions sit just outside a limit, so that rounding or truncating before the test would
    // show: 1.99 would round to 2, and 12,5 would truncate to 12, both allowed hours. The same
    // goes for 60.5, -0,5, 11.99 and 24,01 below.
    entryRow("sunrise hour 1.99", "1.99", "30", "19", "00", "Lundi");
    entryRow("sunrise hour 12,5", "12,5", "30", "19", "00", "Lundi");
    entryRow("sunrise hour 13", "13", "30", "19", "00", "Lundi");
    entryRow("sunrise hour -1", "-1", "30", "19", "00", "Lundi");
    entryRow("sunrise minutes 60.5", "6", "60.5", "19", "00", "Lundi");
    entryRow("sunrise minutes 61", "6", "61", "19", "00", "Lundi");
    entryRow("sunrise minutes -1", "6", "-1", "19", "00", "Lundi");
    entryRow("sunrise minutes just below zero -0,5", "6", "-0,5", "19", "00", "Lundi");
    entryRow("sunset hour 11", "6", "30", "11", "00", "Lundi");
    entryRow("sunset hour 11.99", "6", "30", "11.99", "00", "Lundi");
    entryRow("sunset hour 25", "6", "30", "25", "00", "Lundi");
    entryRow("sunset hour 24,01", "6", "30", "24,01", "00", "Lundi");
    entryRow("sunset minutes 61", "6", "30", "19", "61", "Lundi");
    entryRow("sunset minutes -1", "6", "30", "19", "-1", "Lundi");
    // 400 nines are more than a double can hold, whose largest value is about 1.8e308. Such a text
    // is still a number, so the verdict must be OutOfRange and not NotANumber.
    entryRow("400-digit sunrise hour", repeated(u'9', 400), "30", "19", "00", "Lundi");
    entryRow("400-digit negative sunset minutes", "6", "30", "19", "-" + repeated(u'9', 400),
             "Lundi");
    entryRow("range comes before an unknown weekday", "13", "30", "19", "00", "lundi");
    entryRow("every field out of range", "1", "61", "25", "-1", "Lundi");
}

void TestEntryCheck::outOfRange() {
    checkVerdict(EntryCheck::OutOfRange);
}

void TestEntryCheck::unknownDay_data() {
    addEntryColumns();
    entryRow("empty weekday", "6", "30", "19", "00", "");
    // The times are valid in all these rows, so the name alone decides. It has to match exactly:
    // no change of case, no trimming and no abbreviation, although blanks around a number are
    // accepted.
    entryRow("lower case lundi", "6", "30", "19", "00", "lundi");
    entryRow("upper case LUNDI", "6", "30", "19", "00", "LUNDI");
    entryRow("trailing blank", "6", "30", "19", "00", "Lundi ");
    entryRow("leading blank", "6", "30", "19", "00", " Lundi");
    entryRow("abbreviation Lun", "6", "30", "19", "00", "Lun");
    entryRow("English Monday", "6", "30", "19", "00", "Monday");
    entryRow("two day names", "6", "30", "19", "00", "LundiMardi");
}

void TestEntryCheck::unknownDay() {
    checkVerdict(EntryCheck::UnknownDay);
}

void TestEntryCheck::accepted_data() {
    addEntryColumns();
    entryRow("worked summer day", "06", "30", "19", "00", "Lundi");
    // The limits themselves are allowed: 2 to 12 for the sunrise hour, 12 to 24 for the sunset
    // hour, and 0 to 60 for both minutes.
    entryRow("sunrise hour 2, lowest", "2", "30", "19", "00", "Lundi");
    entryRow("sunrise hour 2.0", "2.0", "30", "19", "00", "Lundi");
    entryRow("sunrise hour 12, highest", "12", "30", "19", "00", "Lundi");
    entryRow("minutes 0 and 60", "6", "0", "19", "60", "Lundi");
    entryRow("minutes 60 and 0", "6", "60", "19", "0", "Lundi");
    entryRow("sunset hour 12, lowest", "6", "30", "12", "00", "Lundi");
    entryRow("sunset hour 24, highest", "6", "30", "24", "00", "Lundi");
    entryRow("both hours 12", "12", "00", "12", "00", "Lundi");
    // Each field is tested on its own and the two times are never compared, so a sunset 20 minutes
    // before the sunrise is accepted. The hour table has rows for this case too.
    entryRow("sunset before sunrise 12h30 12h10", "12", "30", "12", "10", "Lundi");
    // Comma and full stop both separate decimals, and the digits before them may be left out:
    // ",75" is a number while a lone "," is not.
    entryRow("fractions inside the ranges", "6,5", "30.5", "19.25", ",75", "Lundi");
    entryRow("signs and blanks", " +6 ", "\t30", "19\t", "+0", "Lundi");
    // Minus zero is not below zero, so it is in range, unlike -0,5.
    entryRow("minus zero minutes", "6", "-0", "19", "00", "Lundi");
    // The value is far below the smallest double above zero. Underflow has to give zero minutes,
    // not a refusal.
    entryRow("tiny fraction reads as zero minutes", "6", "0," + repeated(u'0', 1000) + "1", "19",
             "00", "Lundi");
    entryRow("million blanks around the sunrise hour",
             repeated(u' ', 500'000) + "6" + repeated(u' ', 500'000), "30", "19", "00", "Lundi");
}

void TestEntryCheck::accepted() {
    checkVerdict(EntryCheck::Accepted);
}

void TestEntryCheck::acceptsEachWeekday_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Weekday>("expected");
    QTest::newRow("Lundi") << "Lundi" << Weekday::Lundi;
    QTest::newRow("Mardi") << "Mardi" << Weekday::Mardi;
    QTest::newRow("Mercredi") << "Mercredi" << Weekday::Mercredi;
    QTest::newRow("Jeudi") << "Jeudi" << Weekday::Jeudi;
    QTest::newRow("Vendredi") << "Vendredi" << Weekday::Vendredi;
    QTest::newRow("Samedi") << "Samedi" << Weekday::Samedi;
    QTest::newRow("Dimanche") << "Dimanche" << Weekday::Dimanche;
}

void TestEntryCheck::acceptsEachWeekday() {
    QFETCH(QString, name);
    QFETCH(Weekday, expected);
    // 6h30 and 19h00 are valid, so the verdict depends on the name alone.
    const orvaline::EntryCheckResult result = checkEntry(sunEntry("6", "30", "19", "00", name));
    QCOMPARE(result.verdict, EntryCheck::Accepted);
    // Comparing two optionals lets a missing weekday fail with a printed value instead of being
    // dereferenced.
    QCOMPARE(result.weekday, std::optional<Weekday>(expected));
}

void TestEntryCheck::weekdayNameRoundTrip_data() {
    // The position is an index into allWeekdays, so these rows also fix its order, from Lundi at 0
    // to Dimanche at 6.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("first Lundi") << 0 << "Lundi";
    QTest::newRow("second Mardi") << 1 << "Mardi";
    QTest::newRow("third Mercredi") << 2 << "Mercredi";
    QTest::newRow("fourth Jeudi") << 3 << "Jeudi";
    QTest::newRow("fifth Vendredi") << 4 << "Vendredi";
    QTest::newRow("sixth Samedi") << 5 << "Samedi";
    QTest::newRow("seventh Dimanche") << 6 << "Dimanche";
}

void TestEntryCheck::weekdayNameRoundTrip() {
    QFETCH(int, position);
    QFETCH(QString, name);
    const Weekday day = orvaline::allWeekdays[static_cast<std::size_t>(position)];
    QCOMPARE(q(orvaline::weekdayName(day)), name);
    // Starts from the name written in the row, not from what weekdayName() returned, so that the
    // same mistake in both directions cannot cancel out.
    QCOMPARE(orvaline::weekdayFromName(name.toStdU16String()), std::optional<Weekday>(day));
}

void TestEntryCheck::message_data() {
    QTest::addColumn<EntryCheck>("verdict");
    // Kept apart from the expected text, because an empty text cannot tell "no message" from "a
    // message that is empty".
    QTest::addColumn<bool>("hasMessage");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Incomplete") << EntryCheck::Incomplete << true << oracle::incompleteMessage;
    QTest::newRow("NotANumber") << EntryCheck::NotANumber << true << oracle::notANumberMessage;
    QTest::newRow("OutOfRange with three full stops")
        << EntryCheck::OutOfRange << true << oracle::outOfRangeMessage;
    QTest::newRow("UnknownDay is silent") << EntryCheck::UnknownDay << false << "";
    QTest::newRow("Accepted is silent") << EntryCheck::Accepted << false << "";
}

void TestEntryCheck::message() {
    QFETCH(EntryCheck, verdict);
    QFETCH(bool, hasMessage);
    QFETCH(QString, expected);
    const std::optional<std::u16string_view> text = orvaline::entryCheckMessage(verdict);
    QCOMPARE(text.has_value(), hasMessage);
    // Having no message is right for the silent verdicts, so the text is only read when there is
    // one; the comparison above has already checked whether there should be.
    if (text) {
        QCOMPARE(q(*text), expected);
    }
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestEntryCheck)
#include "tst_entry_check.moc"
