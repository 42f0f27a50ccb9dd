// The reference index's search (see reference_index.h), as it was. The places (read by
// place_table_reader.cpp) are indexed by word: one sorted array of (folded word, place) pairs, so
// that each typed word finds the places it could begin in two binary searches, and only those are
// checked against the whole text and ranked. The regions, countries and departments that may narrow
// a name have their own, smaller array.
#include "reference_index.h"

#include "base/place_text.h"
#include "base/text_fold.h"
#include "list/closest_names.h"
#include "list/country_names.h"
#include "list/home_country.h"

#include <QSet>
#include <algorithm>
#include <queue>
#include <tuple>

namespace orvaline::reference {

PlaceIndex::PlaceIndex() : homeCountryName_(homeCountryFor(QLocale::system())) {}

PlaceIndex PlaceIndex::fromPlaces(std::vector<Place> places, const QList<QStringList>& otherNames) {
    PlaceIndex index;
    index.places_.reserve(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto place = std::uint32_t(i);
        index.firstName_.push_back(std::uint32_t(index.names_.size()));
        index.addName(place, places[i].name);
        for (const QString& other : otherNames.value(qsizetype(i))) {
            index.addOtherName(place, other);
        }
        index.addPostalCodes(place, places[i].postalCodes);
        index.places_.push_back(std::move(places[i]));
    }
    index.finishIndex();
    return index;
}

void PlaceIndex::addName(std::uint32_t place, const QString& name, NameKind kind) {
    QStringList words = foldWords(name).words;
    for (QString& word : words) {
        if (const QStringView full = abbreviationExpansion(word); !full.isEmpty()) {
            word = full.toString();
        }
    }
    NameRef ref{std::uint32_t(nameWords_.size()), std::uint32_t(words.size()),
                kind != NameKind::Own};
    // The ASCII name often folds to the same words as GeoNames' own: index it once.
    for (std::uint32_t n = firstName_.back(); n < names_.size(); ++n) {
        const NameRef& other = names_[n];
        if (other.wordCount == ref.wordCount &&
            std::equal(words.cbegin(), words.cend(), nameWords_.begin() + other.firstWord,
                       [this](const QString& w, WordRef r) { return wordText(r) == w; })) {
            return;
        }
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        const WordRef wordRef{std::uint32_t(words_.size()), std::uint32_t(word.size())};
        words_.append(word);
        nameWords_.push_back(wordRef);
        entries_.push_back({wordRef, place, std::uint16_t(std::min<qsizetype>(i, UINT16_MAX)),
                            std::uint16_t(std::min<qsizetype>(words.size(), UINT16_MAX))});
        longestWord_ = std::max(longestWord_, word.size());
    }
    mostWords_ = std::max(mostWords_, qsizetype(words.size()));
    names_.push_back(ref);
    if (kind != NameKind::PostalCode) {
        addSpelling(place, words);
    }
}

void PlaceIndex::addSpelling(std::uint32_t place, const QStringList& words) {
    const auto offset = std::uint32_t(spellingText_.size());
    for (const QString& word : words) {
        if (spellingText_.size() > offset) {
            spellingText_ += u' ';
        }
        spellingText_.append(reinterpret_cast<const char16_t*>(word.constData()),
                             std::size_t(word.size()));
    }
    const auto length = std::uint32_t(spellingText_.size() - offset);
    spellings_.push_back(
        {offset, length, letterSet(std::u16string_view(spellingText_).substr(offset)), place});
}

// Found as any other name, but ranked after the French and GeoNames' names.
void PlaceIndex::addOtherName(std::uint32_t place, const QString& name) {
    addName(place, name, NameKind::OtherLanguage);
}

// A code is a name of its own, so that "75001" or its beginning finds the commune, and words
// of the postal-code qualifier, so that it narrows a name ("Nantes 44000").
void PlaceIndex::addPostalCodes(std::uint32_t place, const QString& codes) {
    for (const QStringView code : QStringView(codes).split(u' ', Qt::SkipEmptyParts)) {
        addName(place, code.toString(), NameKind::PostalCode);
    }
}

void PlaceIndex::finishIndex() {
    firstName_.push_back(std::uint32_t(names_.size()));
    auto byWord = [this](const Entry& a, const Entry& b) {
        const int order = wordKey(a.word).compare(wordKey(b.word));
        return order != 0 ? order < 0 : a.owner < b.owner;
    };
    auto sameWordAndOwner = [this](const Entry& a, const Entry& b) {
        return a.owner == b.owner && a.position == b.position && a.nameLength == b.nameLength &&
               wordText(a.word) == wordText(b.word);
    };
    // Sorted by the first four characters of each word packed in one integer, which orders them
    // as the words do (a shorter word is padded with zeros, below any letter), and only on a tie
    // by the rest: most comparisons are then one integer's, which keeps the first opening fast.
    struct Keyed {
        std::uint64_t head;
        Entry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries_.size());
    for (const Entry& e : entries_) {
        const std::u16string_view word = wordKey(e.word);
        std::uint64_t head = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            head = head << 16 | (i < word.size() ? word[i] : 0);
        }
        keyed.push_back({head, e});
    }
    std::sort(keyed.begin(), keyed.end(), [&byWord](const Keyed& a, const Keyed& b) {
        return a.head != b.head ? a.head < b.head : byWord(a.entry, b.entry);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        entries_[i] = keyed[i].entry;
    }
    // A word that appears twice in one place's names needs one entry.
    entries_.erase(std::unique(entries_.begin(), entries_.end(), sameWordAndOwner), entries_.end());
    indexQualifiers();
    std::sort(qualifierEntries_.begin(), qualifierEntries_.end(), byWord);
    qualifierEntries_.erase(
        std::unique(qualifierEntries_.begin(), qualifierEntries_.end(), sameWordAndOwner),
        qualifierEntries_.end());
    std::stable_sort(spellings_.begin(), spellings_.end(),
                     [](const Spelling& a, const Spelling& b) { return a.length < b.length; });
    populationOrdered_ =
        std::is_sorted(places_.begin(), places_.end(),
                       [](const Place& a, const Place& b) { return a.population > b.population; });
    setHomeCountry(homeCountryName_);
}

std::vector<PlaceIndex::WordRef> PlaceIndex::foldedWordRefs(const QString& text) {
    std::vector<WordRef> refs;
    for (const QString& word : foldWords(text).words) {
        const QStringView full = abbreviationExpansion(word);
        refs.push_back({std::uint32_t(words_.size()),
                        std::uint32_t(full.isEmpty() ? word.size() : full.size())});
        words_.append(full.isEmpty() ? QStringView(word) : full);
        longestWord_ = std::max(longestWord_, qsizetype(refs.back().length));
    }
    return refs;
}

// Regions, countries and departments are few and shared by many places: each is folded once.
void PlaceIndex::indexQualifiers() {
    qualifiersOf_.reserve(places_.size());
    // The table's places share each region's string: its data is found by its address, in a
    // cache of one slot per hashed address, without hashing the text.
    struct Slot {
        const QChar* data = nullptr;
        std::uint32_t id = 0;
    };
    constexpr std::size_t slotCount = 8192;
    std::vector<Slot> bySharedData(slotCount);
    const auto slotOf = [&](const QChar* data) -> Slot& {
        return bySharedData[(reinterpret_cast<std::uintptr_t>(data) >> 4) % slotCount];
    };
    for (std::uint32_t p = 0; p < places_.size(); ++p) {
        const Place& place = places_[p];
        const std::array<const QString*, 5> fields{&place.region, &place.country, &place.department,
                                                   &place.departmentCode, &place.postalCodes};
        Qualifiers ids{};
        qsizetype words = 0;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const QString& text = *fields[f];
            if (text.isEmpty()) {
                ids[f] = noQualifier;
                continue;
            }
            Slot& slot = slotOf(text.constData());
            if (slot.data == text.constData()) {
                ids[f] = slot.id;
                words += qsizetype(qualifierWordCounts_[slot.id]);
                continue;
            }
            auto known = qualifierIds_.constFind(text);
            if (known == qualifierIds_.cend()) {
                const auto id = std::uint32_t(qualifierWordCounts_.size());
                std::vector<WordRef> refs = foldedWordRefs(text);
                if (&text == &place.country) {
                    for (const QString& other : otherCountryNames(text)) {
                        const std::vector<WordRef> more = foldedWordRefs(other);
                        refs.insert(refs.end(), more.begin(), more.end());
                    }
                }
                qualifierWordCounts_.push_back(std::uint32_t(refs.size()));
                for (const WordRef& ref : refs) {
                    qualifierEntries_.push_back({ref, id});
                }
                known = qualifierIds_.insert(text, id);
            }
            slot = {text.constData(), *known};
            ids[f] = *known;
            words += qsizetype(qualifierWordCounts_[*known]);
        }
        qualifiersOf_.push_back(ids);
        std::uint32_t nameWords = 0;
        for (std::uint32_t n = firstName_[p]; n < firstName_[p + 1]; ++n) {
            nameWords = std::max(nameWords, names_[n].wordCount);
        }
        // A name and the words that narrow it, as a label holds them.
        mostWords_ = std::max(mostWords_, qsizetype(nameWords) + words);
    }
}

void PlaceIndex::setHomeCountry(const QString& country) {
    homeCountryName_ = country;
    homeCountry_ = noQualifier;
    if (const auto id = qualifierIds_.constFind(country); id != qualifierIds_.cend()) {
        homeCountry_ = *id;
        return;
    }
    // Written otherwise than the list writes it ("Côte d’Ivoire", "BELARUS"), or by its other
    // name ("Biélorussie", which the search also takes for Bélarus): the same words.
    const QStringList words = foldWords(country).words;
    QSet<std::uint32_t> seen;
    for (std::size_t p = 0; p < places_.size(); ++p) {
        const std::uint32_t id = qualifiersOf_[p][countrySlot];
        if (id != noQualifier && !seen.contains(id)) {
            seen.insert(id);
            QStringList names = otherCountryNames(places_[p].country);
            names.prepend(places_[p].country);
            if (std::any_of(names.cbegin(), names.cend(),
                            [&](const QString& name) { return foldWords(name).words == words; })) {
                homeCountry_ = id;
                return;
            }
        }
    }
}

// The typed words, and per word the qualifiers (regions, countries, departments) one of whose
// words it begins.
struct PlaceIndex::Query {
    std::vector<std::vector<std::u16string>> tokens; // each word and the word it abbreviates
    std::vector<std::vector<bool>> qualified;        // per token; empty when none narrows
    // When the first word is a whole postal code and words follow ("44000 Nantes"): the
    // qualifiers it is a code of; else empty.
    std::vector<bool> leadingCode;
};

// How well a place fits a text; lower is better.
struct PlaceIndex::Fit {
    int narrowed = 1; // 0: its name alone holds every word
    int kind = 3;     // 0: a name is the text, 1: begins with it, 2: holds its words further in
    int otherLanguage = 1;
    bool found() const { return kind < 3; }
    auto key() const { return std::tuple(narrowed, kind, otherLanguage); }
};

namespace {

// Twenty times its population: a town of the user's country before a city abroad of the same
// name, and yet Montréal before the village of the Aude.
constexpr qint64 homeWeight = 20;

// Five digits, as every French postal code has.
bool isPostalCode(std::u16string_view word) {
    return word.size() == 5 &&
           std::all_of(word.begin(), word.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

bool fitsWord(std::u16string_view word, const std::vector<std::u16string>& alternatives,
              bool wholeWord) {
    return std::any_of(alternatives.begin(), alternatives.end(), [&](const std::u16string& a) {
        return wholeWord ? word == a : word.starts_with(a);
    });
}

} // namespace

// The kind of fit (see Fit) of one name to the `count` tokens from `first`; -1 for none. With
// `wholeWords`, each token must be a whole word of the name.
int PlaceIndex::nameFit(const NameRef& name, const Query& query, std::size_t first,
                        std::size_t count, bool wholeWords) const {
    const auto word = [&](std::uint32_t i) { return wordKey(nameWords_[name.firstWord + i]); };
    const auto token = [&](std::size_t t) -> const auto& {
        return query.tokens[first + t];
    };
    std::uint32_t next = 0;
    for (std::size_t t = 0; t < count; ++t) {
        // The earliest word that fits leaves the most words for the tokens after it.
        while (next < name.wordCount && !fitsWord(word(next), token(t), wholeWords)) {
            ++next;
        }
        if (next == name.wordCount) {
            return -1;
        }
        ++next;
    }
    if (count > name.wordCount) {
        return 2;
    }
    for (std::size_t t = 0; t < count; ++t) {
        const bool last = t + 1 == count;
        if (!fitsWord(word(std::uint32_t(t)), token(t), wholeWords || !last)) {
            return 2;
        }
    }
    const bool whole =
        count == name.wordCount && fitsWord(word(std::uint32_t(count - 1)), token(count - 1), true);
    return whole ? 0 : 1;
}

bool PlaceIndex::qualifies(std::uint32_t place, const Query& query, std::size_t token) const {
    const std::vector<bool>& set = query.qualified[token];
    const Qualifiers& ids = qualifiersOf_[place];
    return std::any_of(ids.begin(), ids.end(),
                       [&](std::uint32_t id) { return id != noQualifier && set[id]; });
}

PlaceIndex::Fit PlaceIndex::fitOf(std::uint32_t place, const Query& query) const {
    Fit best;
    const std::size_t count = query.tokens.size();
    auto consider = [&best](int narrowed, int kind, bool otherLanguage) {
        const Fit fit{narrowed, kind, otherLanguage ? 1 : 0};
        if (kind >= 0 && fit.key() < best.key()) {
            best = fit;
        }
    };
    for (std::uint32_t n = firstName_[place]; n < firstName_[place + 1]; ++n) {
        consider(0, nameFit(names_[n], query, 0, count, false), names_[n].otherLanguage);
    }
    if (best.narrowed == 0) {
        return best;
    }
    // A postal code before the name: the commune of that code whose name the words after it fit,
    // as they would fit alone.
    if (const std::uint32_t code = qualifiersOf_[place][postalSlot];
        !query.leadingCode.empty() && code != noQualifier && query.leadingCode[code]) {
        for (std::uint32_t n = firstName_[place]; n < firstName_[place + 1]; ++n) {
            consider(1, nameFit(names_[n], query, 1, count - 1, false), names_[n].otherLanguage);
        }
    }
    if (query.qualified.empty()) {
        return best;
    }
    // The words after a whole name, each beginning a word of the region, the country or the
    // department, or the department's number. After a part of a name they would find every
    // "Saint-…" of a department for "Saint-Denis 93".
    for (std::size_t split = count - 1; split >= 1 && qualifies(place, query, split); --split) {
        for (std::uint32_t n = firstName_[place]; n < firstName_[place + 1]; ++n) {
            if (nameFit(names_[n], query, 0, split, true) == 0) {
                consider(1, 0, names_[n].otherLanguage);
            }
        }
    }
    return best;
}

// The entries, sorted by word, whose word begins with `prefix`.
std::pair<PlaceIndex::EntryIterator, PlaceIndex::EntryIterator>
PlaceIndex::entriesFor(const std::vector<Entry>& entries, std::u16string_view prefix) const {
    const auto first = std::lower_bound(
        entries.cbegin(), entries.cend(), prefix,
        [this](const Entry& e, std::u16string_view k) { return wordKey(e.word) < k; });
    const auto last = std::partition_point(
        first, entries.cend(), [&](const Entry& e) { return wordKey(e.word).starts_with(prefix); });
    return {first, last};
}

// The place whose label is the whole text, as the list shows it.
const Place* PlaceIndex::placeLabelled(QStringView text) const {
    const qsizetype separator = text.indexOf(placeLabelSeparator);
    if (separator <= 0) {
        return nullptr;
    }
    const QStringView name = text.left(separator);
    const FoldedWords folded = foldWords(name, longestWord_, mostWords_);
    if (folded.overLimit || folded.words.isEmpty()) {
        return nullptr;
    }
    const QStringView first = folded.words.first();
    const QStringView full = abbreviationExpansion(first);
    const std::u16string word = (full.isEmpty() ? first : full).toString().toStdU16String();
    const auto [from, to] = entriesFor(entries_, word);
    for (auto e = from; e != to; ++e) {
        const Place& place = places_[e->owner];
        if (place.name == name && place.label() == text) {
            return &place;
        }
    }
    return nullptr;
}

PlaceIndex::Query PlaceIndex::queryFor(const QStringList& words) const {
    Query query;
    for (const QString& word : words) {
        std::vector<std::u16string> alternatives{word.toStdU16String()};
        if (const QStringView full = abbreviationExpansion(word); !full.isEmpty()) {
            alternatives.push_back(full.toString().toStdU16String());
        }
        query.tokens.push_back(std::move(alternatives));
    }
    if (query.tokens.size() < 2) {
        return query;
    }
    if (isPostalCode(query.tokens.front().front())) {
        query.leadingCode.assign(qualifierWordCounts_.size(), false);
        const auto [first, last] = entriesFor(qualifierEntries_, query.tokens.front().front());
        for (auto e = first; e != last; ++e) {
            query.leadingCode[e->owner] = true;
        }
    }
    // From the last word back, as long as each begins a word of some qualifier: the words that
    // may narrow a name are the last ones.
    query.qualified.resize(query.tokens.size());
    for (std::size_t t = query.tokens.size() - 1; t >= 1; --t) {
        std::vector<bool>& set = query.qualified[t];
        set.assign(qualifierWordCounts_.size(), false);
        bool any = false;
        for (const std::u16string& prefix : query.tokens[t]) {
            const auto [first, last] = entriesFor(qualifierEntries_, prefix);
            for (auto e = first; e != last; ++e) {
                set[e->owner] = true;
                any = true;
            }
        }
        if (!any) {
            if (t + 1 == query.tokens.size()) {
                query.qualified.clear();
            }
            break;
        }
    }
    return query;
}

std::vector<std::uint8_t> PlaceIndex::candidatesFor(const Query& query,
                                                    std::vector<std::uint32_t>& wholeWord) const {
    // For the name alone, the places that the rarest word could begin.
    std::vector<std::pair<EntryIterator, EntryIterator>> rarest;
    std::size_t rarestCount = SIZE_MAX;
    for (const auto& alternatives : query.tokens) {
        std::vector<std::pair<EntryIterator, EntryIterator>> ranges;
        std::size_t count = 0;
        for (const std::u16string& prefix : alternatives) {
            ranges.push_back(entriesFor(entries_, prefix));
            count += std::size_t(ranges.back().second - ranges.back().first);
        }
        if (count < rarestCount) {
            rarestCount = count;
            rarest = std::move(ranges);
        }
    }
    std::vector<std::uint8_t> marks(places_.size(), 0);
    for (const auto& [first, last] : rarest) {
        for (auto e = first; e != last; ++e) {
            marks[e->owner] = isCandidate;
        }
    }
    // For a name narrowed by the words after it, the places of which the first is a whole word.
    if (!query.qualified.empty()) {
        for (const std::u16string& word : query.tokens.front()) {
            const auto [first, last] = entriesFor(entries_, word);
            for (auto e = first; e != last; ++e) {
                if (wordKey(e->word).size() == word.size()) {
                    marks[e->owner] |= mayBeNarrowed;
                }
            }
        }
    }
    // For a name that is the whole text, the places with a name of as many words as the text,
    // the last of them the last word typed.
    for (const std::u16string& word : query.tokens.back()) {
        const auto [first, last] = entriesFor(entries_, word);
        for (auto e = first; e != last; ++e) {
            if (wordKey(e->word).size() == word.size() && e->nameLength == query.tokens.size() &&
                e->position + 1 == e->nameLength) {
                marks[e->owner] |= mayBeWhole;
                wholeWord.push_back(e->owner);
            }
        }
    }
    std::sort(wholeWord.begin(), wholeWord.end());
    wholeWord.erase(std::unique(wholeWord.begin(), wholeWord.end()), wholeWord.end());
    return marks;
}

QList<const Place*> PlaceIndex::search(QStringView text, qsizetype limit) const {
    QList<const Place*> found;
    if (limit <= 0 || places_.empty()) {
        return found;
    }
    const FoldedWords folded = foldWords(text, longestWord_, mostWords_);
    if (folded.overLimit || folded.words.isEmpty()) {
        return found;
    }
    const Query query = queryFor(folded.words);
    std::vector<std::uint32_t> wholeWord; // the places marked mayBeWhole, in order
    const std::vector<std::uint8_t> candidates = candidatesFor(query, wholeWord);

    struct Ranked {
        std::tuple<int, int, int> fit;
        qint64 weight;
        std::uint32_t place;
        bool operator<(const Ranked& other) const {
            return std::tie(fit, other.weight, place) < std::tie(other.fit, weight, other.place);
        }
    };
    const Place* labelled = placeLabelled(text);
    const std::size_t kept = std::size_t(limit) + (labelled ? 1 : 0);
    std::priority_queue<Ranked> ranked; // the best `kept` so far, the worst on top
    const auto consider = [&](std::uint32_t p) {
        // A place that only a narrowed name could fit must have the last word among its
        // region's, country's or department's: a cheaper check than the names'.
        if (!(candidates[p] & isCandidate) &&
            !((candidates[p] & mayBeNarrowed) && qualifies(p, query, query.tokens.size() - 1))) {
            return;
        }
        const qint64 weight = weightOf(p);
        // Without the whole text as a name, a place at best begins with it: when that cannot
        // beat the places kept, checking it is saved.
        if (ranked.size() == kept && !(candidates[p] & mayBeWhole) &&
            !(Ranked{{0, 1, 0}, weight, p} < ranked.top())) {
            return;
        }
        const Fit fit = fitOf(p, query);
        if (!fit.found()) {
            return;
        }
        const Ranked entry{fit.key(), weight, p};
        if (ranked.size() < kept) {
            ranked.push(entry);
        } else if (entry < ranked.top()) {
            ranked.pop();
            ranked.push(entry);
        }
    };
    std::uint32_t p = 0;
    for (; p < places_.size(); ++p) {
        if (candidates[p] == 0) {
            continue;
        }
        // Most populous first: once even a place of the user's country this populous could not
        // beat the places kept, only a place whose name may be the whole text still can.
        if (populationOrdered_ && ranked.size() == kept &&
            !(Ranked{{0, 1, 0}, places_[p].population * homeWeight, p} < ranked.top())) {
            break;
        }
        consider(p);
    }
    for (auto q = std::lower_bound(wholeWord.cbegin(), wholeWord.cend(), p); q != wholeWord.cend();
         ++q) {
        consider(*q);
    }
    std::vector<std::uint32_t> order; // worst first, as the queue gives them
    order.reserve(ranked.size());
    while (!ranked.empty()) {
        order.push_back(ranked.top().place);
        ranked.pop();
    }
    std::reverse(order.begin(), order.end());
    if (labelled) {
        found.append(labelled);
    }
    for (std::uint32_t p : order) {
        if (found.size() < limit && &places_[p] != labelled) {
            found.append(&places_[p]);
        }
    }
    return found;
}

qint64 PlaceIndex::weightOf(std::uint32_t place) const {
    const qint64 population = places_[place].population;
    const bool home =
        homeCountry_ != noQualifier && qualifiersOf_[place][countrySlot] == homeCountry_;
    return home ? population * homeWeight : population;
}

QList<const Place*> PlaceIndex::closestPlaces(QStringView text, qsizetype limit) const {
    QList<const Place*> found;
    if (limit <= 0 || text.size() > longestPlaceText) {
        return found;
    }
    const FoldedWords folded = foldWords(text, longestWord_, mostWords_);
    if (folded.overLimit || folded.words.isEmpty()) {
        return found;
    }
    // The words of a name, folded as the names were: abbreviations written out, joined by one
    // blank.
    const auto nameOf = [&folded](qsizetype count) {
        std::u16string typed;
        for (qsizetype i = 0; i < count; ++i) {
            const QString& word = folded.words[i];
            const QStringView full = abbreviationExpansion(word);
            const QStringView written = full.isEmpty() ? QStringView(word) : full;
            if (!typed.empty()) {
                typed += u' ';
            }
            typed.append(reinterpret_cast<const char16_t*>(written.data()),
                         std::size_t(written.size()));
        }
        return typed;
    };
    std::vector<std::uint32_t> closest = closestTo(nameOf(folded.words.size()), limit, {});
    // A slip in a name narrowed as the search narrows it ("Montpelier Hérault"): the names close
    // to the words before those that narrow, among the places they narrow to.
    const Query query = queryFor(folded.words);
    const std::size_t count = query.tokens.size();
    for (std::size_t split = count - 1; closest.empty() && split >= 1 && !query.qualified.empty() &&
                                        !query.qualified[split].empty();
         --split) {
        closest = closestTo(nameOf(qsizetype(split)), limit, [&](std::uint32_t place) {
            for (std::size_t t = split; t < count; ++t) {
                if (!qualifies(place, query, t)) {
                    return false;
                }
            }
            return true;
        });
    }
    for (const std::uint32_t p : closest) {
        found.append(&places_[p]);
    }
    return found;
}

std::vector<std::uint32_t>
PlaceIndex::closestTo(std::u16string_view name, qsizetype limit,
                      const std::function<bool(std::uint32_t place)>& narrowedTo) const {
    ClosestPlaces closest(name, limit);
    const auto from = std::lower_bound(
        spellings_.cbegin(), spellings_.cend(), closest.shortest(),
        [](const Spelling& s, qsizetype length) { return qsizetype(s.length) < length; });
    const std::u16string_view pool(spellingText_);
    for (auto s = from; s != spellings_.cend() && qsizetype(s->length) <= closest.longest(); ++s) {
        if (qsizetype(s->length) >= closest.shortest() && closest.mayBeClose(s->letters) &&
            (!narrowedTo || narrowedTo(s->place))) {
            closest.offer(pool.substr(s->offset, s->length), s->letters, s->place);
        }
    }
    return closest.places([this](std::uint32_t p) { return weightOf(p); });
}

const Place& PlaceIndex::at(qsizetype i) const {
    return places_[std::size_t(i)];
}

const Place* PlaceIndex::placeMeantBy(QStringView text) const {
    if (text.size() > longestPlaceText) {
        return nullptr;
    }
    const QList<const Place*> found = search(text, 1);
    return found.isEmpty() ? nullptr : found.first();
}

qsizetype PlaceIndex::size() const {
    return qsizetype(places_.size());
}

} // namespace orvaline::reference
