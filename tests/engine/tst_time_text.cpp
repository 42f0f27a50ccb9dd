// How a typed time text becomes a number, and how a computed number is written back.
#include "orvaline/time_text.h"
#include "test_support.h"

#include <QTest>
#include <cmath>
#include <limits>

using orvaline::formatClockNumber;
using orvaline::readTimeText;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Used both as a count of characters and, halved, for the two sides of a padded text.
constexpr int million = 1'000'000;

// Seventeen significant digits tell any two doubles apart, so a failure by the last bit still
// shows two different numbers. A plain double converts to the optional, which lets the expected
// value use the same helper.
QString describe(std::optional<double> value) {
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("(does not read)");
}

} // namespace

// Covers both directions of the conversion. The reading tests go through checkReading or
// rejectsNonNumber, with separate slots for ordinary, extreme and million-character texts, so a
// failure or a slow run points to one group. The formatting tests compare finished texts, which
// also makes NaN checkable although it equals nothing as a number.
class TestTimeText : public QObject {
    Q_OBJECT

private slots:
    void readsNumber_data();
    void readsNumber();
    void readsNumberOfExtremeSize_data();
    void readsNumberOfExtremeSize();
    void readsMillionCharacterText_data();
    void readsMillionCharacterText();
    void rejectsNonNumber_data();
    void rejectsNonNumber();
    void rejectsMillionCharacterNonNumber_data();
    void rejectsMillionCharacterNonNumber();
    void formatsNumber_data();
    void formatsNumber();
    void formatsNonFinite_data();
    void formatsNonFinite();
};

// The names must match those fetched in checkReading, and this call must come before the first
// newRow of a slot.
static void addReadingColumns() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
}

// Fetches from the row now running, so it works outside the class. A failed check returns from
// this function only, not from the calling slot; the slots therefore do nothing after it.
static void checkReading() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::optional<double> value = readTimeText(text.toStdU16String());
    // Returns on failure, which keeps the dereference below from touching an empty optional.
    QVERIFY2(value.has_value(), "the text should read as a number");
    // Plain equality, because QCOMPARE accepts doubles that are merely close. It does treat -0.0
    // and 0.0 as equal, so the sign of a zero is not tested here.
    QVERIFY2(*value == expected,
             qPrintable(
                 QStringLiteral("read %1, expected %2").arg(describe(value), describe(expected))));
}

void TestTimeText::readsNumber_data() {
    addReadingColumns();
    QTest::newRow("leading zero 06") << "06" << 6.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("several leading zeros 007") << "007" << 7.0;
    QTest::newRow("sixty") << "60" << 60.0;
    QTest::newRow("blank before") << " 6" << 6.0;
    QTest::newRow("blank after") << "6 " << 6.0;
    QTest::newRow("tabs around") << "\t6\t" << 6.0;
    QTest::newRow("blanks and tabs mixed") << " \t 6 \t " << 6.0;
    QTest::newRow("comma fraction 6,5") << "6,5" << 6.5;
    QTest::newRow("full stop fraction 6.5") << "6.5" << 6.5;
    QTest::newRow("comma and full stop give the same 30,1") << "30,1" << 30.1;
    QTest::newRow("plus sign") << "+6" << 6.0;
    QTest::newRow("minus sign") << "-1" << -1.0;
    // Digits on one side of the separator are enough; the rejected rows hold the case with none on
    // either side.
    QTest::newRow("separator with no digits after 6.") << "6." << 6.0;
    QTest::newRow("comma with no digits after 6,") << "6," << 6.0;
    QTest::newRow("comma with no digits before ,5") << ",5" << 0.5;
    QTest::newRow("full stop with no digits before .5") << ".5" << 0.5;
    QTest::newRow("sign then separator -,5") << "-,5" << -0.5;
    QTest::newRow("blanks around signed fraction") << "  +2,25\t" << 2.25;
    QTest::newRow("trailing fraction zeros 12.000") << "12.000" << 12.0;
    // More digits than a double can tell apart must still round to the double nearest 0.1, not be
    // refused.
    QTest::newRow("fraction longer than a double holds")
        << "0.1000000000000000055511151231257827" << 0.1;
}

void TestTimeText::readsNumber() {
    checkReading();
}

// A text with the right form always reads, even beyond the range of a double: too large gives
// infinity and too small gives zero.
void TestTimeText::readsNumberOfExtremeSize_data() {
    addReadingColumns();
    QTest::newRow("400 digits is infinite") << repeated(u'9', 400) << infinity;
    QTest::newRow("400 digits with minus is minus infinite")
        << "-" + repeated(u'9', 400) << -infinity;
    QTest::newRow("400 digits behind leading zeros is infinite")
        << repeated(u'0', 50) + repeated(u'7', 400) + ",5" << infinity;
    // The largest double is about 1.8e308, so 309 digits starting with 1 and zeros still fit. The
    // count of digits alone does not decide overflow.
    QTest::newRow("309 digits still finite 1e308") << "1" + repeated(u'0', 308) << 1e308;
    // The value is 10 to the power -1001, far below the smallest positive double of about
    // 4.9e-324, so it rounds to zero.
    QTest::newRow("1000 zeros after comma then 1 is zero")
        << "0," + repeated(u'0', 1000) + "1" << 0.0;
    QTest::newRow("1000 zeros after minus comma then 1 is zero")
        << "-," + repeated(u'0', 1000) + "1" << 0.0;
}

void TestTimeText::readsNumberOfExtremeSize() {
    checkReading();
}

void TestTimeText::readsMillionCharacterText_data() {
    addReadingColumns();
    QTest::newRow("million blanks around 6")
        << repeated(u' ', million / 2) + "6" + repeated(u'\t', million / 2) << 6.0;
    QTest::newRow("6 then million fraction zeros") << "6," + repeated(u'0', million) << 6.0;
    // The last digit is far smaller than the gap between 6 and its neighbouring doubles, so the
    // result is exactly 6.
    QTest::newRow("6 then million fraction digits ending in 1")
        << "6," + repeated(u'0', million) + "1" << 6.0;
    QTest::newRow("million fraction digits of 3") << "0." + repeated(u'3', million) << 1.0 / 3.0;
    QTest::newRow("million leading zeros then 7") << repeated(u'0', million) + "7" << 7.0;
    QTest::newRow("million-digit integer is infinite") << "1" + repeated(u'0', million) << infinity;
    QTest::newRow("million zeros after comma then 1 is zero")
        << "," + repeated(u'0', million) + "1" << 0.0;
}

void TestTimeText::readsMillionCharacterText() {
    checkReading();
}

void TestTimeText::rejectsNonNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("unit after number 6h") << "6h";
    // General number parsers such as strtod take exponents, nan, inf and hexadecimal. This and the
    // following rows of that kind keep such forms out of a typed time.
    QTest::newRow("exponent 1e1") << "1e1";
    QTest::newRow("capital exponent 1E1") << "1E1";
    QTest::newRow("digit grouping 1 000") << "1 000";
    QTest::newRow("nan") << "nan";
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("inf") << "inf";
    QTest::newRow("infinity") << "infinity";
    QTest::newRow("hexadecimal 0x6") << "0x6";
    QTest::newRow("lone blank") << " ";
    QTest::newRow("lone tab") << "\t";
    QTest::newRow("lone full stop") << ".";
    QTest::newRow("lone comma") << ",";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("sign and separator only") << "-,";
    QTest::newRow("two signs") << "+-6";
    QTest::newRow("blank between sign and digits") << "- 6";
    QTest::newRow("blank inside the number") << "6 ,5";
    QTest::newRow("two separators") << "1.2.3";
    QTest::newRow("comma then full stop") << "6,.5";
    QTest::newRow("sign after the number") << "6-";
    QTest::newRow("letters") << "six";
    // Only ASCII digits, signs and blanks count, so characters that Unicode classes as digits or
    // spaces must be refused.
    QTest::newRow("arabic-indic digit six U+0666") << QString(QChar(0x0666));
    QTest::newRow("fullwidth digit six U+FF16") << QString(QChar(0xFF16));
    QTest::newRow("minus sign U+2212") << QString(QChar(0x2212)) + "1";
    QTest::newRow("no-break space U+00A0 is no blank") << QString(QChar(0x00A0)) + "6";
    QTest::newRow("newline is no blank") << "6\n";
    // The null is appended as a QChar because a C string literal would end at it, leaving "6",
    // which does read.
    QTest::newRow("null character after digits") << QString("6") + QChar(u'\0');
}

void TestTimeText::rejectsNonNumber() {
    QFETCH(QString, text);
    const std::optional<double> value = readTimeText(text.toStdU16String());
    QVERIFY2(!value.has_value(), qPrintable(QStringLiteral("read as %1").arg(describe(value))));
}

// The fault sits at the very start or the very end, so a reader that stops early, once it has a
// number, would wrongly accept the later ones.
void TestTimeText::rejectsMillionCharacterNonNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("million blanks") << repeated(u' ', million);
    QTest::newRow("6 and million blanks then letter") << "6" + repeated(u' ', million) + "x";
    QTest::newRow("letter then million digits") << "x" + repeated(u'6', million);
    QTest::newRow("million digits then second separator") << repeated(u'6', million) + ",5,";
}

// Reuses the other slot's body, which works because both data slots name their only column "text".
void TestTimeText::rejectsMillionCharacterNonNumber() {
    rejectsNonNumber();
}

// Whole numbers are written with all their digits, others with at most 15 significant digits, a
// comma and no trailing zeros.
void TestTimeText::formatsNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("five minutes unpadded") << 5.0 << "5";
    QTest::newRow("seven hours") << 7.0 << "7";
    QTest::newRow("twenty-four") << 24.0 << "24";
    QTest::newRow("minus one") << -1.0 << "-1";
    QTest::newRow("large integral without grouping") << 123456789.0 << "123456789";
    QTest::newRow("integral beyond 15 digits without exponent") << 1e20 << "100000000000000000000";
    QTest::newRow("half") << 32.5 << "32,5";
    QTest::newRow("negative half") << -0.5 << "-0,5";
    // Binary arithmetic leaves an error beyond the 15th digit, as in 0.1 + 0.2 =
    // 0.30000000000000004; rounding to 15 digits hides it.
    QTest::newRow("30.1 + 62 - 60 shows 32,1") << 30.1 + 62 - 60 << "32,1";
    QTest::newRow("0.1 + 0.2 shows 0,3") << 0.1 + 0.2 << "0,3";
    QTest::newRow("small fraction without exponent 0,00001") << 0.00001 << "0,00001";
    // Zeros before the first nonzero digit are not significant, so they do not use up the 15
    // digits.
    QTest::newRow("smaller fraction without exponent") << 1.5e-7 << "0,00000015";
    QTest::newRow("one third to 15 digits") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("two thirds rounded up at the 15th digit") << 2.0 / 3.0 << "0,666666666666667";
    // Significant digits count on both sides: 6 before the comma leave 9 after it.
    QTest::newRow("15 digits across the comma") << 123456.7890123456789 << "123456,789012346";
    // The value has 16 significant digits. Rounding to 15 carries all the way up to 100, so
    // whether a comma is needed can be known only after rounding.
    QTest::newRow("rounding that reaches a whole number shows no comma")
        << 99.99999999999999 << "100";
    QTest::newRow("large value with fraction") << 1234567890123.25 << "1234567890123,25";
}

void TestTimeText::formatsNumber() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(q(formatClockNumber(value)), expected);
}

// Values no typed entry can produce, but which the display rule still writes as a symbol rather
// than as a digit that would pass for a time.
void TestTimeText::formatsNonFinite_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("infinity") << infinity << QString::fromUtf16(u"\u221e");
    QTest::newRow("minus infinity") << -infinity << QString::fromUtf16(u"-\u221e");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NaN";
    // Negation sets the sign bit, which some formatting functions print as "-nan". Infinity keeps
    // its minus, but NaN must show none.
    QTest::newRow("not a number with its sign bit set")
        << -std::numeric_limits<double>::quiet_NaN() << "NaN";
}

void TestTimeText::formatsNonFinite() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(q(formatClockNumber(value)), expected);
}

QTEST_GUILESS_MAIN(TestTimeText)
#include "tst_time_text.moc"
