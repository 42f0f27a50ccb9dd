// The place index the program views where it lies, against the index it built at run time before
// (reference/, kept as it was, read from the converter's rows): the same places in the same
// order, the same answers to the texts of the other suites and to every place's name, label and
// their beginnings; and the blobs it must refuse rather than read wrongly.
#include "base/place_table_format.h"
#include "list/place_index.h"
#include "reference/reference_index.h"

#include <QSet>
#include <QTest>
#include <cstring>
#include <vector>

using namespace orvaline;

namespace {

namespace layout = place_index_layout;

// The first call loads the index and the static keeps it for the run. It is const, so a test that
// sets a home country loads an index of its own instead.
const PlaceIndex& viewed() {
    static const PlaceIndex index = PlaceIndex::loadBuiltIn();
    return index;
}

// The other side of the comparisons, kept in the same way. Its loader gives an empty index for
// rows that do not read to their exact end, so an empty result here means a broken table and not
// an answer; initTestCase stops the suite on it through the sizes.
const reference::PlaceIndex& built() {
    static const reference::PlaceIndex index = reference::PlaceIndex::loadBuiltIn();
    return index;
}

// A place as every field of it reads, to compare two answers whole.
QString described(const Place* place) {
    // placeMeantBy() may give null for a text that means no place. Two nulls then compare equal,
    // and a null against a place fails with both texts printed instead of crashing.
    if (!place) {
        return QStringLiteral("(none)");
    }
    // Seventeen significant digits tell any two doubles apart, so a coordinate that differs in its
    // last bit makes the two descriptions differ.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
               .arg(place->name, place->region, place->country, place->department,
                    place->departmentCode, place->postalCodes, place->timeZoneId)
               .arg(place->latitude, 0, 'g', 17)
               .arg(place->longitude, 0, 'g', 17) +
           QString::number(place->population);
}

// The order is kept, so comparing two of these lists compares the ranking as well as the places
// found.
QStringList described(const QList<const Place*>& places) {
    QStringList out;
    for (const Place* place : places) {
        out.append(described(place));
    }
    return out;
}

// The texts typed in the search and request suites.
QStringList otherSuitesTexts() {
    // Texts that find nothing are here too (the empty one, blanks, "xqzwvkj"), so empty answers
    // are compared like the others. Nothing ties this list to the other suites: a text added there
    // has to be copied here by hand.
    return {
        "st etienne",
        "St. Étienne",
        "saint-etienne",
        "Saint-Étienne",
        "SAINT ÉTIENNE",
        "etienne",
        "ste foy les lyon",
        "mt de marsan",
        "munich",
        "moscou",
        "geneve",
        "montreal",
        "pekin",
        "beijing",
        "le caire",
        "cairo",
        "par",
        "Gießen",
        "  lyon  ",
        "fort de france",
        "noumea",
        "ankara",
        "rouen",
        "mulhouse",
        "vienne",
        "athenes",
        "lucerne",
        "le cap",
        "esch sur alzette",
        "Ｐａｒｉｓ",
        "Saint-E\u0301tienne",
        "saint denis",
        "hale",
        "san fernando",
        "    ",
        "—'-,.!?",
        "xqzwvkj",
        "paris xqzwvkj",
        "lyon sainte foy",
        "zurich kreis",
        "alt wiedikon",
        "an fernando",
        "ienne",
        "Laval Bretagne",
        "Brest Canada",
        "lav quebec",
        "s",
        "st",
        "a",
        "Pau",
        "Brest",
        "Orléans",
        "Laval",
        "Gap",
        "Orange",
        "Bayonne",
        "Mâcon",
        "macon",
        "Saint-Cloud",
        "Valence",
        "Montréal",
        "Brest Biélorussie",
        "Brest, Bélarus",
        "Laval Québec",
        "laval, quebec, canada",
        "Laval Qué",
        "Valence Espagne",
        "Saint-Denis Réunion",
        "saint denis ile de france",
        "Vienne Isère",
        "Vienne 38",
        "Saint-Denis 93",
        "München",
        "Köln",
        "Wien",
        "Firenze",
        "Brussel",
        "Bar — Bar, Monténégro",
        "Bor — Central Serbia, Serbie",
        "pau",
        "orange",
        "saint cloud",
        "brest",
        "Ma",
        "Lin",
        "Gau",
        "Saint Pierre la",
        "Mae S",
        "Marseille 13",
        "Marseille ",
        "Marseilles",
        "75001",
        "13001",
        "69003",
        "750",
        "Nantes 44000",
        "Nantes, 44300",
        "44000 Nantes",
        "44000 Nan",
        "Cénac",
        "Seyssel",
        "99999",
        "Nantes 69003",
        "44000 Lyon",
        "13009 Mazargues",
        "Nantes — Pays de la Loire, France",
        "Lyon — Auvergne-Rhône-Alpes, France",
        "Saint-Denis — La Réunion, France",
        "Genève — Genève, Suisse",
        "montpelier",
        "lyon",
        "kitten",
        "ab",
        "xabcdefghij",
        "abcdefghij",
        "xbcdefghiy",
        "abc",
        "",
        "Montpelier",
        "Bordaux",
        "Perpignon",
        "Saint Etiene",
        "Saint Denys",
        "Montpelier Hérault",
        "Vienn Isère",
        "Montpelier xyz",
        "Xqzwvkj",
        "Mens",
        "Lensx",
        "Tenss",
        "France",
        "Canada",
        "Bélarus",
        "Australie",
        "BELARUS",
        "Biélorussie",
        "Atlantide",
        "fr_FR",
        "fr_CA",
        "fr_BE",
        "fr_CH",
        "fr_LU",
        "fr_SN",
        "fr_CD",
        "fr_RE",
        "fr",
        "C",
        "en_CA",
        "de_CH",
        "Vienne, Autriche",
        "Saint-Denis 974",
        "Saint-Denis Seine-Saint-Denis",
        "Saint-Denis 9",
        "Vienne Loiret",
        "Vienne 69",
        "saint 93",
        "saint ouen sur seine 93",
        "firenz",
        "paris",
        "ushuaia",
        "uzhhorod",
        "yangon",
        "rocamadour",
        "grand riviere",
        "tadoussac",
        "Saint-Denis — Île-de-France, France",
        "Ajaccio — Corse, France",
        "Vienne — Auvergne-Rhône-Alpes, France",
        "Nouméa — Nouvelle-Calédonie, France",
        "Vienne — Vienne, Autriche",
        "muenchen",
        "wien",
        "Bruxelles",
        "genf",
        "cayenne",
        "bourgoin",
        "petite riviere salee",
        "bellechasse",
        "Lyon",
        "Marseille",
        "=",
        "   ",
        "Xyzzyq",
    };
}

// Every place's name and label, and the beginnings of the name of every third place (all of
// them would take the suite a quarter of a minute), each once.
QStringList generatedTexts() {
    // The set answers "already there?" quickly and the list keeps the order of the table, so a
    // failure comes at the same text on each run. Homonyms share a name, which is added for the
    // first of them alone.
    QSet<QString> seen;
    QStringList texts;
    const auto add = [&](const QString& text) {
        if (!seen.contains(text)) {
            seen.insert(text);
            texts.append(text);
        }
    };
    for (qsizetype i = 0; i < viewed().size(); ++i) {
        const Place& place = viewed().at(i);
        add(place.label());
        add(place.name);
        // Place 0, if it were "Lyon", would add "L", "Ly" and "Lyo"; place 1 adds no beginnings.
        // The whole name is left out here because it was added just above.
        for (qsizetype n = 1; i % 3 == 0 && n < place.name.size(); ++n) {
            add(place.name.left(n));
        }
    }
    return texts;
}

// An index small enough to corrupt by hand, as the converter writes it.
QByteArray smallBlob() {
    Place lyon;
    lyon.name = QStringLiteral("Lyon");
    lyon.region = QStringLiteral("Auvergne-Rhône-Alpes");
    lyon.country = QStringLiteral("France");
    lyon.department = QStringLiteral("Rhône");
    lyon.departmentCode = QStringLiteral("69");
    lyon.postalCodes = QStringLiteral("69001 69002");
    lyon.timeZoneId = QStringLiteral("Europe/Paris");
    lyon.latitude = 45.74846;
    lyon.longitude = 4.84671;
    lyon.population = 522'969;
    // Genève keeps Lyon's coordinates, which no test of this blob reads. Its department, code and
    // postal codes are emptied, so the blob holds a place with empty texts beside one whose texts
    // are all filled.
    Place geneve = lyon;
    geneve.name = QStringLiteral("Genève");
    geneve.region = QStringLiteral("Genève");
    geneve.country = QStringLiteral("Suisse");
    geneve.department.clear();
    geneve.departmentCode.clear();
    geneve.postalCodes.clear();
    geneve.timeZoneId = QStringLiteral("Europe/Zurich");
    geneve.population = 183'981;
    // The second list runs beside the places: no other name for Lyon, "Genf" for Genève.
    // refusedBlob() counts on this content: two places, one answer to "genf", and Lyon for
    // "69002".
    return PlaceIndex::fromPlaces({lyon, geneve}, {{}, {QStringLiteral("Genf")}}).serialised();
}

// The bytes are copied out because a QByteArray promises no alignment that would suit reading a
// Header in place. The blob must hold at least a whole header.
layout::Header headerOf(const QByteArray& blob) {
    layout::Header header{};
    std::memcpy(&header, blob.constData(), sizeof header);
    return header;
}

// The header written back, its sum made right again unless `keepSum`: a change that the sum
// alone would not catch.
void putHeader(QByteArray& blob, layout::Header header, bool keepSum = false) {
    if (!keepSum) {
        header.headerSum = layout::headerSumOf(header);
    }
    // data() detaches the array first, so a row's changed copy leaves the shared `good` blob as it
    // was.
    std::memcpy(blob.data(), &header, sizeof header);
}

// The offset is in bytes from the start of the blob, as the header's section offsets are. Nothing
// checks that four bytes remain after it. No sum is put right afterwards: the rows that use this
// expect the message of the damaged section.
void putU32(QByteArray& blob, std::uint64_t offset, std::uint32_t value) {
    std::memcpy(blob.data() + offset, &value, sizeof value);
}

// The index of a copy of `blob` placed on an 8-byte boundary, as the program places its own.
PlaceIndex viewedCopy(const QByteArray& blob, std::vector<std::uint64_t>& room, QString& error) {
    // Rounded down and one word added, the room is large enough and never empty: 20 bytes take 3
    // words, 16 bytes also 3. The index reads from this room, so the caller must keep it,
    // unchanged, for as long as the index is used.
    room.assign(std::size_t(blob.size()) / 8 + 1, 0);
    std::memcpy(room.data(), blob.constData(), std::size_t(blob.size()));
    // The blob's own size is passed, not the room's: the rows that cut or lengthen the blob depend
    // on it.
    return PlaceIndex::fromBlob(reinterpret_cast<const char*>(room.data()), blob.size(), &error);
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and each `_data` slot fills the
// rows for the test of the same name. When initTestCase() fails, the others are not run, so they
// may count on two full indexes of equal size.
class PlaceIndexBlobTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Without this floor two empty indexes would agree on everything and the suite would pass.
        // The equal sizes checked next let samePlacesInSameOrder() walk both with one number.
        QVERIFY(viewed().size() > 20000);
        QCOMPARE(viewed().size(), built().size());
    }

    void samePlacesInSameOrder() {
        for (qsizetype i = 0; i < built().size(); ++i) {
            QCOMPARE(described(&viewed().at(i)), described(&built().at(i)));
        }
    }

    void sameAnswers_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("home");
        // An empty home leaves both indexes with the country they were loaded with; sameAnswers()
        // sets one only when the row names it.
        QTest::newRow("texts of the other suites") << otherSuitesTexts() << QString();
        QTest::newRow("texts of the other suites, a user in Canada")
            << otherSuitesTexts() << QStringLiteral("Canada");
        QTest::newRow("every name and label, beginnings of names") << generatedTexts() << QString();
    }

    void sameAnswers() {
        QFETCH(QStringList, texts);
        QFETCH(QString, home);
        // Loaded afresh for each row, since setHomeCountry() changes the index: Canada, set for
        // one row, must not weigh on the next.
        PlaceIndex viewedIndex = PlaceIndex::loadBuiltIn();
        reference::PlaceIndex builtIndex = reference::PlaceIndex::loadBuiltIn();
        if (!home.isEmpty()) {
            viewedIndex.setHomeCountry(home);
            builtIndex.setHomeCountry(home);
        }
        for (const QString& text : texts) {
            QCOMPARE(described(viewedIndex.search(text)), described(builtIndex.search(text)));
        }
        // What a text means without a pick: a label's place, else the first found (one kept).
        for (qsizetype i = 0; i<texts.size(); i += texts.size()> 1000 ? 7 : 1) {
            // A list of more than a thousand texts is sampled here, at 0, 7, 14 and so on, while
            // the search loop above takes each text. The short lists are checked whole.
            QCOMPARE(described(viewedIndex.placeMeantBy(texts[i])),
                     described(builtIndex.placeMeantBy(texts[i])));
        }
    }

    // The closest names read the names folded whole, which the search does not.
    void sameClosestNames() {
        QStringList texts = otherSuitesTexts();
        for (qsizetype i = 0; i < viewed().size(); i += 97) {
            const QString name = viewed().at(i).name;
            // One letter is dropped from the middle, then one is added at the end: "Lyon" gives
            // "Lyn" and "Lyone". Both are one edit from a name that exists, so the two indexes
            // have something close to find.
            texts.append(name.left(name.size() / 2) + name.mid(name.size() / 2 + 1));
            texts.append(name + u'e');
        }
        for (const QString& text : texts) {
            QCOMPARE(described(viewed().closestPlaces(text)),
                     described(built().closestPlaces(text)));
        }
    }

    void refusedBlob_data() {
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<QString>("refusal"); // a part of the message; empty: accepted
        // Each row below starts from a copy of this blob and damages one thing, so that the
        // message expected can be put down to that thing.
        const QByteArray good = smallBlob();
        const layout::Header header = headerOf(good);
        QTest::newRow("as written: accepted") << good << QString();

        QByteArray magic = good;
        magic[0] = 'X';
        QTest::newRow("bad magic") << magic << QStringLiteral("pas une liste de lieux");

        layout::Header version = header;
        // The sum is made right again, so the version alone is wrong. The message expected names
        // version 2, that is, the present version plus one: when the layout's version is raised,
        // that text has to follow.
        version.layoutVersion += 1;
        QByteArray otherVersion = good;
        putHeader(otherVersion, version);
        QTest::newRow("other layout version") << otherVersion << QStringLiteral("version 2");

        // The header still gives the full size in these rows. Eight bytes fewer, or eight more,
        // keep a blob of whole words, so it is the comparison of the two sizes that must refuse
        // it; twenty bytes do not even hold the header.
        QTest::newRow("truncated") << good.left(good.size() - 8) << QStringLiteral("tronquée");
        QTest::newRow("header cut") << good.left(20) << QStringLiteral("tronquée");
        QTest::newRow("grown") << good + QByteArray(8, '\0') << QStringLiteral("prolongée");

        layout::Header moved = header;
        moved.sections[layout::Entries].offset += 8;
        QByteArray movedSum = good;
        putHeader(movedSum, moved, true);
        QTest::newRow("header changed, sum not") << movedSum << QStringLiteral("en-tête");

        layout::Header beyond = header;
        // The section begins somewhere after the header, so a length equal to the whole blob's
        // runs past its end.
        beyond.sections[layout::Words].size = header.size;
        QByteArray beyondEnd = good;
        putHeader(beyondEnd, beyond);
        QTest::newRow("section past the end") << beyondEnd << QStringLiteral("limites");

        layout::Header ragged = header;
        // An entry is two 32-bit numbers, eight bytes. Four bytes fewer leave the last one cut in
        // half.
        ragged.sections[layout::Entries].size -= 4;
        QByteArray raggedSection = good;
        putHeader(raggedSection, ragged);
        QTest::newRow("section not a whole number of records")
            << raggedSection << QStringLiteral("taille");

        // The first entry's word: its offset, then its place.
        QByteArray word = good;
        // The value lies 16 below the top of 32 bits: a bounds check that added a length to it in
        // 32 bits could wrap round to a small number and accept it.
        putU32(word, header.sections[layout::Entries].offset, 0xfffffff0U);
        QTest::newRow("entry's word out of bounds") << word << QStringLiteral("entrées");
        QByteArray owner = good;
        // The blob has places 0 and 1, so 2 is the first number that is wrong: a check with
        // "greater than" for "at least" would let it through.
        putU32(owner, header.sections[layout::Entries].offset + 4, 2);
        QTest::newRow("entry's place out of bounds") << owner << QStringLiteral("entrées");

        QByteArray name = good;
        putU32(name, header.sections[layout::Places].offset, 0xfffffff0U);
        QTest::newRow("place's name out of bounds") << name << QStringLiteral("lieux");

        QByteArray firstName = good;
        // This is the section's second number, and 1000 is far beyond the few names that two
        // places have.
        putU32(firstName, header.sections[layout::FirstName].offset + 4, 1000);
        QTest::newRow("names of a place out of bounds")
            << firstName << QStringLiteral("premiers noms");

        QByteArray qualifier = good;
        putU32(qualifier, header.sections[layout::QualifiersOf].offset + 4, 1000);
        QTest::newRow("qualifier out of bounds")
            << qualifier << QStringLiteral("précisions des lieux");

        QByteArray spelling = good;
        // The place stands twelve bytes into the first spelling's record; 7 is beyond places 0 and
        // 1.
        putU32(spelling, header.sections[layout::Spellings].offset + 12, 7);
        QTest::newRow("spelling's place out of bounds") << spelling << QStringLiteral("graphies");
    }

    void refusedBlob() {
        QFETCH(QByteArray, blob);
        QFETCH(QString, refusal);
        // Declared before the index, and so destroyed after it, because the index reads from it.
        std::vector<std::uint64_t> room;
        QString error;
        const PlaceIndex index = viewedCopy(blob, room, error);
        // The index carries the refusal for the window that is given it.
        QCOMPARE(index.refusal(), error);
        // The undamaged blob must be accepted and must answer searches. Were it refused too, the
        // other rows would prove little about the damage they make.
        if (refusal.isEmpty()) {
            QCOMPARE(error, QString());
            QCOMPARE(index.size(), 2);
            QCOMPARE(index.search(u"genf").size(), 1);
            QCOMPARE(index.search(u"69002").first()->name, QStringLiteral("Lyon"));
            return;
        }
        // A refused index is empty yet still usable: it has no places, and a search in it gives an
        // empty list.
        QCOMPARE(index.size(), 0);
        QVERIFY2(error.startsWith(QStringLiteral("La liste des lieux intégrée au programme est "
                                                 "refusée : ")),
                 qPrintable(error));
        QVERIFY2(error.contains(refusal), qPrintable(error));
        QVERIFY(index.search(u"lyon").isEmpty());
    }

    // The program's blob lies on a boundary of its own and reads without a refusal.
    void builtInAccepted() {
        // Any warning logged before this test ends now fails it. The index is loaded afresh below,
        // because a load made earlier by viewed() would have logged before this line.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(PlaceIndex::loadBuiltIn().size() > 20000);
    }
};

// This main starts no GUI application, so the suite runs without a display. The .moc is included
// here because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(PlaceIndexBlobTest)
#include "tst_place_index_blob.moc"
