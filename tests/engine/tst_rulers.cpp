// The planet ruling each hour of a weekday: the fixed table and the rule its texts follow.
#include "oracles.h"
#include "orvaline/rulers.h"
#include "test_support.h"

#include <QSet>
#include <QStringList>
#include <QTest>

using orvaline::rulerTexts;
using orvaline::Weekday;

namespace {

// The é is one code unit here. QString compares code units, so a name spelt with e and a combining
// accent would not equal this one. It has to stay above planetarySequence, which copies it while
// the file's constants are initialised in order.
const QString venus = QString::fromUtf16(u"V\u00e9nus");

// The planetary sequence, which repeats after Lune.
const QStringList planetarySequence{"Saturne", "Jupiter", "Mars", "Soleil",
                                    venus,     "Mercure", "Lune"};

// The modulo closes the sequence into a ring: Lune at index 6 gives (6 + 1) % 7 = 0, Saturne. An
// unknown name gives a null string, which equals no planet name, so a comparison with it fails
// instead of indexing at -1.
QString followingPlanet(const QString& name) {
    const qsizetype at = planetarySequence.indexOf(name);
    return at < 0 ? QString() : planetarySequence[(at + 1) % planetarySequence.size()];
}

// The enumerator's value serves as its index in allWeekdays, so the two orders must agree. Index 5
// and 4 steps give 9 % 7 = 2. Steps must not be negative: the cast to an unsigned type would land
// on the wrong day.
Weekday weekdayAfter(Weekday day, int steps) {
    return orvaline::allWeekdays[(static_cast<std::size_t>(day) + static_cast<std::size_t>(steps)) %
                                 orvaline::allWeekdays.size()];
}

QString dayText(Weekday day) {
    return q(rulerTexts(day).day);
}
QString nightText(Weekday day) {
    return q(rulerTexts(day).night);
}

void addWeekdayRows() {
    QTest::addColumn<Weekday>("weekday");
    for (const Weekday day : orvaline::allWeekdays) {
        QTest::newRow(qPrintable(q(orvaline::weekdayName(day)))) << day;
    }
}

} // namespace

// Qt Test runs each _data slot before the slot it is named after, then runs that slot once per
// row. The table test holds the texts against the oracle, and the walk and night tests hold them
// against the order of the planets.
class TestRulers : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void planetsOfTheHoursMatchTheTexts_data();
    void planetsOfTheHoursMatchTheTexts();
    void textIsTwelvePlanetNames_data();
    void textIsTwelvePlanetNames();
    void walkRunsThroughDayAndNight_data();
    void walkRunsThroughDayAndNight();
    void nightIsDayOfFourDaysLater_data();
    void nightIsDayOfFourDaysLater();
    void sevenDistinctTextsServeBothColumns();
    void venusIsPrecomposed_data();
    void venusIsPrecomposed();
};

// The night column follows from the day column: hour 13 comes 12 steps after hour 1. For Lundi,
// Lune at index 6 gives (6 + 12) % 7 = 4, Vénus.
void TestRulers::table_data() {
    QTest::addColumn<Weekday>("weekday");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("night");
    QTest::newRow("Lundi: Lune by day, Venus by night")
        << Weekday::Lundi << oracle::luneText() << oracle::venusText();
    QTest::newRow("Mardi: Mars by day, Saturne by night")
        << Weekday::Mardi << oracle::marsText() << oracle::saturneText();
    QTest::newRow("Mercredi: Mercure by day, Soleil by night")
        << Weekday::Mercredi << oracle::mercureText() << oracle::soleilText();
    QTest::newRow("Jeudi: Jupiter by day, Lune by night")
        << Weekday::Jeudi << oracle::jupiterText() << oracle::luneText();
    QTest::newRow("Vendredi: Venus by day, Mars by night")
        << Weekday::Vendredi << oracle::venusText() << oracle::marsText();
    QTest::newRow("Samedi: Saturne by day, Mercure by night")
        << Weekday::Samedi << oracle::saturneText() << oracle::mercureText();
    QTest::newRow("Dimanche: Soleil by day, Jupiter by night")
        << Weekday::Dimanche << oracle::soleilText() << oracle::jupiterText();
}

void TestRulers::table() {
    QFETCH(Weekday, weekday);
    QFETCH(QString, day);
    QFETCH(QString, night);
    QCOMPARE(dayText(weekday), day);
    QCOMPARE(nightText(weekday), night);
}

// The main window names each row from the planets, not from the texts: both must tell the same
// hours.
void TestRulers::planetsOfTheHoursMatchTheTexts_data() {
    // Called directly, it fills the table of the test now running, so both tests share the same
    // rows.
    table_data();
}

void TestRulers::planetsOfTheHoursMatchTheTexts() {
    QFETCH(Weekday, weekday);
    QFETCH(QString, day);
    QFETCH(QString, night);
    const orvaline::FirstRulers first = orvaline::firstRulers(weekday);
    QCOMPARE(q(orvaline::planetName(orvaline::dayRuler(weekday))), day.section(u' ', 0, 0));
    QCOMPARE(q(orvaline::planetName(first.day)), day.section(u' ', 0, 0));
    QCOMPARE(q(orvaline::planetName(first.night)), night.section(u' ', 0, 0));
    // Every hour of the 24, the night's after the day's.
    const QStringList hours = (day + u' ' + night).split(u' ');
    // Hours count from 0 at the start of the day, and the night takes 12 to 23. Reading with
    // value() turns a missing name into an empty string, so a text that is too short fails the
    // comparison.
    for (int hour = 0; hour < 24; ++hour) {
        QCOMPARE(q(orvaline::planetName(orvaline::hourRuler(weekday, hour))), hours.value(hour));
    }
    // Spelling out the whole sequence lets one list comparison check the names, their order and
    // their number.
    auto names = [](orvaline::Planet from) {
        QStringList names;
        for (const orvaline::Planet planet : orvaline::rulerSequence(from)) {
            names.append(q(orvaline::planetName(planet)));
        }
        return names;
    };
    QCOMPARE(names(first.day), day.split(u' '));
    QCOMPARE(names(first.night), night.split(u' '));
    QCOMPARE(q(orvaline::rulerText(first.day)), day);
    QCOMPARE(q(orvaline::rulerText(first.night)), night);
}

// The seven names hold 40 letters, and a text repeats its first five and adds 11 spaces. From Mars
// that makes 40 + 26 + 11 = 77, from Vénus 40 + 30 + 11 = 81.
void TestRulers::textIsTwelvePlanetNames_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedLength");
    // Lengths by first name, counted in UTF-16 units with a precomposed é.
    const QHash<QString, int> lengthByFirstName{{"Saturne", 80}, {"Jupiter", 80}, {"Mars", 77},
                                                {"Soleil", 80},  {venus, 81},     {"Mercure", 80},
                                                {"Lune", 79}};
    for (const Weekday day : orvaline::allWeekdays) {
        const QString name = q(orvaline::weekdayName(day));
        for (const QString& text : {dayText(day), nightText(day)}) {
            // The label is found by comparing texts, so it relies on a weekday's day and night
            // texts being different. An unlisted first name below gets the length -1, which no
            // text can have.
            const QString side =
                text == dayText(day) ? QStringLiteral("day") : QStringLiteral("night");
            QTest::newRow(qPrintable(name + " " + side))
                << text << lengthByFirstName.value(text.section(u' ', 0, 0), -1);
        }
    }
}

void TestRulers::textIsTwelvePlanetNames() {
    QFETCH(QString, text);
    QFETCH(int, expectedLength);
    QCOMPARE(text.size(), expectedLength);
    QVERIFY(text.size() >= 77 && text.size() <= 81);
    // Splitting keeps empty parts, so a doubled, leading or trailing space shows up as an extra
    // name and breaks the count of 12.
    const QStringList names = text.split(u' ');
    QCOMPARE(names.size(), 12);
    for (const QString& name : names) {
        QVERIFY2(planetarySequence.contains(name),
                 qPrintable(QStringLiteral("\"%1\" is no planet name").arg(name)));
    }
    QVERIFY(!text.contains(u'\n'));
}

static void walkRow(const char* name, Weekday weekday, const QString& ruler,
                    const QString& rulerOfNextDay) {
    QTest::newRow(name) << weekday << ruler << rulerOfNextDay;
}

// From one day to the next the ruler moves 24 steps, which is 3 modulo 7: Lune at index 6 gives 30
// % 7 = 2, Mars. The pairs are written out so that they don't depend on the code under test.
void TestRulers::walkRunsThroughDayAndNight_data() {
    QTest::addColumn<Weekday>("weekday");
    QTest::addColumn<QString>("ruler");
    QTest::addColumn<QString>("rulerOfNextDay");
    walkRow("Lundi, then Mardi", Weekday::Lundi, "Lune", "Mars");
    walkRow("Mardi, then Mercredi", Weekday::Mardi, "Mars", "Mercure");
    walkRow("Mercredi, then Jeudi", Weekday::Mercredi, "Mercure", "Jupiter");
    walkRow("Jeudi, then Vendredi", Weekday::Jeudi, "Jupiter", venus);
    walkRow("Vendredi, then Samedi", Weekday::Vendredi, venus, "Saturne");
    walkRow("Samedi, then Dimanche", Weekday::Samedi, "Saturne", "Soleil");
    walkRow("Dimanche, then Lundi again", Weekday::Dimanche, "Soleil", "Lune");
}

// Names 1 to 24 walk the sequence without a break from the ruler of the day, and name 25 is the
// ruler of the next weekday.
void TestRulers::walkRunsThroughDayAndNight() {
    QFETCH(Weekday, weekday);
    QFETCH(QString, ruler);
    QFETCH(QString, rulerOfNextDay);
    const QStringList dayNames = dayText(weekday).split(u' ');
    const QStringList hours = dayNames + nightText(weekday).split(u' ');
    // A failed comparison leaves the test here, before the indexing below can run past the end of
    // the list.
    QCOMPARE(hours.size(), 24);
    QCOMPARE(hours.first(), ruler);
    for (qsizetype k = 1; k < hours.size(); ++k) {
        QVERIFY2(
            hours[k] == followingPlanet(hours[k - 1]),
            qPrintable(
                QStringLiteral("hour %1 is %2 after %3").arg(k + 1).arg(hours[k], hours[k - 1])));
    }
    // Hours 13 and 6 are seven places apart, one full round of the sequence, so they share a
    // planet.
    QCOMPARE(hours[12], dayNames[5]);
    QCOMPARE(followingPlanet(hours.last()), rulerOfNextDay);
    QCOMPARE(dayText(weekdayAfter(weekday, 1)).section(u' ', 0, 0), rulerOfNextDay);
}

void TestRulers::nightIsDayOfFourDaysLater_data() {
    addWeekdayRows();
}

// Four weekdays of 3 steps each make the same 12 steps that separate the night's first hour from
// the day's. Lundi's night and Vendredi's day both start from Vénus.
void TestRulers::nightIsDayOfFourDaysLater() {
    QFETCH(Weekday, weekday);
    QCOMPARE(nightText(weekday), dayText(weekdayAfter(weekday, 4)));
    QVERIFY(nightText(weekday) != dayText(weekday));
}

// Seven distinct day texts mean that no two weekdays share one. As the sets are equal, the night
// column holds the same seven, in whatever order.
void TestRulers::sevenDistinctTextsServeBothColumns() {
    QSet<QString> dayTexts;
    QSet<QString> nightTexts;
    for (const Weekday day : orvaline::allWeekdays) {
        dayTexts.insert(dayText(day));
        nightTexts.insert(nightText(day));
    }
    QCOMPARE(dayTexts.size(), 7);
    QCOMPARE(nightTexts, dayTexts);
}

void TestRulers::venusIsPrecomposed_data() {
    addWeekdayRows();
}

// Twelve names in sequence cover all seven planets, so Vénus must occur in both texts of every
// weekday, whichever planet comes first.
void TestRulers::venusIsPrecomposed() {
    QFETCH(Weekday, weekday);
    for (const QString& text : {dayText(weekday), nightText(weekday)}) {
        QVERIFY(text.contains(venus));
        QVERIFY(!text.contains(QChar(0x0301)));
        // Composed throughout: an e followed by a combining accent anywhere would be composed
        // here and change the text.
        QCOMPARE(text.normalized(QString::NormalizationForm_C), text);
    }
}

// The tests need no window system, so this main sets up only a core application.
QTEST_GUILESS_MAIN(TestRulers)
#include "tst_rulers.moc"
