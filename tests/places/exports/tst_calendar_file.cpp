// The calendar file of the hours found, read back by libical, the parser behind Evolution and
// many others: an event for each hour at the search's instants, on the place's clock as the list
// shows them, the same UIDs from one export to the next, and texts that come back whole however
// they were escaped and folded.
#include "exports/calendar_file.h"
#include "hours/planet_hour_search.h"
#include "requests/hour_event_texts.h"

#include <QTest>
#include <libical/ical.h>
#include <memory>

using orvaline::CalendarExport;
using orvaline::FoundHour;
using orvaline::Planet;

// Lets a Planet travel in a QVariant, as the column in fileName_data and its QFETCH need. The
// macro specialises a template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Planet)

namespace {

// Freeing the root component frees its children too, so the event and alarm pointers taken from a
// Calendar are valid only while that Calendar lives.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Calendar = std::unique_ptr<icalcomponent, ComponentFree>;

// Holds null when the parser makes nothing of the text.
Calendar parsed(const QByteArray& text) {
    return Calendar(icalparser_parse_string(text.constData()));
}

// One place serves both the search and the export, so the hours expected and the hours written
// share the same coordinates and zone.
const orvaline::ComputedPlace lyon{
    QStringLiteral("Lyon"), {45.7485, 4.8467}, QTimeZone(QByteArrayLiteral("Europe/Paris"))};

QList<FoundHour> venusHours(QDate first, orvaline::SearchSpan span) {
    orvaline::PlanetHourRequest request;
    request.where = lyon.where;
    request.zone = lyon.zone;
    request.firstDay = first;
    request.planet = Planet::Venus;
    request.span = span;
    return orvaline::searchPlanetHours(request).hours;
}

// The stamp is fixed, so the text does not depend on when the test runs. The Moon text and the
// alarm keep their defaults until a test sets them.
CalendarExport venusExport(const QList<FoundHour>& hours) {
    CalendarExport file;
    file.place = lyon;
    file.planet = Planet::Venus;
    file.hours = hours;
    file.stamp = QDateTime(QDate(2027, 1, 3), QTime(3, 0), QTimeZone::utc());
    return file;
}

// libical keeps the iteration's position inside the calendar itself, so the walk is finished here
// before a caller does anything else with the components. The pointers returned are borrowed from
// the calendar.
QList<icalcomponent*> events(icalcomponent* calendar) {
    QList<icalcomponent*> all;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         e != nullptr; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        all.append(e);
    }
    return all;
}

// Reads the fields of t as UTC, so the result is the true instant only for a UTC time;
// eventsAtTheSearchsInstants checks that with icaltime_is_utc first.
qint64 utcSeconds(icaltimetype t) {
    return static_cast<qint64>(icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone()));
}

// Gives the UIDs in the file's order, copied into strings because the parsed calendar is freed on
// return.
QStringList uids(const QByteArray& text) {
    const Calendar calendar = parsed(text);
    QStringList all;
    for (icalcomponent* e : events(calendar.get())) {
        all.append(QString::fromUtf8(icalcomponent_get_uid(e)));
    }
    return all;
}

} // namespace

class TestCalendarFile : public QObject {
    Q_OBJECT

private slots:
    void eventsAtTheSearchsInstants();
    void sameUidsFromOneExportToTheNext();
    void textsComeBackWhole_data();
    void textsComeBackWhole();
    void reminder_data();
    void reminder();
    void fileName_data();
    void fileName();
};

// Thirty days across the night the clock goes forward (28/03/2027): every event starts and ends
// at the hour's instants in UTC, and on the place's clock reads what the list reads.
void TestCalendarFile::eventsAtTheSearchsInstants() {
    const QList<FoundHour> hours = venusHours(QDate(2027, 3, 15), orvaline::SearchSpan::ThirtyDays);
    // Venus rules one planetary hour in seven: 30 days of 24 hours make 720, or about 103 of hers.
    // The bound keeps the loop below from passing on a short or empty list.
    QVERIFY(hours.size() > 100);
    const QByteArray text = orvaline::calendarFileText(venusExport(hours));
    const Calendar calendar = parsed(text);
    QVERIFY(calendar);
    // libical reads on past what it cannot parse and leaves error markers in the tree, so a
    // calendar that is not null may still hold errors.
    QCOMPARE(icalcomponent_count_errors(calendar.get()), 0);
    const QList<icalcomponent*> all = events(calendar.get());
    // The loop pairs events and hours by index, so it needs equal counts and the same order in
    // both.
    QCOMPARE(all.size(), hours.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        const FoundHour& hour = hours[i];
        const icaltimetype start = icalcomponent_get_dtstart(all[i]);
        const icaltimetype end = icalcomponent_get_dtend(all[i]);
        QVERIFY(icaltime_is_utc(start));
        QVERIFY(icaltime_is_utc(end));
        // Half a minute leaves room for rounding to the nearest whole minute: a start at 8:22:40
        // written as 8:23:00 is 20 seconds off, while cutting it to 8:22:00 would be 40 off and
        // fail.
        QVERIFY(qAbs(static_cast<double>(utcSeconds(start)) - hour.startInstant) <= 30.0);
        QVERIFY(qAbs(static_cast<double>(utcSeconds(end)) - hour.endInstant) <= 30.0);
        // The zone supplies the offset for each date: 06:00 UTC reads 7 h on 27/03 and 8 h on
        // 28/03, once the clock has gone forward.
        const QTime local = QDateTime::fromSecsSinceEpoch(utcSeconds(start), lyon.zone).time();
        QCOMPARE(local.hour(), static_cast<int>(hour.start.hour.numericValue()));
        QCOMPARE(local.minute(), static_cast<int>(hour.start.minute.numericValue()));
        // The Moon at the hour's start, as its state there words it.
        const QString description = QString::fromUtf8(icalcomponent_get_description(all[i]));
        // Section -1 is the text after the last line feed, so the Moon must be the description's
        // last line.
        QCOMPARE(description.section(QLatin1Char('\n'), -1),
                 orvaline::moonAtText(hour.startInstant));
    }
    // Friday 26/03, Vénus's own day: its first hour of the day, by sunrise.
    const auto firstOfFriday = std::find_if(hours.begin(), hours.end(), [](const FoundHour& h) {
        // Ordinals are counted separately by day and by night, so the date, the night flag and the
        // ordinal together name one hour.
        return h.day == QDate(2027, 3, 26) && !h.night && h.ordinal == 1;
    });
    // Checked before the next line, which turns the iterator into an index that end() would put
    // past the last event.
    QVERIFY(firstOfFriday != hours.end());
    icalcomponent* event = all[firstOfFriday - hours.begin()];
    QCOMPARE(QString::fromUtf8(icalcomponent_get_summary(event)),
             QStringLiteral("Heure de V\u00e9nus (1re du jour) \u2014 Lyon"));
    const QString description = QString::fromUtf8(icalcomponent_get_description(event));
    QVERIFY2(description.startsWith(
                 QStringLiteral("Jour plan\u00e9taire du vendredi 26/03/2027 (jour de V\u00e9nus)\n"
                                "1re heure du jour, de ")),
             qPrintable(description));
}

void TestCalendarFile::sameUidsFromOneExportToTheNext() {
    const QList<FoundHour> hours = venusHours(QDate(2027, 1, 1), orvaline::SearchSpan::SevenDays);
    CalendarExport first = venusExport(hours);
    CalendarExport second = first;
    // A UID drawn from the stamp would change here and fail the comparison below.
    second.stamp = first.stamp.addDays(40);
    // The second search began later: its hours are the first's but for those now past.
    second.hours = hours.mid(5);
    const QStringList before = uids(orvaline::calendarFileText(first));
    const QStringList after = uids(orvaline::calendarFileText(second));
    QCOMPARE(before.size(), hours.size());
    QCOMPARE(after, before.mid(5));
    // A set drops duplicates, so equal sizes mean that no two events of one file share a UID.
    QCOMPARE(QSet<QString>(before.begin(), before.end()).size(), before.size());

    // Another place of the same name is another place.
    CalendarExport elsewhere = first;
    // Only the latitude moves; the name and the hours stay as they were, so the coordinates alone
    // must make every UID different.
    elsewhere.place.where.latitudeDegrees += 1.0;
    const QStringList moved = uids(orvaline::calendarFileText(elsewhere));
    QVERIFY(QSet<QString>(moved.begin(), moved.end())
                .intersect(QSet<QString>(before.begin(), before.end()))
                .isEmpty());
}

void TestCalendarFile::textsComeBackWhole_data() {
    QTest::addColumn<QString>("placeName");
    QTest::addColumn<QString>("moon");
    QTest::newRow("separators and backslash")
        << QStringLiteral("Saint-Denis, La R\u00e9union; 974 \\ France")
        << QStringLiteral("Lune : a, b; c \\ d");
    // The empty line between the two line feeds has to survive as well.
    QTest::newRow("line ends") << QStringLiteral("Lyon") << QStringLiteral("un\ndeux\n\ntrois");
    // Long enough to be folded many times, of two- and three-octet letters that a cut at a
    // fixed octet count would split.
    QTest::newRow("accents over several folds")
        << QStringLiteral("\u00c9\u00e9\u00e8\u00ea\u00eb\u00e0\u00e2\u00e7\u00f4\u00fb")
               .repeated(9)
        << QStringLiteral("\u2014\u00b7\u2013").repeated(40);
    // The prefixes of one and two letters shift where the four-octet letters fall against the
    // folds. Thirty of them take 120 octets, more than one line holds.
    QTest::newRow("four-octet letters")
        << QStringLiteral("a") + QString::fromUtf8("\U0001F319").repeated(30)
        << QStringLiteral("ab") + QString::fromUtf8("\U0001F315").repeated(30);
}

void TestCalendarFile::textsComeBackWhole() {
    QFETCH(QString, placeName);
    QFETCH(QString, moon);
    // Two events are enough: the first is read for its summary and description, the second for its
    // alarm.
    CalendarExport file =
        venusExport(venusHours(QDate(2027, 1, 1), orvaline::SearchSpan::SevenDays).mid(0, 2));
    file.place.name = placeName;
    // Gives the same text whatever the instant. It captures moon by reference, which holds because
    // file is used only within this function.
    file.moonText = [&moon](double) { return moon; };
    file.alarmMinutesBefore = 5;
    const QByteArray text = orvaline::calendarFileText(file);

    QVERIFY(text.endsWith("\r\n"));
    // Removing the final line feed keeps split from adding an empty last element; each line still
    // carries its carriage return for the check below.
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    for (const QByteArray& line : lines) {
        QVERIFY2(line.endsWith('\r'), line.constData()); // no bare line feed
        const QByteArray content = line.chopped(1);
        // iCalendar limits a line to 75 octets, not letters, without its line break. The space
        // that opens a continuation line is part of content and so is counted.
        QVERIFY2(content.size() <= 75, content.constData());
        // Each physical line whole UTF-8 on its own.
        QCOMPARE(QString::fromUtf8(content).toUtf8(), content);
        // fromUtf8 puts this character in place of broken bytes, so finding it would mean a fold
        // had cut through a letter.
        QVERIFY(!QString::fromUtf8(content).contains(QChar::ReplacementCharacter));
    }

    const Calendar calendar = parsed(text);
    QCOMPARE(icalcomponent_count_errors(calendar.get()), 0);
    const QList<icalcomponent*> all = events(calendar.get());
    QCOMPARE(all.size(), 2);
    const QString summary = QString::fromUtf8(icalcomponent_get_summary(all[0]));
    QCOMPARE(summary, QStringLiteral("Heure de V\u00e9nus (1re du jour) \u2014 ") + placeName);
    const QString description = QString::fromUtf8(icalcomponent_get_description(all[0]));
    // The line feed before moon shows that the text begins on its own line and that nothing was
    // lost from its front.
    QVERIFY(description.endsWith(QLatin1Char('\n') + moon));
    icalcomponent* alarm = icalcomponent_get_first_component(all[1], ICAL_VALARM_COMPONENT);
    QVERIFY(alarm);
    QCOMPARE(QString::fromUtf8(icalcomponent_get_description(alarm)),
             QStringLiteral("Heure de V\u00e9nus \u00e0 ") + placeName);
}

void TestCalendarFile::reminder_data() {
    QTest::addColumn<int>("minutes"); // -1: none asked
    QTest::newRow("none") << -1;
    QTest::newRow("at the start") << 0;
    QTest::newRow("five minutes before") << 5;
    QTest::newRow("an hour before") << 60;
}

void TestCalendarFile::reminder() {
    QFETCH(int, minutes);
    CalendarExport file =
        venusExport(venusHours(QDate(2027, 1, 1), orvaline::SearchSpan::SevenDays));
    // With -1 the field is left unset, which must give events without any alarm; 0 is a real
    // request, for an alarm at the start itself.
    if (minutes >= 0) {
        file.alarmMinutesBefore = minutes;
    }
    const Calendar calendar = parsed(orvaline::calendarFileText(file));
    for (icalcomponent* event : events(calendar.get())) {
        icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
        if (minutes < 0) {
            QVERIFY(alarm == nullptr);
            continue;
        }
        QVERIFY(alarm);
        icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
        QVERIFY(action);
        QCOMPARE(icalproperty_get_action(action), ICAL_ACTION_DISPLAY);
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        QVERIFY(trigger);
        const icaltriggertype when = icalproperty_get_trigger(trigger);
        // The trigger is an offset in seconds, negative when before the start: 5 minutes gives
        // -300, an hour -3600, and 0 stays 0.
        QCOMPARE(icaldurationtype_as_int(when.duration), -60 * minutes);
    }
}

void TestCalendarFile::fileName_data() {
    QTest::addColumn<Planet>("planet");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Vénus at Lyon") << Planet::Venus << "Lyon"
                                   << "orvaline-venus-lyon.ics";
    // Accented letters come down to their plain ones and capitals to small letters, while the
    // hyphen is kept.
    QTest::newRow("accents and hyphens") << Planet::Soleil << QStringLiteral("Saint-\u00c9tienne")
                                         << "orvaline-soleil-saint-etienne.ics";
    // A run of other characters becomes a single hyphen: the degree sign and the space after 76
    // give one, not two.
    QTest::newRow("a point") << Planet::Lune << QStringLiteral("45,76\u00b0 N, 4,84\u00b0 E")
                             << "orvaline-lune-45-76-n-4-84-e.ics";
    // No letter of this name has a plain Latin form, so the place is left out along with the
    // hyphen that would precede it.
    QTest::newRow("another script")
        << Planet::Mars << QStringLiteral("\u041c\u043e\u0441\u043a\u0432\u0430")
        << "orvaline-mars.ics";
}

void TestCalendarFile::fileName() {
    QFETCH(Planet, planet);
    QFETCH(QString, place);
    QFETCH(QString, expected);
    QCOMPARE(orvaline::calendarFileName(planet, place), expected);
}

// Runs the tests without an application object, which is enough here as nothing waits on an event
// loop.
QTEST_APPLESS_MAIN(TestCalendarFile)
#include "tst_calendar_file.moc"
