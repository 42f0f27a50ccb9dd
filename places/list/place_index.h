// The built-in list of places (GeoNames' towns of 15 000 inhabitants or more, and the villages of
// 500 or more of the French-speaking countries) and the search that the "Ville" field runs at
// each keystroke.
#pragma once

#include "list/place.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvaline {

// The search reads a text to its end, some 20 ms for a pasted page of a million characters: ten
// times a keystroke's share. No entry of the list is this long (the longest, about 80), so a
// longer text names no place and is not searched.
inline constexpr qsizetype longestPlaceText = 200;

class PlaceIndex {
public:
    PlaceIndex(); // empty; the user's country is the system locale's (see homeCountryFor)
    PlaceIndex(PlaceIndex&&) noexcept;
    PlaceIndex& operator=(PlaceIndex&&) noexcept;
    ~PlaceIndex();

    // Views the index compiled into the program where it lies; call only when the city window
    // first opens (never at start-up). Empty if the index is refused: a broken build, which
    // refusal() then says.
    static PlaceIndex loadBuiltIn();
    // An index of the places given, most populous first, each found by its name, by the names
    // of ownNames at its position (GeoNames' and the ASCII spelling, ranked as its name), by
    // those of otherNames (names in other languages) and by its postal codes. What the
    // converter builds and writes with serialised().
    static PlaceIndex fromPlaces(std::vector<Place> places,
                                 const QList<QStringList>& otherNames = {},
                                 const QList<QStringList>& ownNames = {});
    // The index as one read-only blob (its layout is in base/place_table_format.h), and the
    // index that views such a blob where it lies, without copying it: `data` must outlive it.
    // A blob of another layout, cut short or with a part out of its bounds is refused: the
    // index is then empty and `error`, as its refusal(), says why, in French.
    QByteArray serialised() const;
    static PlaceIndex fromBlob(const char* data, qsizetype size, QString* error = nullptr);
    // Why the blob this index was to view was refused ("La liste des lieux intégrée au programme
    // est refusée : …"), in French; empty for an index that holds what it was given. An empty
    // list is then no answer: the window and the press say this instead of finding nothing.
    const QString& refusal() const { return refusal_; }

    // Up to `limit` places for a typed text; empty for an empty text. Every word of the text must
    // begin a word of one of the place's names, in order; case, accents and punctuation do not
    // count, and "st", "ste", "mt" also stand for saint, sainte, mont. Words after a whole name
    // may instead begin words of the place's region, country or department, or be its number
    // or one of its postal codes; a whole postal code may also come before the name ("44000
    // Nantes"). A postal code alone, or its beginning, finds the communes that have it.
    // First the place whose label is the text; then the places whose names alone hold the text,
    // then those narrowed by a postal code or by the words after a name. Within each: the places
    // with a name that is the text, then with one that begins with it, then the others; within
    // those, a name in another language or a postal code after the French and GeoNames' names;
    // and then the most populous first, a place of the user's country counting as if twenty
    // times as populous.
    QList<const Place*> search(QStringView text, qsizetype limit = 10) const;
    // For a text that no place fits, the places whose names are the fewest typing slips from it
    // (see ClosestPlaces): at most `limit`, the heaviest first, as search() weighs them; empty
    // when no name is close enough, or for an empty text or one too long to name a place. When
    // the whole text is close to no name, the words that would narrow a name may follow it
    // ("Montpelier Hérault"): the names close to the words before them, among the places they
    // narrow to.
    QList<const Place*> closestPlaces(QStringView text, qsizetype limit = 3) const;
    // The place a typed text means when the user picked none: the first search result, which
    // is the entry whose whole label the text is, if any; none for a text too long to name any
    // place.
    const Place* placeMeantBy(QStringView text) const;
    qsizetype size() const;
    const Place& at(qsizetype i) const; // 0 <= i < size(), most populous first

    // The user's country, as the places name it ("France", "Canada"), written otherwise or by
    // another name the search takes for it ("BELARUS", "Biélorussie"); its places rank first.
    void setHomeCountry(const QString& country);

private:
    friend struct PlaceIndexLayout;
    struct WordRef { // in one word of the blob: the pool stays under 16 M units, a word short
        std::uint32_t offset : 24; // into words_
        std::uint32_t length : 8;
    };
    static constexpr std::size_t mostWordUnits = std::size_t{1} << 24;
    static constexpr qsizetype longestStoredWord = 255;
    struct NameRef { // the words of one of a place's names, in order
        std::uint32_t firstWord;
        std::uint16_t wordCount;
        std::uint16_t otherLanguage; // or a postal code: ranked after the place's own names
    };
    struct TextRef { // a text of the string pool
        std::uint32_t offset;
        std::uint32_t length;
    };
    // A place: its name and zone in the string pool, its coordinates as the table's; its
    // region, country, department and postal codes are its qualifiers' texts.
    struct PlaceRecord {
        TextRef name, timeZoneId;
        std::int32_t latitude, longitude; // in 1/place_table::coordinateScale degrees
        std::uint32_t population;
    };
    enum class NameKind { Own, OtherLanguage, PostalCode };
    struct Spelling {         // one of a place's names, folded whole, for the closest names
        std::uint32_t offset; // into words_
        std::uint32_t length;
        std::uint32_t letters; // see letterSet
        std::uint32_t place;
    };
    struct Entry { // one word of one place (or of one qualifier), for the sorted prefix lookup
        WordRef word{};
        std::uint32_t owner = 0; // the place, or the qualifier
        // In a place's name: the word's place in it, and how many words it has.
        std::uint16_t position = 0;
        std::uint16_t nameLength = 0;
    };
    static constexpr std::uint32_t noQualifier = UINT32_MAX;
    // Region, country, department, department number and postal codes: the words that may
    // narrow a name.
    using Qualifiers = std::array<std::uint32_t, 5>;
    static constexpr std::size_t countrySlot = 1;
    static constexpr std::size_t postalSlot = 4;
    // Per place, in a search: a candidate for its names alone; one whose words hold the last
    // typed word whole; one whose words hold the first whole, as a narrowed name must.
    static constexpr std::uint8_t isCandidate = 1;
    static constexpr std::uint8_t mayBeWhole = 2;
    static constexpr std::uint8_t mayBeNarrowed = 4;
    using EntryIterator = std::span<const Entry>::iterator;
    struct Fit;
    struct Query;

    struct Storage;
    void addName(std::uint32_t place, const QString& name, NameKind kind = NameKind::Own);
    TextRef addText(const QString& text);
    WordRef addWord(QStringView word);
    void viewStorage();
    QStringView text(TextRef ref) const {
        return QStringView(strings_.data() + ref.offset, qsizetype(ref.length));
    }
    const Place& placeAt(std::uint32_t place) const;
    void setTextsLast(); // the texts viewed last as long as the program: used where they lie
    // A name of the place in another language (München, Wien).
    void addOtherName(std::uint32_t place, const QString& name);
    // Each of a place's postal codes ("44000 44100"), as a name.
    void addPostalCodes(std::uint32_t place, const QString& codes);
    void addSpelling(std::uint32_t place, const QStringList& words);
    qint64 weightOf(std::uint32_t place) const;
    // The places of a name close to `name` (folded, its words joined by blanks), among those
    // that narrowedTo accepts, if given.
    std::vector<std::uint32_t>
    closestTo(std::u16string_view name, qsizetype limit,
              const std::function<bool(std::uint32_t place)>& narrowedTo) const;
    void finishIndex();
    void indexQualifiers();
    std::vector<WordRef> foldedWordRefs(const QString& text);
    Fit fitOf(std::uint32_t place, const Query& query) const;
    int nameFit(const NameRef& name, const Query& query, std::size_t first, std::size_t count,
                bool wholeWords) const;
    bool qualifies(std::uint32_t place, const Query& query, std::size_t token) const;
    Query queryFor(const QStringList& words) const;
    std::vector<std::uint8_t> candidatesFor(const Query& query,
                                            std::vector<std::uint32_t>& wholeWord) const;
    std::pair<EntryIterator, EntryIterator> entriesFor(std::span<const Entry> entries,
                                                       std::u16string_view prefix) const;
    const Place* placeLabelled(QStringView text) const;
    // For sorting and lookup: the standard comparison is inlined, Qt's is a library call.
    std::u16string_view wordKey(WordRef word) const {
        return words_.substr(word.offset, word.length);
    }
    QStringView wordText(WordRef word) const { return QStringView(wordKey(word)); }

    // Where the index was built in memory (the converter, the suites), the arrays below view
    // these; where it views a blob, they view the blob, and this holds only the places shown.
    std::unique_ptr<Storage> storage_;
    std::span<const PlaceRecord> places_;
    std::u16string_view strings_; // every text of a place, back to back
    std::span<const std::uint32_t>
        firstName_; // per place, its first NameRef; one past the end last
    std::span<const NameRef> names_;
    std::span<const WordRef> nameWords_;
    std::u16string_view words_;      // every folded word and every Spelling once, back to back
    std::span<const Entry> entries_; // sorted by word
    std::span<const Qualifiers> qualifiersOf_;           // per place
    std::span<const std::uint32_t> qualifierWordCounts_; // per qualifier
    std::span<const TextRef> qualifierTexts_;            // per qualifier, as the places write it
    std::span<const Entry> qualifierEntries_;            // sorted by word
    std::span<const Spelling> spellings_;                // sorted by length
    std::uint32_t homeCountry_ = noQualifier;
    QString homeCountryName_;
    bool populationOrdered_ = false; // most populous first, as the table holds them
    qsizetype longestWord_ = 0;
    qsizetype mostWords_ = 0;
    bool textsLast_ = false; // the texts viewed last as long as the program
    QString refusal_;
};

QString placeDataCredit();      // the short credit line the window shows (CC BY 4.0)
QStringList knownTimeZoneIds(); // sorted ids for the time-zone completer

} // namespace orvaline
