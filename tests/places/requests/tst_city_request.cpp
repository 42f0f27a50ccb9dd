// The verdict of a press on "Calculer" or "Chercher" without the window: the place a row of field
// texts names, the date as typed, the order of the refusals and their messages.
#include "base/place_text.h"
#include "list/place_index.h"
#include "oracles.h"
#include "requests/city_refusals.h"
#include "requests/city_request.h"
#include "zones/coordinate_fields.h"
#include "zones/time_zone_catalog.h"

#include <QTest>
#include <cmath>

using namespace orvaline;

namespace {

// The list is loaded once, on the first call, and the same object then serves the whole run. The
// places fieldsOfRow picks come from it, and it is also the index handed to the readers, so a pick
// and the lookup of a typed name work on one list.
const PlaceIndex& index() {
    static const PlaceIndex loaded = PlaceIndex::loadBuiltIn();
    return loaded;
}

// Positions of the towns used below, from an atlas, not from the table.
struct AtlasPoint {
    double north, east;
};

// These six columns come first in a row, in this order, and a test adds its own after them: a row
// streams its values in the order the columns were added. fieldsOfRow and the tests fetch them by
// name, so a renamed column must be renamed there too.
void addFieldColumns() {
    QTest::addColumn<QString>("ville");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("fuseau");
    QTest::addColumn<QString>("date");
    // The place picked before the press, found by this text; empty for none. "Ville" then holds
    // its label unless the row says otherwise, and the other fields its own values when empty.
    QTest::addColumn<QString>("picked");
}

// Builds the window's fields from the current data row, so it can only be called from a test whose
// data function began with addFieldColumns. The date is left to the caller, since the readers take
// it apart from the place.
CityPlaceFields fieldsOfRow() {
    QFETCH(QString, ville);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QString, fuseau);
    QFETCH(QString, picked);
    CityPlaceFields fields{ville, latitude, longitude, fuseau, nullptr, {}};
    if (!picked.isEmpty()) {
        fields.picked = index().placeMeantBy(picked);
        if (!fields.picked) {
            // QVERIFY returns without a value and so cannot be used in a function that returns the
            // fields. A pick that finds nothing is a mistake in the row itself, and it stops the
            // whole run.
            qFatal("no place for %s", qPrintable(picked));
        }
        // The label is kept apart from "Ville" so that a later change of that text can be told
        // from an untouched pick. "=" in a row stands for untouched; unlike the other three
        // fields, an empty "Ville" is not filled from the pick.
        fields.pickedText = fields.picked->label();
        if (fields.ville == QLatin1String("=")) {
            fields.ville = fields.pickedText;
        }
        // An empty column means the field was not edited after the pick, so it takes the pick's
        // own value. The row that picks Paris and types only "UTC" thus still carries Paris's
        // latitude, longitude and label.
        if (fields.latitude.isEmpty()) {
            fields.latitude = degreesText(fields.picked->latitude);
        }
        if (fields.longitude.isEmpty()) {
            fields.longitude = degreesText(fields.picked->longitude);
        }
        if (fields.fuseau.isEmpty()) {
            fields.fuseau = fields.picked->timeZoneId;
        }
    }
    return fields;
}

// The messages are compared character by character, no-break spaces inside the quotation marks
// included, so a change of wording in the program has to be made here as well.
const QString noPlaceForXyz = QStringLiteral(
    "Aucune ville ne correspond \u00e0 \u00ab\u00a0Xyzzyq\u00a0\u00bb. Laissez \u00ab\u00a0Ville"
    "\u00a0\u00bb vide pour calculer avec la latitude, la longitude et le fuseau horaire.");
// The same text is expected whether one of the three fields is missing or all of them, as long as
// "Ville" is blank; it does not say which one is lacking.
const QString missingPlace = QStringLiteral(
    "Choisissez une ville, ou indiquez la latitude, la longitude et le fuseau horaire.");
const QString badLatitude = QStringLiteral(
    "La latitude doit \u00eatre un nombre de degr\u00e9s entre -90 et 90, par exemple 48,85.");
const QString badLongitude = QStringLiteral(
    "La longitude doit \u00eatre un nombre de degr\u00e9s entre -180 et 180, par exemple 2,35.");
// A fixed present, passed to readSearchRequest, so that the expected first day and start do not
// depend on when the tests are run.
QDateTime searchNow() {
    return {QDate(2027, 1, 3), QTime(2, 50), QTimeZone("Europe/Paris")};
}

// Both ends are included: 01/01/1900 and 31/12/2100 are among the accepted rows, 31/12/1899 and
// 01/01/2101 among the refused ones.
const QString dateRange =
    QStringLiteral("La date doit \u00eatre comprise entre le 01/01/1900 et le 31/12/2100.");

// Expected for a text that does not have the form day/month/four-digit year, quoted as typed. A
// text of the right form that names no day, such as 31/04/2027, gets "n'existe pas" instead.
QString unreadableDate(const QString& quoted) {
    return QStringLiteral("La date \u00ab\u00a0%1\u00a0\u00bb ne se lit pas : \u00e9crivez le "
                          "jour, le mois et l'ann\u00e9e, par exemple 21/06/2027.")
        .arg(quoted);
}

// A list of places the check refused, as a broken build would give it: cut short.
const PlaceIndex& refusedIndex() {
    // Both objects are static, so the bytes last as long as the index made from them. The size of
    // the array is the number of bytes quoted in cutListRefusal: change one and the other must
    // follow.
    alignas(8) static const char cut[20] = {};
    static const PlaceIndex refused = PlaceIndex::fromBlob(cut, sizeof cut);
    return refused;
}

// This sentence is used in three ways: alone as the index's own refusal, inside the refusal of a
// typed town, and at the head of the window's notice.
const QString cutListRefusal =
    QStringLiteral("La liste des lieux int\u00e9gr\u00e9e au programme est refus\u00e9e : elle "
                   "est tronqu\u00e9e (20 octets). Le programme a \u00e9t\u00e9 mal construit.");

} // namespace

// Qt Test runs the private slots in the order declared here and feeds each test from the slot of
// the same name ending in _data, once per row. A test renamed without its data slot would lose its
// rows.
class TestCityRequest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other slots, and a failure here keeps them from running. The lower bound
    // shows that the real list was loaded, so that "Aucune ville ne correspond" in a later row
    // means an unknown name and not an empty list.
    void initTestCase() { QVERIFY(index().size() > 20000); }
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void offeredZoneReadWithoutTheCatalogue();
    void searched_data();
    void searched();
    void refusedList_data();
    void refusedList();
    void refusedListNotice();
};

// Each row gives the fields, then the whole expected reading: the name shown, the zone, the point,
// the date, and whether the place stands for a listed town or only for coordinates.
void TestCityRequest::accepted_data() {
    addFieldColumns();
    QTest::addColumn<QString>("placeName");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<double>("north");
    QTest::addColumn<double>("east");
    QTest::addColumn<QDate>("day");
    // When false, the request must hold no listed place, and the name shown is written from the
    // coordinates.
    QTest::addColumn<bool>("named");

    const QString none;
    const QDate midsummer(2027, 6, 21);
    // The name alone is enough: the point and the zone must both come from the list.
    QTest::newRow("town typed, other fields empty")
        << "Lyon" << none << none << none << "21/06/2027" << none << "Lyon"
        << QByteArray("Europe/Paris") << 45.76 << 4.84 << midsummer << true;
    // The three other fields are complete and valid here, a point at 10, 10 on the clock of Lagos,
    // and must still be ignored as long as "Ville" names a town.
    QTest::newRow("typed town wins over the fields' stale point")
        << "Marseille"
        << "10"
        << "10"
        << "Africa/Lagos"
        << "21/06/2027" << none << "Marseille" << QByteArray("Europe/Paris") << 43.30 << 5.37
        << midsummer << true;
    QTest::newRow("picked town, untouched")
        << "=" << none << none << none << "21/06/2027"
        << "Lyon"
        << "Lyon" << QByteArray("Europe/Paris") << 45.76 << 4.84 << midsummer << true;
    // The empty columns are filled with Lyon's values, so this row holds Lyon's point and zone
    // beside the text "Marseille". The text no longer equals the pick's label, and the typed name
    // decides.
    QTest::newRow("picked town, Ville then retyped")
        << "Marseille" << none << none << none << "21/06/2027"
        << "Lyon"
        << "Marseille" << QByteArray("Europe/Paris") << 43.30 << 5.37 << midsummer << true;
    // "Ville" still shows Lyon's label, yet the edited coordinates win over it. The zone was left
    // alone and stays the pick's, Europe/Paris.
    QTest::newRow("picked town, latitude then edited is a point")
        << "="
        << "45"
        << "5" << none << "21/06/2027"
        << "Lyon" << QString::fromUtf8("45\u00b0 N, 5\u00b0 E") << QByteArray("Europe/Paris")
        << 45.0 << 5.0 << midsummer << false;
    QTest::newRow("picked town, zone then edited is a point")
        << "="
        << "45"
        << "5"
        << "Europe/Zurich"
        << "21/06/2027"
        << "Lyon" << QString::fromUtf8("45\u00b0 N, 5\u00b0 E") << QByteArray("Europe/Zurich")
        << 45.0 << 5.0 << midsummer << false;
    // The zone alone typed over the pick: the place's point on that clock, no longer its name.
    QTest::newRow("picked town, only its zone then edited")
        << "=" << none << none << "UTC"
        << "21/06/2027"
        << "Paris" << QString::fromUtf8("48,85341\u00b0 N, 2,3488\u00b0 E") << QByteArray("UTC")
        << 48.85 << 2.35 << midsummer << false;
    // The letters follow each coordinate's own sign, never the other's.
    QTest::newRow("southern and eastern point")
        << none << "-33,87"
        << "151,21"
        << "Australia/Sydney"
        << "21/06/2027" << none << QString::fromUtf8("33,87\u00b0 S, 151,21\u00b0 E")
        << QByteArray("Australia/Sydney") << -33.87 << 151.21 << midsummer << false;
    // A decimal point is read as well as a comma, while the name shown is written with the comma.
    // West is "O", for ouest, and the sign gives way to the letter.
    QTest::newRow("northern and western point")
        << none << "40.71"
        << "-74.01"
        << "America/New_York"
        << "21/06/2027" << none << QString::fromUtf8("40,71\u00b0 N, 74,01\u00b0 O")
        << QByteArray("America/New_York") << 40.71 << -74.01 << midsummer << false;
    // Blanks around the zone id are dropped too, so the id found must be the bare one.
    QTest::newRow("blank Ville counts as empty")
        << "   "
        << "48,85"
        << "2,35"
        << " Europe/Paris "
        << "21/06/2027" << none << QString::fromUtf8("48,85\u00b0 N, 2,35\u00b0 E")
        << QByteArray("Europe/Paris") << 48.85 << 2.35 << midsummer << false;
    // Any id of the tz database in any case, links and old names too, shown as it is today.
    const auto zoneRow = [&](const char* name, const char* typed, const char* shown) {
        // The point stays at 0, 0 so that only the zone varies between these rows. The equator has
        // a sunrise and a sunset every day, so none of them can be refused for want of one. Zero
        // counts as north and east in the name shown.
        QTest::newRow(name) << none << "0"
                            << "0" << typed << "21/06/2027" << none
                            << QString::fromUtf8("0\u00b0 N, 0\u00b0 E") << QByteArray(shown) << 0.0
                            << 0.0 << midsummer << false;
    };
    zoneRow("zone id in lower case", "europe/paris", "Europe/Paris");
    zoneRow("zone id in capitals", "EUROPE/PARIS", "Europe/Paris");
    zoneRow("old name Asia/Calcutta", "Asia/Calcutta", "Asia/Kolkata");
    zoneRow("backward name US/Eastern", "US/Eastern", "America/New_York");
    zoneRow("old spelling Europe/Kiev", "Europe/Kiev", "Europe/Kyiv");
    // Not every link is replaced by its target: this id must come out as typed, where US/Eastern
    // above becomes America/New_York.
    zoneRow("link kept by zone.tab, Europe/Bratislava", "Europe/Bratislava", "Europe/Bratislava");
    zoneRow("Etc/UTC", "Etc/UTC", "Etc/UTC");
    zoneRow("UTC, in lower case", "utc", "UTC");
    // The two short names are treated differently: GMT is shown as Etc/GMT, while UTC in the row
    // above keeps its short form.
    zoneRow("GMT, a link", "GMT", "Etc/GMT");
    // The sign in these ids runs against common use: Etc/GMT+5 is five hours behind UTC, and
    // Etc/GMT-14 in the next row is fourteen hours ahead.
    zoneRow("Etc/GMT+5, for a point at sea", "Etc/GMT+5", "Etc/GMT+5");
    zoneRow("etc/gmt-14 in lower case", "etc/gmt-14", "Etc/GMT-14");
    QTest::newRow("29 February of a leap year")
        << "Lyon" << none << none << none << "29/02/2028" << none << "Lyon"
        << QByteArray("Europe/Paris") << 45.76 << 4.84 << QDate(2028, 2, 29) << true;
    // The range bounds the date typed, not the computation: the planetary day of 31/12/2100 lasts
    // until the sunrise of 01/01/2101, a date that would itself be refused, and a table must still
    // be found.
    QTest::newRow("31 December of the last year")
        << "Lyon" << none << none << none << "31/12/2100" << none << "Lyon"
        << QByteArray("Europe/Paris") << 45.76 << 4.84 << QDate(2100, 12, 31) << true;
    QTest::newRow("1 January of the first year")
        << "Lyon" << none << none << none << "01/01/1900" << none << "Lyon"
        << QByteArray("Europe/Paris") << 45.76 << 4.84 << QDate(1900, 1, 1) << true;
    QTest::newRow("day and month of one digit, blanks around")
        << "Lyon" << none << none << none << " 1/6/2027 " << none << "Lyon"
        << QByteArray("Europe/Paris") << 45.76 << 4.84 << QDate(2027, 6, 1) << true;
}

// Reads the row as a press on "Calculer" does, then checks the place, the date and the table that
// came with them.
void TestCityRequest::accepted() {
    QFETCH(QString, date);
    QFETCH(QString, placeName);
    QFETCH(QByteArray, zoneId);
    QFETCH(double, north);
    QFETCH(double, east);
    QFETCH(QDate, day);
    QFETCH(bool, named);
    const CityRequest request = readCityRequest(fieldsOfRow(), date, index());
    // Checked first, so that a row refused by mistake fails with the refusal's own text and not
    // with an empty name further down.
    QCOMPARE(request.refusal, QString());
    QCOMPARE(request.place.placeName, placeName);
    QCOMPARE(request.place.place != nullptr, named);
    QCOMPARE(request.place.zone.id(), zoneId);
    // The expected positions are rounded to two decimals and may differ a little from the list's.
    // 0.02 degree of latitude is about 2 km, close enough to tell one town from another here.
    QVERIFY2(std::fabs(request.place.where.latitudeDegrees - north) < 0.02,
             qPrintable(QString::number(request.place.where.latitudeDegrees)));
    QVERIFY2(std::fabs(request.place.where.longitudeDegrees - east) < 0.02,
             qPrintable(QString::number(request.place.where.longitudeDegrees)));
    QCOMPARE(request.date, day);
    QCOMPARE(request.sky.verdict, SunDayVerdict::Found);
    // dayOfWeek counts from 1 for Monday, the list from 0. For 21/06/2027, a Monday, this takes
    // entry 0.
    const QString weekday = oracle::weekdays().value(day.dayOfWeek() - 1);
    // The rulers follow the weekday of the typed date, for the night as well as for the day, even
    // though the night runs past midnight into the next date.
    QCOMPARE(QString::fromStdU16String(request.sky.table.dayRulerText),
             oracle::dayRulerTextOf(weekday));
    QCOMPARE(QString::fromStdU16String(request.sky.table.nightRulerText),
             oracle::nightRulerTextOf(weekday));
}

// Each row expects one complete message. Where several fields are at fault, the row also fixes
// which of them is reported.
void TestCityRequest::refused_data() {
    addFieldColumns();
    QTest::addColumn<QString>("message");
    const QString none;
    // A date that exists and lies in the range, so the rows about the place or the zone cannot be
    // refused for the way the date is written.
    const QString day = QStringLiteral("21/06/2027");

    QTest::newRow("town unknown") << "Xyzzyq" << none << none << none << day << none
                                  << noPlaceForXyz;
    // The other fields hold Lyon's valid point and zone, but an unknown name is refused and not
    // replaced by that point.
    QTest::newRow("town unknown, the picked one's text changed")
        << "Xyzzyq" << none << none << none << day << "Lyon" << noPlaceForXyz;
    // Of the 201 letters typed, the message quotes the first 40 and an ellipsis, so that a long
    // text cannot swell it.
    QTest::newRow("a text too long for any town")
        << QString(201, u'a') << none << none << none << day << none
        << QStringLiteral("Aucune ville ne correspond \u00e0 \u00ab\u00a0%1\u2026\u00a0\u00bb. "
                          "Laissez \u00ab\u00a0Ville\u00a0\u00bb vide pour calculer avec la "
                          "latitude, la longitude et le fuseau horaire.")
               .arg(QString(40, u'a'));
    const QString hint = QStringLiteral(" Laissez \u00ab\u00a0Ville\u00a0\u00bb vide pour calculer "
                                        "avec la latitude, la longitude et le fuseau horaire.");
    // One "l" is missing. The suggestion stands between the refusal and the hint about the
    // coordinates, which is kept.
    QTest::newRow("a slip: the closest name offered before the coordinates")
        << "Montpelier" << none << none << none << day << none
        << QStringLiteral("Aucune ville ne correspond \u00e0 \u00ab\u00a0Montpelier\u00a0\u00bb. "
                          "Vouliez-vous dire Montpellier ?") +
               hint;
    // The name lacks one "n" and also has a blank for the hyphen and a plain E for the accented
    // one. It must still lead to Saint-Étienne, written as the list has it.
    QTest::newRow("a slip in a name of two words")
        << "Saint Etiene" << none << none << none << day << none
        << QStringLiteral("Aucune ville ne correspond \u00e0 \u00ab\u00a0Saint Etiene\u00a0\u00bb. "
                          "Vouliez-vous dire Saint-\u00c9tienne ?") +
               hint;
    QTest::newRow("all empty") << none << none << none << none << day << none << missingPlace;
    // A longitude made of one blank counts as missing, not as a badly written number, so the
    // message is not badLongitude.
    QTest::newRow("no Ville, longitude empty") << none << "45"
                                               << " "
                                               << "Europe/Paris" << day << none << missingPlace;
    QTest::newRow("no Ville, zone empty") << none << "45"
                                          << "5" << none << day << none << missingPlace;
    QTest::newRow("latitude beyond the pole") << none << "90,5"
                                              << "5"
                                              << "Europe/Paris" << day << none << badLatitude;
    QTest::newRow("latitude in words") << none << "nord"
                                       << "5"
                                       << "Europe/Paris" << day << none << badLatitude;
    // The label is untouched but the latitude was edited, so the fields are read as a point, as in
    // the accepted rows. Longitude and zone are filled from Lyon, which leaves the latitude as the
    // only fault.
    QTest::newRow("latitude edited after a pick")
        << "="
        << "-91" << none << none << day << "Lyon" << badLatitude;
    QTest::newRow("longitude beyond the antimeridian")
        << none << "45"
        << "180,01"
        << "Europe/Paris" << day << none << badLongitude;
    QTest::newRow("zone id with a letter missing")
        << none << "45"
        << "5"
        << "Europe/Pari" << day << none
        << QStringLiteral("Le fuseau horaire \u00ab\u00a0Europe/Pari\u00a0\u00bb est inconnu. "
                          "Vouliez-vous dire Europe/Paris ?");
    // The text is one letter away from asia/calcutta, an old name. The match ignores case, and the
    // suggestion gives the id in use today, not the old name that was nearly typed.
    QTest::newRow("old name with a slip, shown as today's id")
        << none << "45"
        << "5"
        << "asia/calcuta" << day << none
        << QStringLiteral("Le fuseau horaire \u00ab\u00a0asia/calcuta\u00a0\u00bb est inconnu. "
                          "Vouliez-vous dire Asia/Kolkata ?");
    // Six ids one key away (+1, +3, +10, +11, +12, -13): the first three in alphabetical order.
    QTest::newRow("an offset the Etc zones lack")
        << none << "45"
        << "5"
        << "Etc/GMT+13" << day << none
        << QStringLiteral("Le fuseau horaire \u00ab\u00a0Etc/GMT+13\u00a0\u00bb est inconnu. "
                          "Vouliez-vous dire Etc/GMT+1 ou Etc/GMT+10 ou Etc/GMT+11 ?");
    // Without a near id the message ends after "est inconnu.": no question and no list of zones.
    QTest::newRow("no zone near, no question")
        << none << "45"
        << "5"
        << "Mars/Olympus" << day << none
        << QStringLiteral("Le fuseau horaire \u00ab\u00a0Mars/Olympus\u00a0\u00bb est inconnu.");
    QTest::newRow("a POSIX rule is no zone id")
        << none << "45"
        << "5"
        << "CET-1" << day << none
        << QStringLiteral("Le fuseau horaire \u00ab\u00a0CET-1\u00a0\u00bb est inconnu.");
    // Both the town and the date are wrong, and only the town is reported.
    QTest::newRow("place refused before the date")
        << "Xyzzyq" << none << none << none << "31/04/2027" << none << noPlaceForXyz;
    QTest::newRow("31 April") << "Lyon" << none << none << none << "31/04/2027" << none
                              << "Le 31/04/2027 n'existe pas.";
    QTest::newRow("29 February of a common year")
        << "Lyon" << none << none << none << "29/02/2027" << none << "Le 29/02/2027 n'existe pas.";
    QTest::newRow("day 32") << "Lyon" << none << none << none << "32/01/2027" << none
                            << "Le 32/01/2027 n'existe pas.";
    // The message writes the date anew with two digits for day and month: "1/13/2027" comes back
    // as 01/13/2027. An unreadable date, in contrast, is quoted as typed.
    QTest::newRow("month 13") << "Lyon" << none << none << none << "1/13/2027" << none
                              << "Le 01/13/2027 n'existe pas.";
    QTest::newRow("day 0") << "Lyon" << none << none << none << "00/01/2027" << none
                           << "Le 00/01/2027 n'existe pas.";
    QTest::newRow("the day before 1900")
        << "Lyon" << none << none << none << "31/12/1899" << none << dateRange;
    QTest::newRow("the day after 2100")
        << "Lyon" << none << none << none << "01/01/2101" << none << dateRange;
    QTest::newRow("date with dashes") << "Lyon" << none << none << none << "21-06-2027" << none
                                      << unreadableDate(QStringLiteral("21-06-2027"));
    QTest::newRow("year of two digits") << "Lyon" << none << none << none << "21/06/27" << none
                                        << unreadableDate(QStringLiteral("21/06/27"));
    QTest::newRow("date empty") << "Lyon" << none << none << none << "" << none
                                << unreadableDate(QString());
    // Samoa moved across the date line at the end of 29/12/2011 and went straight to the 31st. The
    // date exists in the calendar but not on this zone's clocks, hence a message that names the
    // zone.
    QTest::newRow("a date the zone skipped")
        << none << "-13,83"
        << "-171,76"
        << "Pacific/Apia"
        << "30/12/2011" << none
        << "Le 30/12/2011 n'existe pas dans le fuseau horaire Pacific/Apia.";
    // The date and the place are both valid here, and the refusal comes from the Sun. It names the
    // town, while the next row, a bare point, gets "En ce lieu".
    QTest::newRow("polar night in a named town")
        << QString::fromUtf8("Troms\u00f8") << none << none << none << "21/12/2027" << none
        << QString::fromUtf8("\u00c0 Troms\u00f8, le soleil ne se l\u00e8ve pas le 21/12/2027.");
    QTest::newRow("midnight sun at a point")
        << none << "78"
        << "15"
        << "Arctic/Longyearbyen" << day << none
        << QStringLiteral("En ce lieu, le soleil ne se couche pas le 21/06/2027.");
}

// Only the message is compared; what the other members of a refused request hold is not fixed by
// this test.
void TestCityRequest::refused() {
    QFETCH(QString, date);
    QFETCH(QString, message);
    const CityRequest request = readCityRequest(fieldsOfRow(), date, index());
    QCOMPARE(request.refusal, message);
}

// An id the completer offers is read without the whole catalogue: it must come out as the
// catalogue reads it, and any other text must still go through the catalogue.
void TestCityRequest::offeredZoneReadWithoutTheCatalogue() {
    const QStringList offered = knownTimeZoneIds();
    // Without this bound an empty list of ids would let the loop below pass without comparing
    // anything.
    QVERIFY(offered.size() > 300);
    for (const QString& id : offered) {
        QCOMPARE(TimeZoneCatalog::systemCanonicalId(id), TimeZoneCatalog::system().canonicalId(id));
    }
    // None of these three texts is an id as the completer would offer it: one has blanks and
    // another case, one is an old name, one is unknown. The unknown one must give an empty text,
    // with no attempt at a near id.
    QCOMPARE(TimeZoneCatalog::systemCanonicalId(u" europe/PARIS "), QStringLiteral("Europe/Paris"));
    QCOMPARE(TimeZoneCatalog::systemCanonicalId(u"Asia/Calcutta"), QStringLiteral("Asia/Kolkata"));
    QCOMPARE(TimeZoneCatalog::systemCanonicalId(u"Europe/Pari"), QString());
}

// "Chercher" reads the place as "Calculer" does, and the date only when the search does not
// begin at the present; a day without a table is searched, not refused; the planetary day
// running now is searched from now on. Now is dimanche 03/01/2027 at 2:50 in Lyon: the night of
// samedi 02/01 still runs, until the Sun rises at 8:23.
void TestCityRequest::searched_data() {
    // The four columns added here are the press's choice to begin at the present, then the
    // expected message, first day, and whether the search starts at searchNow.
    addFieldColumns();
    QTest::addColumn<bool>("fromPresent");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QDate>("firstDay");
    QTest::addColumn<bool>("fromNow");
    const QString none;
    const QString accepted;

    QTest::newRow("town and date") << "Lyon" << none << none << none << "21/06/2027" << none
                                   << false << accepted << QDate(2027, 6, 21) << false;
    QTest::newRow("place refused before the date")
        << "Xyzzyq" << none << none << none << "21-06-2027" << none << false << noPlaceForXyz
        << QDate() << false;
    // Beginning at the present spares the date from being read, not the place.
    QTest::newRow("place refused from the present too")
        << "Xyzzyq" << none << none << none << "21/06/2027" << none << true << noPlaceForXyz
        << QDate() << false;
    // The same text is refused as unreadable in the next row. Here it is accepted, the first day
    // stays an invalid QDate, and the start is given by the present alone.
    QTest::newRow("from the present the date is not read")
        << "Lyon" << none << none << none << "21-06-2027" << none << true << accepted << QDate()
        << true;
    QTest::newRow("date unreadable")
        << "Lyon" << none << none << none << "21-06-2027" << none << false
        << unreadableDate(QStringLiteral("21-06-2027")) << QDate() << false;
    QTest::newRow("31 April") << "Lyon" << none << none << none << "31/04/2027" << none << false
                              << "Le 31/04/2027 n'existe pas." << QDate() << false;
    QTest::newRow("the day after 2100") << "Lyon" << none << none << none << "01/01/2101" << none
                                        << false << dateRange << QDate() << false;
    QTest::newRow("a date the zone skipped")
        << none << "-13,83"
        << "-171,76"
        << "Pacific/Apia"
        << "30/12/2011" << none << false
        << "Le 30/12/2011 n'existe pas dans le fuseau horaire Pacific/Apia." << QDate() << false;
    // The same town and date are refused by "Calculer" in refused_data. A search covers more than
    // its first day, so a day without a sunrise does not stop it.
    QTest::newRow("polar night is searched, not refused")
        << QString::fromUtf8("Troms\u00f8") << none << none << none << "21/12/2027" << none << false
        << accepted << QDate(2027, 12, 21) << false;
    // 02/01 is the planetary day running now: its hours over by 2:50 are not listed.
    QTest::newRow("today's planetary day, from now")
        << "Lyon" << none << none << none << "02/01/2027" << none << false << accepted
        << QDate(2027, 1, 2) << true;
    // Today's calendar date, whose planetary day begins at its sunrise, after now.
    QTest::newRow("today's date, before its sunrise")
        << "Lyon" << none << none << none << "03/01/2027" << none << false << accepted
        << QDate(2027, 1, 3) << false;
    // The planetary day of 01/01 ended at the sunrise of 02/01, well before now. A day wholly past
    // is searched from its beginning, as asked, and is not cut at the present.
    QTest::newRow("the day before, as typed")
        << "Lyon" << none << none << none << "01/01/2027" << none << false << accepted
        << QDate(2027, 1, 1) << false;
}

// The same fields go through readSearchRequest, with the fixed present in place of the clock.
void TestCityRequest::searched() {
    QFETCH(QString, date);
    QFETCH(bool, fromPresent);
    QFETCH(QString, message);
    QFETCH(QDate, firstDay);
    QFETCH(bool, fromNow);
    const SearchRequest request =
        readSearchRequest(fieldsOfRow(), date, fromPresent, searchNow(), index());
    QCOMPARE(request.refusal, message);
    QCOMPARE(request.firstDay, firstDay);
    // Comparing the optionals checks two things at once: that a start is set only where the row
    // expects one, and that it is exactly the present that was passed in.
    QCOMPARE(request.from, fromNow ? std::optional<QDateTime>(searchNow()) : std::nullopt);
    if (message.isEmpty()) {
        // A refused row may leave the zone unset, so it is checked only where the request was
        // accepted.
        QVERIFY(request.place.zone.isValid());
    }
}

// With the list refused, a town typed is refused for that reason, never as a town the list lacks;
// the coordinates and the zone are read as ever, by "Calculer" and by "Chercher".
void TestCityRequest::refusedList_data() {
    // The columns are declared here and not through addFieldColumns, because these rows have no
    // pick and share one date, which the test writes itself.
    QTest::addColumn<QString>("ville");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("fuseau");
    QTest::addColumn<QString>("message"); // empty: accepted, at the typed point
    const QString none;
    const QString accepted;
    const QString lyonRefused =
        QStringLiteral("Impossible de chercher \u00ab\u00a0Lyon\u00a0\u00bb dans la liste des "
                       "lieux. ") +
        cutListRefusal +
        QStringLiteral(" Laissez \u00ab\u00a0Ville\u00a0\u00bb vide pour calculer avec la "
                       "latitude, la longitude et le fuseau horaire.");

    QTest::newRow("town typed") << "Lyon" << none << none << none << lyonRefused;
    // A complete point beside the town does not rescue the request: "Ville" still decides, and the
    // hint in the message tells the user to empty it.
    QTest::newRow("town typed over a typed point") << "Lyon"
                                                   << "45,75"
                                                   << "4,85"
                                                   << "Europe/Paris" << lyonRefused;
    QTest::newRow("point and zone") << none << "45,75"
                                    << "4,85"
                                    << "Europe/Paris" << accepted;
    QTest::newRow("blank Ville, point and zone") << "   "
                                                 << "45,75"
                                                 << "4,85"
                                                 << "Europe/Paris" << accepted;
    QTest::newRow("all empty") << none << none << none << none << missingPlace;
    // The zones do not depend on the list of places: a slip in an id still gets its suggestion
    // when that list is refused.
    QTest::newRow("point with a zone slip")
        << none << "45,75"
        << "4,85"
        << "Europe/Pari"
        << QStringLiteral("Le fuseau horaire \u00ab\u00a0Europe/Pari\u00a0\u00bb est inconnu. "
                          "Vouliez-vous dire Europe/Paris ?");
}

// Sends the same fields through both readers and expects the same message from each.
void TestCityRequest::refusedList() {
    QFETCH(QString, ville);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QString, fuseau);
    QFETCH(QString, message);
    const CityPlaceFields fields{ville, latitude, longitude, fuseau, nullptr, {}};
    const CityRequest pressed = readCityRequest(fields, u"21/06/2027", refusedIndex());
    // The search begins at the present, so its date text is not read, and what is compared is the
    // reading of the place.
    const SearchRequest searched =
        readSearchRequest(fields, u"21/06/2027", true, searchNow(), refusedIndex());
    QCOMPARE(pressed.refusal, message);
    QCOMPARE(searched.refusal, message);
    if (message.isEmpty()) {
        // The name is that of the typed point, so an accepted row owes nothing to the refused
        // list. The longitude is checked on one request and the latitude on the other.
        QCOMPARE(pressed.place.placeName, coordinatesText(45.75, 4.85));
        QCOMPARE(pressed.place.zone.id(), QByteArray("Europe/Paris"));
        QCOMPARE(pressed.place.where.longitudeDegrees, 4.85);
        QCOMPARE(pressed.date, QDate(2027, 6, 21));
        QCOMPARE(searched.place.where.latitudeDegrees, 45.75);
    }
}

// The window's line of a refused list; none for the program's own list, which is accepted.
void TestCityRequest::refusedListNotice() {
    QCOMPARE(refusedIndex().refusal(), cutListRefusal);
    // The notice repeats the index's refusal whole and adds what can still be done. This ending
    // differs from the one in refusedList_data, which speaks to somebody who has just typed a
    // town.
    QCOMPARE(refusedPlaceListNotice(refusedIndex().refusal()),
             cutListRefusal +
                 QStringLiteral(" Aucune ville ne peut \u00eatre cherch\u00e9e : indiquez la "
                                "latitude, la longitude et le fuseau horaire."));
    // An accepted list has an empty refusal, and an empty refusal must give an empty notice, not
    // the advice alone.
    QCOMPARE(index().refusal(), QString());
    QCOMPARE(refusedPlaceListNotice(index().refusal()), QString());
}

// Runs the tests with a core application and no window system, which is enough because the fields
// are passed as plain texts.
QTEST_GUILESS_MAIN(TestCityRequest)
#include "tst_city_request.moc"
