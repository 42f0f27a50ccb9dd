// The Moon's words: each text's form for Moon states written by hand, in Paris, with every date
// and time on the Paris clock written out by hand from the UTC instant (CET +1, CEST +2 from
// 28/03/2027 at 1:00 UTC, CET again from 31/10/2027 at 1:00 UTC).
#include "requests/moon_texts.h"

#include <QDateTime>
#include <QTest>

using orvaline::Aspect;
using orvaline::LastAspect;
using orvaline::MoonInstantKind;
using orvaline::MoonState;
using orvaline::Planet;
using orvaline::PrincipalPhase;
using orvaline::VoidOfCourse;
using orvaline::ZodiacSign;

// QTest's data tables carry their cells through Qt's meta-type system, so these enums are declared
// to it before any column uses them. The macro has to stand outside every namespace. Planet and
// Aspect are not declared here, which is why the void rows pass them as int.
Q_DECLARE_METATYPE(PrincipalPhase)
Q_DECLARE_METATYPE(ZodiacSign)
Q_DECLARE_METATYPE(MoonInstantKind)

namespace {

// Every expected date and time below is read on this zone's clock, so the tests need time zone
// data that knows this id and its 2027 clock changes.
const QTimeZone paris("Europe/Paris");

// "2027-01-16T20:34:00" read as UTC.
double utc(const char* iso) {
    // A string without an offset is parsed as local time. setTimeZone then relabels the same clock
    // digits as UTC; a converting call such as toUTC would shift them by the machine's own offset.
    QDateTime instant = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    instant.setTimeZone(QTimeZone::utc());
    // Dividing by 1000.0 rather than 1000 keeps the fraction: a string ending in 29.5 s stays 29.5
    // and is not cut to 29, which the rounding rows rely on.
    return static_cast<double>(instant.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

// QTest runs each test slot once per row of the slot with the same name plus "_data", so a pair
// must be renamed together. The tests share no state: those that need a MoonState build a fresh
// one and fill in only the fields their text is about.
class MoonTextsTest : public QObject {
    Q_OBJECT

private slots:
    void phase_data();
    void phase();
    void sign_data();
    void sign();
    void mansion_data();
    void mansion();
    void voidOfCourse_data();
    void voidOfCourse();
    void instantLine_data();
    void instantLine();
    void foundHourMoon_data();
    void foundHourMoon();
};

void MoonTextsTest::phase_data() {
    QTest::addColumn<bool>("waxing");
    QTest::addColumn<int>("percent");
    QTest::addColumn<PrincipalPhase>("next");
    QTest::addColumn<double>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("waxing, first quarter next")
        << true << 42 << PrincipalPhase::PremierQuartier << utc("2027-01-16T20:34:00")
        << QStringLiteral("croissante, \u00e9clair\u00e9e \u00e0 42 % \u2014 premier quartier le "
                          "samedi 16/01/2027 \u00e0 21 h 34");
    // 13:05:29.5 UTC is 14:05:29.5 in Paris and must show 14 h 05. Rounding to whole seconds first
    // would give 30 s and could then tip the minute up to 14 h 06.
    QTest::newRow("waxing, full moon next, 29.5 s rounded down")
        << true << 87 << PrincipalPhase::PleineLune << utc("2027-01-23T13:05:29.5")
        << QStringLiteral("croissante, \u00e9clair\u00e9e \u00e0 87 % \u2014 pleine lune le "
                          "samedi 23/01/2027 \u00e0 14 h 05");
    // 10:59:31 in Paris rounds up a minute, and the carry has to reach the hour: 11 h 00, not 10 h
    // 60.
    QTest::newRow("waning, last quarter next, rounded up to the hour")
        << false << 76 << PrincipalPhase::DernierQuartier << utc("2027-01-30T09:59:31")
        << QStringLiteral("d\u00e9croissante, \u00e9clair\u00e9e \u00e0 76 % \u2014 dernier "
                          "quartier le samedi 30/01/2027 \u00e0 11 h 00");
    // Saturday 06/02 at 23:59:45 in Paris rounds to midnight. The weekday and date must come from
    // the rounded instant, or the text would say samedi 06/02 at 0 h 00, almost a whole day early.
    QTest::newRow("waning, new moon next, rounded up into the next date")
        << false << 3 << PrincipalPhase::NouvelleLune << utc("2027-02-06T22:59:45")
        << QStringLiteral("d\u00e9croissante, \u00e9clair\u00e9e \u00e0 3 % \u2014 nouvelle lune "
                          "le dimanche 07/02/2027 \u00e0 0 h 00");
}

void MoonTextsTest::phase() {
    QFETCH(bool, waxing);
    QFETCH(int, percent);
    QFETCH(PrincipalPhase, next);
    QFETCH(double, at);
    QFETCH(QString, expected);
    MoonState moon;
    moon.waxing = waxing;
    moon.illuminatedPercent = percent;
    moon.nextPhase = next;
    moon.nextPhaseAt = at;
    QCOMPARE(orvaline::moonPhaseText(moon, paris), expected);
}

void MoonTextsTest::sign_data() {
    QTest::addColumn<ZodiacSign>("sign");
    QTest::addColumn<double>("end");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Taureau, then Gémeaux")
        << ZodiacSign::Taureau << utc("2027-01-16T06:12:00")
        << QStringLiteral("Taureau, jusqu'au samedi 16/01/2027 \u00e0 7 h 12 (puis G\u00e9meaux)");
    // The successor of the last sign wraps round to the first. The instant is half an hour after
    // the change at 1:00 UTC, so the offset is already +2 and 1:30 reads 3 h 30.
    QTest::newRow("the last sign before Bélier, ending after the clock went forward")
        << ZodiacSign::Poissons << utc("2027-03-28T01:30:00")
        << QStringLiteral(
               "Poissons, jusqu'au dimanche 28/03/2027 \u00e0 3 h 30 (puis B\u00e9lier)");
    // 23:59:10 in Paris rounds down, so the date stays Saturday; one minute more would move it to
    // Sunday.
    QTest::newRow("Bélier, then Taureau")
        << ZodiacSign::Belier << utc("2027-04-24T21:59:10")
        << QStringLiteral("B\u00e9lier, jusqu'au samedi 24/04/2027 \u00e0 23 h 59 (puis Taureau)");
}

void MoonTextsTest::sign() {
    QFETCH(ZodiacSign, sign);
    QFETCH(double, end);
    QFETCH(QString, expected);
    MoonState moon;
    moon.sign = sign;
    moon.signEnd = end;
    QCOMPARE(orvaline::moonSignText(moon, paris), expected);
}

// The rows take both ends of the range, 1 and 28, and one number between them. Only the first
// takes the ending "re"; the others take "e".
void MoonTextsTest::mansion_data() {
    QTest::addColumn<int>("mansion");
    QTest::addColumn<double>("end");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the first") << 1 << utc("2027-01-15T01:05:00")
                               << QStringLiteral("1re demeure, jusqu'au vendredi 15/01/2027 \u00e0 "
                                                 "2 h 05");
    QTest::newRow("the fourth") << 4 << utc("2027-01-16T01:05:00")
                                << QStringLiteral("4e demeure, jusqu'au samedi 16/01/2027 \u00e0 "
                                                  "2 h 05");
    QTest::newRow("the last") << 28 << utc("2027-07-01T10:00:00")
                              << QStringLiteral("28e demeure, jusqu'au jeudi 01/07/2027 \u00e0 "
                                                "12 h 00");
}

void MoonTextsTest::mansion() {
    QFETCH(int, mansion);
    QFETCH(double, end);
    QFETCH(QString, expected);
    MoonState moon;
    moon.mansion = mansion;
    moon.mansionEnd = end;
    QCOMPARE(orvaline::moonMansionText(moon, paris), expected);
}

void MoonTextsTest::voidOfCourse_data() {
    QTest::addColumn<double>("instant");
    QTest::addColumn<ZodiacSign>("sign");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("aspected"); // false: void from the ingress, no aspect in the sign
    QTest::addColumn<int>("planet");
    QTest::addColumn<int>("aspect");
    QTest::addColumn<QString>("expected");
    // In Paris this window runs from 23 h 10 on Thursday to 7 h 12 on Friday, so both ends need
    // their own date.
    const double start = utc("2027-01-14T22:10:00");
    const double end = utc("2027-01-15T06:12:00");
    QTest::newRow("not void: the next void, across midnight")
        << utc("2027-01-14T12:00:00") << ZodiacSign::Taureau << start << end << true
        << int(Planet::Venus) << int(Aspect::Trigone)
        << QStringLiteral("non \u2014 prochaine fois du jeudi 14/01/2027 \u00e0 23 h 10 au "
                          "vendredi 15/01/2027 \u00e0 7 h 12");
    QTest::newRow("void since a trine to Vénus, across midnight")
        << utc("2027-01-15T00:00:00") << ZodiacSign::Taureau << start << end << true
        << int(Planet::Venus) << int(Aspect::Trigone)
        << QStringLiteral("oui, depuis le jeudi 14/01/2027 \u00e0 23 h 10 (trigone \u00e0 "
                          "V\u00e9nus), jusqu'au vendredi 15/01/2027 \u00e0 7 h 12");
    // The instant equals the start, so the start itself counts as void. The Sun also needs "au
    // Soleil" where the other planets here take "à".
    QTest::newRow("void from its very first second, a square to the Sun")
        << start << ZodiacSign::Taureau << start << end << true << int(Planet::Soleil)
        << int(Aspect::Carre)
        << QStringLiteral("oui, depuis le jeudi 14/01/2027 \u00e0 23 h 10 (carr\u00e9 au Soleil), "
                          "jusqu'au vendredi 15/01/2027 \u00e0 7 h 12");
    // With no aspect, the text names the sign and treats the period's start as the ingress. The
    // two zeros are placeholders that the test does not read when aspected is false.
    QTest::newRow("void from the ingress: no aspect to name")
        << utc("2027-01-15T03:00:00") << ZodiacSign::Taureau << start << end << false << 0 << 0
        << QStringLiteral("oui, depuis son entr\u00e9e en Taureau le jeudi 14/01/2027 \u00e0 "
                          "23 h 10, sans aspect dans ce signe, jusqu'au vendredi 15/01/2027 "
                          "\u00e0 7 h 12");
    // Each end takes its own offset: 23:40 UTC plus 1 is 0 h 40, and 5:12 UTC plus 2 is 7 h 12.
    QTest::newRow("void across the clock going forward")
        << utc("2027-03-28T02:00:00") << ZodiacSign::Poissons << utc("2027-03-27T23:40:00")
        << utc("2027-03-28T05:12:00") << true << int(Planet::Saturne) << int(Aspect::Opposition)
        << QStringLiteral("oui, depuis le dimanche 28/03/2027 \u00e0 0 h 40 (opposition \u00e0 "
                          "Saturne), jusqu'au dimanche 28/03/2027 \u00e0 7 h 12");
    // 0:30 UTC plus 2 and 1:30 UTC plus 1 both read 2 h 30, so a void of one hour shows the same
    // time twice.
    QTest::newRow("not void: the next void across the clock going back, 2 h 30 twice")
        << utc("2027-10-30T12:00:00") << ZodiacSign::Lion << utc("2027-10-31T00:30:00")
        << utc("2027-10-31T01:30:00") << true << int(Planet::Mars) << int(Aspect::Sextile)
        << QStringLiteral("non \u2014 prochaine fois du dimanche 31/10/2027 \u00e0 2 h 30 au "
                          "dimanche 31/10/2027 \u00e0 2 h 30");
}

void MoonTextsTest::voidOfCourse() {
    QFETCH(double, instant);
    QFETCH(ZodiacSign, sign);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, aspected);
    QFETCH(int, planet);
    QFETCH(int, aspect);
    QFETCH(QString, expected);
    VoidOfCourse period{start, end, std::nullopt};
    if (aspected) {
        // The aspect's instant is the void's start, since the void begins when the last aspect is
        // exact.
        period.lastAspect =
            LastAspect{start, static_cast<Planet>(planet), static_cast<Aspect>(aspect)};
    }
    MoonState moon;
    moon.instant = instant;
    moon.sign = sign;
    moon.signEnd = end;
    moon.voidInSign = period;
    // The comparison includes equality to match the row whose instant is the void's first second.
    if (instant >= start) {
        // The next sign's void, which the text of a void now must not show.
        moon.nextVoid = VoidOfCourse{end + 86400, end + 2 * 86400, std::nullopt};
    } else {
        // Before the start, the sign's own void is also the next one, so both fields hold the same
        // period.
        moon.nextVoid = period;
    }
    QCOMPARE(orvaline::moonVoidText(moon, paris), expected);
}

void MoonTextsTest::instantLine_data() {
    QTest::addColumn<MoonInstantKind>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the present") << MoonInstantKind::Now
                                 << QStringLiteral("Maintenant, dimanche 03/01/2027");
    QTest::newRow("a chosen hour")
        << MoonInstantKind::ChosenHour
        << QStringLiteral("Au d\u00e9but de l'heure choisie, dimanche 03/01/2027 \u00e0 3 h 12");
    QTest::newRow("a sunrise") << MoonInstantKind::Sunrise
                               << QStringLiteral("Au lever du soleil, dimanche 03/01/2027 \u00e0 "
                                                 "3 h 12");
    QTest::newRow("a day without sunrise")
        << MoonInstantKind::LocalMidnight
        << QStringLiteral("\u00c0 minuit (pas de lever ce jour-l\u00e0), dimanche 03/01/2027 "
                          "\u00e0 3 h 12");
}

// The instant is fixed at 3 h 12 in Paris, whatever the kind. The kind alone picks the opening
// words, and only the present leaves out the time.
void MoonTextsTest::instantLine() {
    QFETCH(MoonInstantKind, kind);
    QFETCH(QString, expected);
    QCOMPARE(orvaline::moonInstantText(kind, utc("2027-01-03T02:12:00"), paris), expected);
}

void MoonTextsTest::foundHourMoon_data() {
    QTest::addColumn<bool>("waxing");
    QTest::addColumn<ZodiacSign>("sign");
    QTest::addColumn<bool>("voidOfCourse");
    QTest::addColumn<QString>("expected");
    QTest::newRow("waxing in Taureau")
        << true << ZodiacSign::Taureau << false << QStringLiteral("Lune croissante en Taureau");
    QTest::newRow("waning in Bélier, void")
        << false << ZodiacSign::Belier << true
        << QStringLiteral("Lune d\u00e9croissante en B\u00e9lier \u00b7 vide de course");
}

// This text takes plain values, with no MoonState or time zone, because it shows no date; the void
// only adds a suffix.
void MoonTextsTest::foundHourMoon() {
    QFETCH(bool, waxing);
    QFETCH(ZodiacSign, sign);
    QFETCH(bool, voidOfCourse);
    QFETCH(QString, expected);
    QCOMPARE(orvaline::foundHourMoonText(waxing, sign, voidOfCourse), expected);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(MoonTextsTest)
#include "tst_moon_texts.moc"
