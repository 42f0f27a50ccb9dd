// The search for a planet's coming hours at a place: which hours of which days it finds, on the
// planet's own day or on any, by day, by night or both, over a span that crosses a clock change,
// polar days or the end of 2100, and the French lines that tell what it found.
//
// What the search should find is worked out by hand from the ruler table (on its own day a
// planet rules the 1st and 8th hours of the day and the 3rd and 10th of the night; over seven
// days running every planet rules 24 hours) and, for the times, from the reference sunrises and
// sunsets of tests/fixtures/sun, divided into twelve here.
#include "hours/planet_hour_search.h"
#include "hours/running_hour.h"
#include "requests/date_texts.h"
#include "requests/planet_hour_texts.h"

#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QTest>
#include <array>
#include <cmath>
#include <set>

using orvaline::FoundHour;
using orvaline::HourSides;
using orvaline::PlanetHourRequest;
using orvaline::PlanetHourSearch;
using orvaline::SearchSpan;

Q_DECLARE_METATYPE(HourSides)
Q_DECLARE_METATYPE(SearchSpan)
Q_DECLARE_METATYPE(orvaline::Planet)

namespace {

using enum orvaline::Planet;

struct Site {
    orvaline::GeoPosition where;
    const char* zone = nullptr;
};

const Site paris{{48.8534, 2.3488}, "Europe/Paris"};
const Site lyon{{45.74846, 4.84671}, "Europe/Paris"};
const Site tromso{{69.6496, 18.957}, "Europe/Oslo"};
const Site longyearbyen{{78.2232, 15.6267}, "Arctic/Longyearbyen"};
const Site apia{{-13.8333, -171.7667}, "Pacific/Apia"};
const Site vorkuta{{67.4974, 64.0603}, "Europe/Moscow"};

} // namespace

Q_DECLARE_METATYPE(Site)

namespace {

PlanetHourRequest request(const Site& site, QDate firstDay, orvaline::Planet planet,
                          bool onlyPlanetDay, HourSides sides = HourSides::DayAndNight,
                          SearchSpan span = SearchSpan::SevenDays) {
    PlanetHourRequest asked;
    asked.where = site.where;
    asked.zone = QTimeZone(QByteArray(site.zone));
    asked.firstDay = firstDay;
    asked.planet = planet;
    asked.onlyPlanetDay = onlyPlanetDay;
    asked.sides = sides;
    asked.span = span;
    return asked;
}

// "27/03 nuit 10": a found hour's day, side and ordinal, for comparing lists of hours.
QString shortName(const FoundHour& hour) {
    return QStringLiteral("%1 %2 %3")
        .arg(hour.day.toString(QStringLiteral("dd/MM")),
             hour.night ? QStringLiteral("nuit") : QStringLiteral("jour"))
        .arg(hour.ordinal);
}

QStringList shortNames(const PlanetHourSearch& search) {
    QStringList names;
    for (const FoundHour& hour : search.hours) {
        names.append(shortName(hour));
    }
    return names;
}

// Empty when every hour starts after the one before it has begun: by day, then day before
// night, then by ordinal, and a date's second planetary day after its first.
QString outOfOrder(const PlanetHourSearch& search) {
    for (qsizetype i = 1; i < search.hours.size(); ++i) {
        const FoundHour& a = search.hours[i - 1];
        const FoundHour& b = search.hours[i];
        if (a.startInstant >= b.startInstant) {
            return shortName(a) + QStringLiteral(" before ") + shortName(b);
        }
    }
    return {};
}

// "8 h 44": the instant on the zone's clock to the nearest minute, as read from the reference
// with Qt's own clock, allowing for the search's sunrise and sunset being some seconds off.
std::set<QString> readings(double instant, const QTimeZone& zone, double tolerance) {
    std::set<QString> shown;
    for (const double shift : {-tolerance, 0.0, tolerance}) {
        const QTime time = QDateTime::fromMSecsSinceEpoch(
                               static_cast<qint64>(std::floor((instant + shift) * 1000)), zone)
                               .addSecs(30)
                               .time();
        shown.insert(
            QStringLiteral("%1 h %2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0')));
    }
    return shown;
}

} // namespace

class TestPlanetHourSearch : public QObject {
    Q_OBJECT

private slots:
    void planetsDay_data();
    void planetsDay();
    void againstReference_data();
    void againstReference();
    void entryText_data();
    void entryText();
    void calendarDays_data();
    void calendarDays();
    void spans_data();
    void spans();
    void daysWithoutTable_data();
    void daysWithoutTable();
    void skippedDate();
    void endOfRange_data();
    void endOfRange();
    void fromAnInstant_data();
    void fromAnInstant();
    void hourEndingAtTheStart_data();
    void hourEndingAtTheStart();
    void secondSunrise_data();
    void secondSunrise();
    void outcomeText_data();
    void outcomeText();
    void ordinals_data();
    void ordinals();
};

void TestPlanetHourSearch::planetsDay_data() {
    QTest::addColumn<orvaline::Planet>("planet");
    QTest::addColumn<QDate>("ownDay"); // the planet's weekday in the week of Monday 22/03/2027
    QTest::newRow("Lune, lundi") << Lune << QDate(2027, 3, 22);
    QTest::newRow("Mars, mardi") << Mars << QDate(2027, 3, 23);
    QTest::newRow("Mercure, mercredi") << Mercure << QDate(2027, 3, 24);
    QTest::newRow("Jupiter, jeudi") << Jupiter << QDate(2027, 3, 25);
    QTest::newRow("V\u00e9nus, vendredi") << Venus << QDate(2027, 3, 26);
    QTest::newRow("Saturne, samedi") << Saturne << QDate(2027, 3, 27);
    QTest::newRow("Soleil, dimanche") << Soleil << QDate(2027, 3, 28);
}

// On its own day a planet rules the first and eighth hours of the day and the third and tenth of
// the night; on the other days of the week it rules the rest of its 24 hours.
void TestPlanetHourSearch::planetsDay() {
    QFETCH(orvaline::Planet, planet);
    QFETCH(QDate, ownDay);
    QCOMPARE(static_cast<int>(orvaline::planetDay(planet)) + 1, ownDay.dayOfWeek());

    const QDate monday(2027, 3, 22);
    const PlanetHourSearch own = orvaline::searchPlanetHours(request(paris, monday, planet, true));
    const QString day = ownDay.toString(QStringLiteral("dd/MM"));
    QCOMPARE(shortNames(own),
             QStringList({day + " jour 1", day + " jour 8", day + " nuit 3", day + " nuit 10"}));
    for (const FoundHour& hour : own.hours) {
        QCOMPARE(hour.weekday, orvaline::planetDay(planet));
    }

    const PlanetHourSearch any = orvaline::searchPlanetHours(request(paris, monday, planet, false));
    QCOMPARE(any.hours.size(), 24);
    QCOMPARE(outOfOrder(any), QString());
    int onOtherDays = 0;
    for (const FoundHour& hour : any.hours) {
        onOtherDays += hour.day != ownDay;
    }
    QCOMPARE(onOtherDays, 20);
    QCOMPARE(any.daysWithoutTable, 0);
    QVERIFY(!any.stoppedAtLastDate);
}

void TestPlanetHourSearch::againstReference_data() {
    QTest::addColumn<Site>("site");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<orvaline::Planet>("planet");
    QTest::addColumn<HourSides>("sides");
    // Sunrise, sunset and next sunrise of the date from the fixture, and how far off they may be.
    QTest::addColumn<QList<double>>("reference");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QStringList>("hours"); // "jour 8": side and ordinal, in order

    const QList<double> parisNewYear{1798789443.019, 1798819452.606, 1798875840.272};
    QTest::newRow("Paris, V\u00e9nus on vendredi 01/01/2027, day and night")
        << paris << QDate(2027, 1, 1) << Venus << HourSides::DayAndNight << parisNewYear << 10.0
        << QStringList{"jour 1", "jour 8", "nuit 3", "nuit 10"};
    QTest::newRow("Paris, the same by day only")
        << paris << QDate(2027, 1, 1) << Venus << HourSides::Day << parisNewYear << 10.0
        << QStringList{"jour 1", "jour 8"};
    QTest::newRow("Paris, the same by night only")
        << paris << QDate(2027, 1, 1) << Venus << HourSides::Night << parisNewYear << 10.0
        << QStringList{"nuit 3", "nuit 10"};
    // The clocks go forward at 2:00 that night: the tenth night hour is on the summer clock.
    QTest::newRow("Paris, Saturne on samedi 27/03/2027, a night that springs forward")
        << paris << QDate(2027, 3, 27) << Saturne << HourSides::DayAndNight
        << QList<double>{1806125971.200, 1806171208.689, 1806212245.113} << 10.0
        << QStringList{"jour 1", "jour 8", "nuit 3", "nuit 10"};
    QTest::newRow("Paris, Saturne on samedi 30/10/2027, a night that falls back")
        << paris << QDate(2027, 10, 30) << Saturne << HourSides::Night
        << QList<double>{1824878027.422, 1824914044.064, 1824964522.699} << 10.0
        << QStringList{"nuit 3", "nuit 10"};
    QTest::newRow("Paris, V\u00e9nus on vendredi 31/12/2100, the last day")
        << paris << QDate(2100, 12, 31) << Venus << HourSides::DayAndNight
        << QList<double>{4133922231.052, 4133952192.703, 4134008631.229} << 10.0
        << QStringList{"jour 1", "jour 8", "nuit 3", "nuit 10"};
    // Night hours of three and a half minutes, the last night before the midnight sun.
    QTest::newRow("Troms\u00f8, Lune on lundi 17/05/2027, a grazing night")
        << tromso << QDate(2027, 5, 17) << Lune << HourSides::DayAndNight
        << QList<double>{1810509678.194, 1810592357.813, 1810594861.463} << 60.0
        << QStringList{"jour 1", "jour 8", "nuit 3", "nuit 10"};
}

// Each hour starts and ends where the reference's day or night, cut into twelve, says.
void TestPlanetHourSearch::againstReference() {
    QFETCH(Site, site);
    QFETCH(QDate, date);
    QFETCH(orvaline::Planet, planet);
    QFETCH(HourSides, sides);
    QFETCH(QList<double>, reference);
    QFETCH(double, tolerance);
    QFETCH(QStringList, hours);

    const PlanetHourSearch found =
        orvaline::searchPlanetHours(request(site, date, planet, true, sides));
    const QString day = date.toString(QStringLiteral("dd/MM "));
    QStringList expected;
    for (const QString& hour : hours) {
        expected.append(day + hour);
    }
    QCOMPARE(shortNames(found), expected);

    const QTimeZone zone(QByteArray(site.zone));
    for (const FoundHour& hour : found.hours) {
        const double from = hour.night ? reference[1] : reference[0];
        const double to = hour.night ? reference[2] : reference[1];
        const double part = (to - from) / 12;
        const std::set<QString> start = readings(from + (hour.ordinal - 1) * part, zone, tolerance);
        const std::set<QString> end = readings(from + hour.ordinal * part, zone, tolerance);
        QVERIFY2(start.count(orvaline::clockText(hour.start)) &&
                     end.count(orvaline::clockText(hour.end)),
                 qPrintable(QStringLiteral("%1, expected %2 \u2013 %3")
                                .arg(orvaline::foundHourText(hour),
                                     QStringList(start.begin(), start.end()).join('/'),
                                     QStringList(end.begin(), end.end()).join('/'))));
    }
}

void TestPlanetHourSearch::entryText_data() {
    QTest::addColumn<Site>("site");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<orvaline::Planet>("planet");
    QTest::addColumn<bool>("onlyPlanetDay");
    QTest::addColumn<QStringList>("texts");

    // Worked out from the reference: sunrise 8:44:03, sunset 17:04:13, next sunrise 8:44:00; the
    // day's hours 41 min 41 s, the night's 78 min 19 s. Each time is at least 7 s from the half
    // minute that would change its rounding. The 10th night hour is on Saturday's morning.
    QTest::newRow("Paris, vendredi 01/01/2027")
        << paris << QDate(2027, 1, 1) << Venus << true
        << QStringList{
               "vendredi 01/01/2027 \u00b7 jour \u00b7 1re heure \u00b7 8 h 44 \u2013 9 h 26",
               "vendredi 01/01/2027 \u00b7 nuit \u00b7 3e heure \u00b7 19 h 41 \u2013 20 h 59",
               "vendredi 01/01/2027 \u00b7 nuit \u00b7 10e heure \u00b7 samedi 02/01 4 h 49 "
               "\u2013 6 h 07"};
    // The 6th night hour runs from 23:35:47 to 0:54:06: its end is on the next date.
    QTest::newRow("Paris, vendredi 01/01/2027, an hour across midnight")
        << paris << QDate(2027, 1, 1) << Saturne << false
        << QStringList{"vendredi 01/01/2027 \u00b7 nuit \u00b7 6e heure \u00b7 23 h 36 \u2013 "
                       "samedi 02/01 0 h 54"};
    // The tenth night hour begins at 3:05:03 UTC, after the clocks went back to UTC+1.
    QTest::newRow("Paris, samedi 30/10/2027")
        << paris << QDate(2027, 10, 30) << Saturne << true
        << QStringList{
               "samedi 30/10/2027 \u00b7 jour \u00b7 1re heure \u00b7 8 h 34 \u2013 9 h 24",
               "samedi 30/10/2027 \u00b7 jour \u00b7 8e heure \u00b7 14 h 24 \u2013 15 h 14",
               "samedi 30/10/2027 \u00b7 nuit \u00b7 10e heure \u00b7 dimanche 31/10 4 h 05 "
               "\u2013 5 h 15"};
    // Lyon, samedi 25/12/2027: sunset 17:00:57, night hours of 76 min 38 s; the 6th runs from
    // 23:24:05 to 0:40:43, the 10th from 4:30:36 to 5:47:14 on Sunday.
    QTest::newRow("Lyon, samedi 25/12/2027")
        << lyon << QDate(2027, 12, 25) << Soleil << false
        << QStringList{"samedi 25/12/2027 \u00b7 nuit \u00b7 6e heure \u00b7 23 h 24 \u2013 "
                       "dimanche 26/12 0 h 41"};
    QTest::newRow("Lyon, samedi 25/12/2027, Saturne")
        << lyon << QDate(2027, 12, 25) << Saturne << true
        << QStringList{"samedi 25/12/2027 \u00b7 nuit \u00b7 10e heure \u00b7 dimanche 26/12 4 "
                       "h 31 \u2013 5 h 47"};
}

// The whole line of an entry, for hours whose rounding the reference settles.
void TestPlanetHourSearch::entryText() {
    QFETCH(Site, site);
    QFETCH(QDate, date);
    QFETCH(orvaline::Planet, planet);
    QFETCH(bool, onlyPlanetDay);
    QFETCH(QStringList, texts);

    const PlanetHourSearch found =
        orvaline::searchPlanetHours(request(site, date, planet, onlyPlanetDay));
    QStringList shown;
    for (const FoundHour& hour : found.hours) {
        shown.append(orvaline::foundHourText(hour));
    }
    for (const QString& text : texts) {
        QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" not in: ") +
                                                  shown.join(QStringLiteral(" | "))));
    }
}

void TestPlanetHourSearch::calendarDays_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("startDate");
    QTest::addColumn<QDate>("endDate");
    QTest::addColumn<QString>("text");

    const QDate friday(2027, 1, 8);
    const QDate saturday(2027, 1, 9);
    QTest::newRow("all on the planetary day")
        << friday << friday << friday
        << "vendredi 08/01/2027 \u00b7 nuit \u00b7 5e heure \u00b7 23 h 40 \u2013 0 h 55";
    QTest::newRow("the end after midnight")
        << friday << friday << saturday
        << "vendredi 08/01/2027 \u00b7 nuit \u00b7 5e heure \u00b7 23 h 40 \u2013 samedi 09/01 "
           "0 h 55";
    QTest::newRow("both after midnight: the day named once")
        << friday << saturday << saturday
        << "vendredi 08/01/2027 \u00b7 nuit \u00b7 5e heure \u00b7 samedi 09/01 23 h 40 \u2013 "
           "0 h 55";
    QTest::newRow("into the new year")
        << QDate(2027, 12, 31) << QDate(2027, 12, 31) << QDate(2028, 1, 1)
        << "vendredi 31/12/2027 \u00b7 nuit \u00b7 5e heure \u00b7 23 h 40 \u2013 samedi 01/01 "
           "0 h 55";
    QTest::newRow("no dates known: none named")
        << friday << QDate() << QDate()
        << "vendredi 08/01/2027 \u00b7 nuit \u00b7 5e heure \u00b7 23 h 40 \u2013 0 h 55";
}

// Which calendar days an entry names, from its dates alone.
void TestPlanetHourSearch::calendarDays() {
    QFETCH(QDate, day);
    QFETCH(QDate, startDate);
    QFETCH(QDate, endDate);
    QFETCH(QString, text);

    FoundHour hour;
    hour.day = day;
    hour.weekday = orvaline::Weekday::Vendredi;
    hour.night = true;
    hour.ordinal = 5;
    hour.start = {orvaline::ClockValue(23.0), orvaline::ClockValue(40.0)};
    hour.end = {orvaline::ClockValue(0.0), orvaline::ClockValue(55.0)};
    hour.startDate = startDate;
    hour.endDate = endDate;
    QCOMPARE(orvaline::foundHourText(hour), text);
}

void TestPlanetHourSearch::spans_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<SearchSpan>("span");
    QTest::addColumn<int>("count");
    QTest::addColumn<QDate>("lastDay");

    // Seven days running give each planet 24 hours; Vénus rules 4 hours of a vendredi, 3 of a
    // samedi or a lundi, 4 of a mardi.
    QTest::newRow("7 jours from vendredi 01/01/2027")
        << QDate(2027, 1, 1) << SearchSpan::SevenDays << 24 << QDate(2027, 1, 7);
    QTest::newRow("30 jours: four weeks, a vendredi and a samedi")
        << QDate(2027, 1, 1) << SearchSpan::ThirtyDays << 4 * 24 + 4 + 3 << QDate(2027, 1, 30);
    QTest::newRow("1 an: 52 weeks and a vendredi")
        << QDate(2027, 1, 1) << SearchSpan::OneYear << 52 * 24 + 4 << QDate(2027, 12, 31);
    // Through 29/02/2028: 366 days, the last two a lundi and a mardi.
    QTest::newRow("1 an across a leap day")
        << QDate(2027, 3, 1) << SearchSpan::OneYear << 52 * 24 + 3 + 4 << QDate(2028, 2, 29);
}

// Paris never goes without a table: the span alone decides how many hours of Vénus there are.
void TestPlanetHourSearch::spans() {
    QFETCH(QDate, first);
    QFETCH(SearchSpan, span);
    QFETCH(int, count);
    QFETCH(QDate, lastDay);

    const PlanetHourSearch found = orvaline::searchPlanetHours(
        request(paris, first, Venus, false, HourSides::DayAndNight, span));
    QCOMPARE(found.hours.size(), count);
    QCOMPARE(found.hours.first().day, first);
    QCOMPARE(found.hours.last().day, lastDay);
    QCOMPARE(outOfOrder(found), QString());
    QCOMPARE(found.daysWithoutTable, 0);
    QVERIFY(!found.stoppedAtLastDate);
}

void TestPlanetHourSearch::daysWithoutTable_data() {
    QTest::addColumn<Site>("site");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<orvaline::Planet>("planet");
    QTest::addColumn<bool>("onlyPlanetDay");
    QTest::addColumn<int>("passedOver");
    QTest::addColumn<QStringList>("hours");

    const QStringList ownDayHours{"jour 1", "jour 8", "nuit 3", "nuit 10"};
    // 17/05 has a table; on 18/05 the Sun rises and does not set, then stays up for weeks.
    QTest::newRow("Troms\u00f8 from lundi 17/05/2027, into the midnight sun")
        << tromso << QDate(2027, 5, 17) << Lune << false << 6 << ownDayHours;
    // 26/11 has a table; on 27/11 the Sun sets and does not rise, then stays down for weeks.
    QTest::newRow("Troms\u00f8 from vendredi 26/11/2027, into the polar night")
        << tromso << QDate(2027, 11, 26) << Venus << false << 6 << ownDayHours;
    // Only the vendredis are searched, and that one has a table.
    QTest::newRow("Troms\u00f8, the same on the day of V\u00e9nus only")
        << tromso << QDate(2027, 11, 26) << Venus << true << 0 << ownDayHours;
    // The polar night lasts until 15/02; the day of the first sunrise is a mardi.
    QTest::newRow("Longyearbyen from mercredi 10/02/2027, out of the polar night")
        << longyearbyen << QDate(2027, 2, 10) << Mars << false << 6 << ownDayHours;
}

void TestPlanetHourSearch::daysWithoutTable() {
    QFETCH(Site, site);
    QFETCH(QDate, first);
    QFETCH(orvaline::Planet, planet);
    QFETCH(bool, onlyPlanetDay);
    QFETCH(int, passedOver);
    QFETCH(QStringList, hours);

    const PlanetHourSearch found =
        orvaline::searchPlanetHours(request(site, first, planet, onlyPlanetDay));
    QCOMPARE(found.daysWithoutTable, passedOver);
    QVERIFY(!found.stoppedAtLastDate);
    QStringList sides;
    for (const FoundHour& hour : found.hours) {
        QCOMPARE(hour.weekday, orvaline::planetDay(planet));
        sides.append(shortName(hour).section(QLatin1Char(' '), 1));
    }
    QCOMPARE(sides, hours);
}

// Samoa went from 29 to 31 December 2011: vendredi 30 was no day there, and no day was passed
// over. Vénus rules 3 hours of a mercredi, jeudi, samedi or lundi, 4 of a dimanche or mardi.
void TestPlanetHourSearch::skippedDate() {
    const PlanetHourSearch found =
        orvaline::searchPlanetHours(request(apia, QDate(2011, 12, 28), Venus, false));
    QCOMPARE(found.hours.size(), 3 + 3 + 3 + 4 + 3 + 4);
    QCOMPARE(found.daysWithoutTable, 0);
    for (const FoundHour& hour : found.hours) {
        QVERIFY(hour.day != QDate(2011, 12, 30));
    }
    QCOMPARE(found.hours.last().day, QDate(2012, 1, 3));
    QCOMPARE(outOfOrder(found), QString());
}

void TestPlanetHourSearch::endOfRange_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<bool>("onlyPlanetDay");
    QTest::addColumn<SearchSpan>("span");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("stopped");

    // 31/12/2100 is a vendredi.
    QTest::newRow("7 jours ending on 31/12/2100 exactly")
        << QDate(2100, 12, 25) << true << SearchSpan::SevenDays << 4 << false;
    QTest::newRow("7 jours that would end on 01/01/2101")
        << QDate(2100, 12, 26) << true << SearchSpan::SevenDays << 4 << true;
    // dimanche 4, lundi 3, mardi 4, mercredi 3, jeudi 3, vendredi 4.
    QTest::newRow("every day from dimanche 26/12/2100")
        << QDate(2100, 12, 26) << false << SearchSpan::SevenDays << 21 << true;
    QTest::newRow("30 jours from the last day")
        << QDate(2100, 12, 31) << false << SearchSpan::ThirtyDays << 4 << true;
    QTest::newRow("1 an from 01/12/2100")
        << QDate(2100, 12, 1) << true << SearchSpan::OneYear << 5 * 4 << true;
}

// The last table is that of 31/12/2100, whose night ends on 01/01/2101; the search says it
// stopped there only when the span went further.
void TestPlanetHourSearch::endOfRange() {
    QFETCH(QDate, first);
    QFETCH(bool, onlyPlanetDay);
    QFETCH(SearchSpan, span);
    QFETCH(int, count);
    QFETCH(bool, stopped);

    const PlanetHourSearch found = orvaline::searchPlanetHours(
        request(paris, first, Venus, onlyPlanetDay, HourSides::DayAndNight, span));
    QCOMPARE(found.hours.size(), count);
    QCOMPARE(found.stoppedAtLastDate, stopped);
    QCOMPARE(shortName(found.hours.last()), QStringLiteral("31/12 nuit 10"));
    QCOMPARE(found.hours.last().day, QDate(2100, 12, 31));
}

void TestPlanetHourSearch::fromAnInstant_data() {
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QStringList>("hours");

    // Vendredi 01/01/2027 in Paris: the 10th night hour runs from 4:49 to 6:07 on 02/01, and the
    // planetary day ends at sunrise, 8:44.
    const QTimeZone zone("Europe/Paris");
    const auto at = [&zone](int day, int hour, int minute) {
        return QDateTime(QDate(2027, 1, day), QTime(hour, minute), zone);
    };
    QTest::newRow("at 3:00 on 02/01, the night of vendredi still runs")
        << at(2, 3, 0) << QStringList{"01/01 nuit 10"};
    QTest::newRow("at 5:00, the hour that runs comes first")
        << at(2, 5, 0) << QStringList{"01/01 nuit 10"};
    QTest::newRow("at 6:30, the hour has ended and the span ends on jeudi 07/01")
        << at(2, 6, 30) << QStringList{};
    QTest::newRow("at 9:00, a new planetary day: the span runs to vendredi 08/01")
        << at(2, 9, 0)
        << QStringList{"08/01 jour 1", "08/01 jour 8", "08/01 nuit 3", "08/01 nuit 10"};
    QTest::newRow("from the start of vendredi's 8th day hour")
        << at(1, 13, 40) << QStringList{"01/01 jour 8", "01/01 nuit 3", "01/01 nuit 10"};
}

void TestPlanetHourSearch::fromAnInstant() {
    QFETCH(QDateTime, from);
    QFETCH(QStringList, hours);

    PlanetHourRequest asked = request(paris, QDate(1900, 1, 1), Venus, true);
    asked.from = from;
    QCOMPARE(shortNames(orvaline::searchPlanetHours(asked)), hours);
}

void TestPlanetHourSearch::hourEndingAtTheStart_data() {
    QTest::addColumn<qint64>("shift"); // ms from the end of Vénus's 1st day hour
    QTest::addColumn<QString>("first");
    QTest::newRow("a millisecond before its end: still to come") << qint64{-1} << "01/01 jour 1";
    QTest::newRow("at its end, as the running hour gives it: over") << qint64{0} << "01/01 jour 8";
    QTest::newRow("a millisecond after") << qint64{1} << "01/01 jour 8";
}

// A search that starts where a running hour ends (the follower wakes there): that hour is over.
// Vendredi 01/01/2027 in Paris, its 1st day hour Vénus's.
void TestPlanetHourSearch::hourEndingAtTheStart() {
    QFETCH(qint64, shift);
    QFETCH(QString, first);
    const QTimeZone zone(QByteArray(paris.zone));
    const orvaline::RunningHour running = orvaline::findRunningHour(
        paris.where, zone, QDateTime(QDate(2027, 1, 1), QTime(9, 0), zone));
    QVERIFY(running.found);
    QCOMPARE(running.hour, 0);

    PlanetHourRequest asked = request(paris, QDate(1900, 1, 1), Venus, true);
    asked.from = running.end.addMSecs(shift);
    QCOMPARE(shortNames(orvaline::searchPlanetHours(asked)).value(0), first);
}

// Vorkuta, samedi 22/05/2027, as the midnight sun comes: the Sun rises at 0 h 05 and again at
// 23 h 59, where a second planetary day of the same date and weekday begins and runs to the
// sunrise of the 23rd at 23 h 52. Saturne rules the 1st and 8th day hours and the 3rd and 10th
// night hours of each.
void TestPlanetHourSearch::secondSunrise_data() {
    QTest::addColumn<QDateTime>("from"); // invalid: from the date's start
    QTest::addColumn<QStringList>("hours");
    // Each hour's day: its sunrise, sunset and next sunrise in the fixture.
    QTest::addColumn<QList<int>>("days");

    const QTimeZone moscow("Europe/Moscow");
    QTest::newRow("the date: both its days")
        << QDateTime() << QStringList{"jour 1", "jour 8", "nuit 3", "nuit 10",
                                      "jour 1", "jour 8", "nuit 3", "nuit 10"}
        << QList<int>{0, 0, 0, 0, 1, 1, 1, 1};
    QTest::newRow("from noon on the 23rd, within the second day")
        << QDateTime(QDate(2027, 5, 23), QTime(12, 0), moscow)
        << QStringList{"jour 8", "nuit 3", "nuit 10"} << QList<int>{1, 1, 1};
}

void TestPlanetHourSearch::secondSunrise() {
    QFETCH(QDateTime, from);
    QFETCH(QStringList, hours);
    QFETCH(QList<int>, days);
    const std::array<std::array<double, 3>, 2> reference{
        {{1810933521.309, 1811010058.444, 1811019553.205},
         {1811019553.205, 1811096856.214, 1811105566.439}}};

    PlanetHourRequest asked = request(vorkuta, QDate(2027, 5, 22), Saturne, true);
    if (from.isValid()) {
        asked.from = from;
    }
    const PlanetHourSearch found = orvaline::searchPlanetHours(asked);
    QStringList expected;
    for (const QString& hour : hours) {
        expected.append(QStringLiteral("22/05 ") + hour);
    }
    QCOMPARE(shortNames(found), expected);
    QCOMPARE(outOfOrder(found), QString());

    for (qsizetype i = 0; i < found.hours.size(); ++i) {
        const FoundHour& hour = found.hours[i];
        const auto& day = reference[static_cast<std::size_t>(days[i])];
        const double start = hour.night ? day[1] : day[0];
        const double part = ((hour.night ? day[2] : day[1]) - start) / 12;
        QVERIFY2(std::abs(hour.startInstant - (start + (hour.ordinal - 1) * part)) < 60 &&
                     std::abs(hour.endInstant - (start + hour.ordinal * part)) < 60,
                 qPrintable(orvaline::foundHourText(hour)));
        QCOMPARE(hour.weekday, orvaline::Weekday::Samedi);
        // The table a chosen hour opens is the one it was found in.
        const orvaline::SkyHourTable sky =
            orvaline::tableOfFoundHour(asked.where, asked.zone, hour);
        QVERIFY(std::abs(sky.boundaryInstants[0] - day[0]) < 60);
        QCOMPARE(sky.boundaryInstants[static_cast<std::size_t>(hour.tableHour())],
                 hour.startInstant);
    }
}

void TestPlanetHourSearch::outcomeText_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("passedOver");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing found") << 0 << 0 << false << "Aucune heure trouv\u00e9e.";
    QTest::newRow("one hour") << 1 << 0 << false << "1 heure trouv\u00e9e.";
    QTest::newRow("a year's hours") << 1252 << 0 << false << "1252 heures trouv\u00e9es.";
    QTest::newRow("one day passed over")
        << 4 << 1 << false
        << "4 heures trouv\u00e9es, 1 jour sans table (jour ou nuit polaire) pass\u00e9.";
    QTest::newRow("days passed over")
        << 4 << 6 << false
        << "4 heures trouv\u00e9es, 6 jours sans table (jour ou nuit polaire) pass\u00e9s.";
    QTest::newRow("stopped at the end of 2100")
        << 21 << 0 << true << "21 heures trouv\u00e9es. Recherche arr\u00eat\u00e9e au 31/12/2100.";
    QTest::newRow("nothing, days passed over, stopped")
        << 0 << 2 << true
        << "Aucune heure trouv\u00e9e, 2 jours sans table (jour ou nuit polaire) pass\u00e9s. "
           "Recherche arr\u00eat\u00e9e au 31/12/2100.";
}

void TestPlanetHourSearch::outcomeText() {
    QFETCH(int, hours);
    QFETCH(int, passedOver);
    QFETCH(bool, stopped);
    QFETCH(QString, text);

    PlanetHourSearch search;
    search.hours.resize(hours);
    search.daysWithoutTable = passedOver;
    search.stoppedAtLastDate = stopped;
    QCOMPARE(orvaline::searchOutcomeText(search), text);
}

void TestPlanetHourSearch::ordinals_data() {
    QTest::addColumn<bool>("night");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<int>("tableHour"); // the row of the main window's panels, 0 to 23
    QTest::addColumn<QString>("text");

    QTest::newRow("1re") << false << 1 << 0
                         << "lundi 21/06/2027 \u00b7 jour \u00b7 1re heure \u00b7 0 h 05 \u2013 "
                            "13 h 00";
    QTest::newRow("2e") << true << 2 << 13
                        << "lundi 21/06/2027 \u00b7 nuit \u00b7 2e heure \u00b7 0 h 05 \u2013 "
                           "13 h 00";
    QTest::newRow("12e") << true << 12 << 23
                         << "lundi 21/06/2027 \u00b7 nuit \u00b7 12e heure \u00b7 0 h 05 \u2013 "
                            "13 h 00";
}

void TestPlanetHourSearch::ordinals() {
    QFETCH(bool, night);
    QFETCH(int, ordinal);
    QFETCH(int, tableHour);
    QFETCH(QString, text);

    FoundHour hour;
    hour.day = QDate(2027, 6, 21);
    hour.weekday = orvaline::Weekday::Lundi;
    hour.night = night;
    hour.ordinal = ordinal;
    hour.start = {orvaline::ClockValue(0.0), orvaline::ClockValue(5.0)};
    hour.end = {orvaline::ClockValue(13.0), orvaline::ClockValue(0.0)};
    QCOMPARE(orvaline::foundHourText(hour), text);
    QCOMPARE(hour.tableHour(), tableHour);
}

QTEST_GUILESS_MAIN(TestPlanetHourSearch)
#include "tst_planet_hour_search.moc"
