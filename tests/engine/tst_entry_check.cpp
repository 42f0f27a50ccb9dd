// The verdict on the five texts of an entry, the order of its tests, and the messages shown.
#include "orvaline/entry_check.h"
#include "test_support.h"

#include <QTest>

using orvaline::checkEntry;
using orvaline::EntryCheck;
using orvaline::Weekday;

namespace {

QString repeated(QChar c, int count) {
    return QString(count, c);
}

} // namespace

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

static void addEntryColumns() {
    QTest::addColumn<QString>("sunriseHour");
    QTest::addColumn<QString>("sunriseMinutes");
    QTest::addColumn<QString>("sunsetHour");
    QTest::addColumn<QString>("sunsetMinutes");
    QTest::addColumn<QString>("weekday");
}

// Checks the verdict of the current row, and that a weekday comes with Accepted and only with it.
static void checkVerdict(EntryCheck expected) {
    QFETCH(QString, sunriseHour);
    QFETCH(QString, sunriseMinutes);
    QFETCH(QString, sunsetHour);
    QFETCH(QString, sunsetMinutes);
    QFETCH(QString, weekday);
    const orvaline::EntryCheckResult result =
        checkEntry(sunEntry(sunriseHour, sunriseMinutes, sunsetHour, sunsetMinutes, weekday));
    QCOMPARE(verdictName(result.verdict), verdictName(expected));
    QCOMPARE(result.weekday.has_value(), expected == EntryCheck::Accepted);
}

void TestEntryCheck::incomplete_data() {
    addEntryColumns();
    QTest::newRow("all four empty") << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "Lundi";
    QTest::newRow("sunrise hour empty") << ""
                                        << "30"
                                        << "19"
                                        << "00"
                                        << "Lundi";
    QTest::newRow("sunrise minutes empty") << "6"
                                           << ""
                                           << "19"
                                           << "00"
                                           << "Lundi";
    QTest::newRow("sunset hour empty") << "6"
                                       << "30"
                                       << ""
                                       << "00"
                                       << "Lundi";
    QTest::newRow("sunset minutes empty") << "6"
                                          << "30"
                                          << "19"
                                          << ""
                                          << "Lundi";
    QTest::newRow("minutes empty while sunset hour holds letters") << "6"
                                                                   << ""
                                                                   << "abc"
                                                                   << "00"
                                                                   << "Lundi";
    QTest::newRow("empty beside an out-of-range value") << "13"
                                                        << "30"
                                                        << "19"
                                                        << ""
                                                        << "Lundi";
    QTest::newRow("empty with an unknown weekday") << ""
                                                   << "30"
                                                   << "19"
                                                   << "00"
                                                   << "lundi";
    QTest::newRow("empty with an empty weekday") << "6"
                                                 << "30"
                                                 << ""
                                                 << "00"
                                                 << "";
}

void TestEntryCheck::incomplete() {
    checkVerdict(EntryCheck::Incomplete);
}

void TestEntryCheck::notANumber_data() {
    addEntryColumns();
    QTest::newRow("unit after sunrise hour 6h") << "6h"
                                                << "30"
                                                << "19"
                                                << "00"
                                                << "Lundi";
    QTest::newRow("exponent 1e1 in sunrise minutes") << "6"
                                                     << "1e1"
                                                     << "19"
                                                     << "00"
                                                     << "Lundi";
    QTest::newRow("grouping 1 000 in sunset hour") << "6"
                                                   << "30"
                                                   << "1 000"
                                                   << "00"
                                                   << "Lundi";
    QTest::newRow("nan in sunset minutes") << "6"
                                           << "30"
                                           << "19"
                                           << "nan"
                                           << "Lundi";
    QTest::newRow("inf in sunset hour") << "6"
                                        << "30"
                                        << "inf"
                                        << "00"
                                        << "Lundi";
    QTest::newRow("hexadecimal 0x6 in sunrise hour") << "0x6"
                                                     << "30"
                                                     << "19"
                                                     << "00"
                                                     << "Lundi";
    QTest::newRow("lone blank is filled but no number") << " "
                                                        << "30"
                                                        << "19"
                                                        << "00"
                                                        << "Lundi";
    QTest::newRow("lone full stop") << "6"
                                    << "."
                                    << "19"
                                    << "00"
                                    << "Lundi";
    QTest::newRow("lone comma") << "6"
                                << "30"
                                << "19"
                                << ","
                                << "Lundi";
    QTest::newRow("arabic-indic digit U+0666") << QString(QChar(0x0666)) << "30"
                                               << "19"
                                               << "00"
                                               << "Lundi";
    QTest::newRow("fullwidth digit U+FF16") << QString(QChar(0xFF16)) << "30"
                                            << "19"
                                            << "00"
                                            << "Lundi";
    QTest::newRow("letters before an out-of-range value") << "abc"
                                                          << "30"
                                                          << "99"
                                                          << "00"
                                                          << "Lundi";
    QTest::newRow("letters after an out-of-range value") << "13"
                                                         << "30"
                                                         << "19"
                                                         << "abc"
                                                         << "Lundi";
    QTest::newRow("letters with an unknown weekday") << "6"
                                                     << "abc"
                                                     << "19"
                                                     << "00"
                                                     << "lundi";
    QTest::newRow("million blanks then a letter") << "6" << repeated(u' ', 1'000'000) + "x"
                                                  << "19"
                                                  << "00"
                                                  << "Lundi";
}

void TestEntryCheck::notANumber() {
    checkVerdict(EntryCheck::NotANumber);
}

void TestEntryCheck::outOfRange_data() {
    addEntryColumns();
    QTest::newRow("sunrise hour 1") << "1"
                                    << "30"
                                    << "19"
                                    << "00"
                                    << "Lundi";
    QTest::newRow("sunrise hour 1.99") << "1.99"
                                       << "30"
                                       << "19"
                                       << "00"
                                       << "Lundi";
    QTest::newRow("sunrise hour 12,5") << "12,5"
                                       << "30"
                                       << "19"
                                       << "00"
                                       << "Lundi";
    QTest::newRow("sunrise hour 13") << "13"
                                     << "30"
                                     << "19"
                                     << "00"
                                     << "Lundi";
    QTest::newRow("sunrise hour -1") << "-1"
                                     << "30"
                                     << "19"
                                     << "00"
                                     << "Lundi";
    QTest::newRow("sunrise minutes 60.5") << "6"
                                          << "60.5"
                                          << "19"
                                          << "00"
                                          << "Lundi";
    QTest::newRow("sunrise minutes 61") << "6"
                                        << "61"
                                        << "19"
                                        << "00"
                                        << "Lundi";
    QTest::newRow("sunrise minutes -1") << "6"
                                        << "-1"
                                        << "19"
                                        << "00"
                                        << "Lundi";
    QTest::newRow("sunrise minutes just below zero -0,5") << "6"
                                                          << "-0,5"
                                                          << "19"
                                                          << "00"
                                                          << "Lundi";
    QTest::newRow("sunset hour 11") << "6"
                                    << "30"
                                    << "11"
                                    << "00"
                                    << "Lundi";
    QTest::newRow("sunset hour 11.99") << "6"
                                       << "30"
                                       << "11.99"
                                       << "00"
                                       << "Lundi";
    QTest::newRow("sunset hour 25") << "6"
                                    << "30"
                                    << "25"
                                    << "00"
                                    << "Lundi";
    QTest::newRow("sunset hour 24,01") << "6"
                                       << "30"
                                       << "24,01"
                                       << "00"
                                       << "Lundi";
    QTest::newRow("sunset minutes 61") << "6"
                                       << "30"
                                       << "19"
                                       << "61"
                                       << "Lundi";
    QTest::newRow("sunset minutes -1") << "6"
                                       << "30"
                                       << "19"
                                       << "-1"
                                       << "Lundi";
    QTest::newRow("400-digit sunrise hour") << repeated(u'9', 400) << "30"
                                            << "19"
                                            << "00"
                                            << "Lundi";
    QTest::newRow("400-digit negative sunset minutes") << "6"
                                                       << "30"
                                                       << "19"
                                                       << "-" + repeated(u'9', 400) << "Lundi";
    QTest::newRow("range comes before an unknown weekday") << "13"
                                                           << "30"
                                                           << "19"
                                                           << "00"
                                                           << "lundi";
    QTest::newRow("every field out of range") << "1"
                                              << "61"
                                              << "25"
                                              << "-1"
                                              << "Lundi";
}

void TestEntryCheck::outOfRange() {
    checkVerdict(EntryCheck::OutOfRange);
}

void TestEntryCheck::unknownDay_data() {
    addEntryColumns();
    QTest::newRow("empty weekday") << "6"
                                   << "30"
                                   << "19"
                                   << "00"
                                   << "";
    QTest::newRow("lower case lundi") << "6"
                                      << "30"
                                      << "19"
                                      << "00"
                                      << "lundi";
    QTest::newRow("upper case LUNDI") << "6"
                                      << "30"
                                      << "19"
                                      << "00"
                                      << "LUNDI";
    QTest::newRow("trailing blank") << "6"
                                    << "30"
                                    << "19"
                                    << "00"
                                    << "Lundi ";
    QTest::newRow("leading blank") << "6"
                                   << "30"
                                   << "19"
                                   << "00"
                                   << " Lundi";
    QTest::newRow("abbreviation Lun") << "6"
                                      << "30"
                                      << "19"
                                      << "00"
                                      << "Lun";
    QTest::newRow("English Monday") << "6"
                                    << "30"
                                    << "19"
                                    << "00"
                                    << "Monday";
    QTest::newRow("two day names") << "6"
                                   << "30"
                                   << "19"
                                   << "00"
                                   << "LundiMardi";
}

void TestEntryCheck::unknownDay() {
    checkVerdict(EntryCheck::UnknownDay);
}

void TestEntryCheck::accepted_data() {
    addEntryColumns();
    QTest::newRow("worked summer day") << "06"
                                       << "30"
                                       << "19"
                                       << "00"
                                       << "Lundi";
    QTest::newRow("sunrise hour 2, lowest") << "2"
                                            << "30"
                                            << "19"
                                            << "00"
                                            << "Lundi";
    QTest::newRow("sunrise hour 2.0") << "2.0"
                                      << "30"
                                      << "19"
                                      << "00"
                                      << "Lundi";
    QTest::newRow("sunrise hour 12, highest") << "12"
                                              << "30"
                                              << "19"
                                              << "00"
                                              << "Lundi";
    QTest::newRow("minutes 0 and 60") << "6"
                                      << "0"
                                      << "19"
                                      << "60"
                                      << "Lundi";
    QTest::newRow("minutes 60 and 0") << "6"
                                      << "60"
                                      << "19"
                                      << "0"
                                      << "Lundi";
    QTest::newRow("sunset hour 12, lowest") << "6"
                                            << "30"
                                            << "12"
                                            << "00"
                                            << "Lundi";
    QTest::newRow("sunset hour 24, highest") << "6"
                                             << "30"
                                             << "24"
                                             << "00"
                                             << "Lundi";
    QTest::newRow("both hours 12") << "12"
                                   << "00"
                                   << "12"
                                   << "00"
                                   << "Lundi";
    QTest::newRow("sunset before sunrise 12h30 12h10") << "12"
                                                       << "30"
                                                       << "12"
                                                       << "10"
                                                       << "Lundi";
    QTest::newRow("fractions inside the ranges") << "6,5"
                                                 << "30.5"
                                                 << "19.25"
                                                 << ",75"
                                                 << "Lundi";
    QTest::newRow("signs and blanks") << " +6 "
                                      << "\t30"
                                      << "19\t"
                                      << "+0"
                                      << "Lundi";
    QTest::newRow("minus zero minutes") << "6"
                                        << "-0"
                                        << "19"
                                        << "00"
                                        << "Lundi";
    QTest::newRow("tiny fraction reads as zero minutes") << "6"
                                                         << "0," + repeated(u'0', 1000) + "1"
                                                         << "19"
                                                         << "00"
                                                         << "Lundi";
    QTest::newRow("million blanks around the sunrise hour")
        << repeated(u' ', 500'000) + "6" + repeated(u' ', 500'000) << "30"
        << "19"
        << "00"
        << "Lundi";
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
    const orvaline::EntryCheckResult result = checkEntry(sunEntry("6", "30", "19", "00", name));
    QCOMPARE(verdictName(result.verdict), verdictName(EntryCheck::Accepted));
    QCOMPARE(weekdayLabel(result.weekday), weekdayLabel(expected));
}

void TestEntryCheck::weekdayNameRoundTrip_data() {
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
    QCOMPARE(weekdayLabel(orvaline::weekdayFromName(name.toStdU16String())), name);
}

void TestEntryCheck::message_data() {
    QTest::addColumn<EntryCheck>("verdict");
    QTest::addColumn<bool>("hasMessage");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Incomplete") << EntryCheck::Incomplete << true
                                << "Remplissez toutes les informations";
    QTest::newRow("NotANumber") << EntryCheck::NotANumber << true
                                << "Remplissez les heures et les minutes en chiffres";
    QTest::newRow("OutOfRange with three full stops")
        << EntryCheck::OutOfRange << true << "Remplissez des heures CORRECTES...";
    QTest::newRow("UnknownDay is silent") << EntryCheck::UnknownDay << false << "";
    QTest::newRow("Accepted is silent") << EntryCheck::Accepted << false << "";
}

void TestEntryCheck::message() {
    QFETCH(EntryCheck, verdict);
    QFETCH(bool, hasMessage);
    QFETCH(QString, expected);
    const std::optional<std::u16string_view> text = orvaline::entryCheckMessage(verdict);
    QCOMPARE(text.has_value(), hasMessage);
    if (text) {
        QCOMPARE(q(*text), expected);
    }
}

QTEST_GUILESS_MAIN(TestEntryCheck)
#include "tst_entry_check.moc"
