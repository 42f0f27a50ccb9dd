// See place_index.h. The table is read from the program's resources and indexed by word: one
// sorted array of (folded word, place) pairs, so that each typed word finds the places it could
// begin in two binary searches, and only those are checked against the whole text.
#include "orvaline/place_index.h"

#include "place_table_format.h"
#include "text_fold.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace orvaline {

namespace {

class TableReader {
public:
    explicit TableReader(const QByteArray& data) : data_(data) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == data_.size(); }

    bool expect(const char* bytes, qsizetype size) {
        if (!need(size) || std::memcmp(data_.constData() + at_, bytes, size_t(size)) != 0) {
            return ok_ = false;
        }
        at_ += size;
        return true;
    }
    std::uint32_t u32() {
        if (!need(4)) {
            return 0;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + at_);
        at_ += 4;
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24;
    }
    std::uint16_t u16() {
        if (!need(2)) {
            return 0;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + at_);
        at_ += 2;
        return std::uint16_t(p[0] | p[1] << 8);
    }
    QString string() {
        if (!need(1)) {
            return {};
        }
        const qsizetype length = static_cast<unsigned char>(data_[at_]);
        ++at_;
        if (!need(length)) {
            return {};
        }
        QString s = QString::fromUtf8(data_.constData() + at_, length);
        at_ += length;
        return s;
    }
    QStringList strings() {
        const std::uint32_t count = u32();
        QStringList list;
        for (std::uint32_t i = 0; ok_ && i < count; ++i) {
            list.append(string());
        }
        return list;
    }

private:
    bool need(qsizetype size) {
        if (ok_ && data_.size() - at_ < size) {
            ok_ = false;
        }
        return ok_;
    }

    const QByteArray& data_;
    qsizetype at_ = 0;
    bool ok_ = true;
};

// The list the window shows: the entries the label search looks among.
constexpr qsizetype listLength = 10;

QByteArray readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

} // namespace

PlaceIndex PlaceIndex::loadBuiltIn() {
    PlaceIndex index;
    const QByteArray data = readResource(QStringLiteral(":/orvaline/places.bin"));
    TableReader in(data);
    if (!in.expect(place_table::magic, sizeof place_table::magic)) {
        return index;
    }
    const QStringList regions = in.strings();
    const QStringList countries = in.strings();
    const QStringList zones = in.strings();
    const std::uint32_t count = in.u32();
    if (!in.ok()) {
        return index;
    }
    index.places_.reserve(count);
    index.firstName_.reserve(count + 1);
    index.names_.reserve(std::size_t{count} * 2);
    for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
        Place place;
        place.name = in.string();
        QString geoName = in.string();
        QString asciiName = in.string();
        if (geoName.isEmpty()) {
            geoName = place.name;
        }
        if (asciiName.isEmpty()) {
            asciiName = geoName;
        }
        place.latitude = std::int32_t(in.u32()) / place_table::coordinateScale;
        place.longitude = std::int32_t(in.u32()) / place_table::coordinateScale;
        const std::uint16_t region = in.u16();
        const std::uint16_t country = in.u16();
        const std::uint16_t zone = in.u16();
        place.population = in.u32();
        if (!in.ok() || (region != place_table::noRegion && region >= regions.size()) ||
            country >= countries.size() || zone >= zones.size()) {
            return PlaceIndex();
        }
        if (region != place_table::noRegion) {
            place.region = regions[region];
        }
        place.country = countries[country];
        place.timeZoneId = zones[zone];

        index.firstName_.push_back(std::uint32_t(index.names_.size()));
        index.addName(i, place.name);
        if (geoName != place.name) {
            index.addName(i, geoName);
        }
        if (asciiName != geoName) {
            index.addName(i, asciiName);
        }
        index.places_.push_back(std::move(place));
    }
    if (!in.ok() || !in.atEnd()) {
        return PlaceIndex();
    }
    index.finishIndex();
    return index;
}

void PlaceIndex::addName(std::uint32_t place, const QString& name) {
    QStringList words = foldWords(name).words;
    for (QString& word : words) {
        if (const QStringView full = abbreviationExpansion(word); !full.isEmpty()) {
            word = full.toString();
        }
    }
    NameRef ref{std::uint32_t(nameWords_.size()), std::uint32_t(words.size())};
    // The ASCII name often folds to the same words as GeoNames' own: index it once.
    for (std::uint32_t n = firstName_.back(); n < names_.size(); ++n) {
        const NameRef& other = names_[n];
        if (other.wordCount == ref.wordCount &&
            std::equal(words.cbegin(), words.cend(), nameWords_.begin() + other.firstWord,
                       [this](const QString& w, WordRef r) { return wordText(r) == w; })) {
            return;
        }
    }
    for (const QString& word : words) {
        const WordRef wordRef{std::uint32_t(words_.size()), std::uint32_t(word.size())};
        words_.append(word);
        nameWords_.push_back(wordRef);
        entries_.push_back({wordRef, place});
        longestWord_ = std::max(longestWord_, word.size());
    }
    mostWords_ = std::max(mostWords_, qsizetype(words.size()));
    names_.push_back(ref);
}

void PlaceIndex::finishIndex() {
    firstName_.push_back(std::uint32_t(names_.size()));
    std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
        const int order = wordKey(a.word).compare(wordKey(b.word));
        return order != 0 ? order < 0 : a.place < b.place;
    });
    // A word that appears twice in one place's names needs one entry.
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [this](const Entry& a, const Entry& b) {
                                   return a.place == b.place &&
                                          wordText(a.word) == wordText(b.word);
                               }),
                   entries_.end());
}

bool PlaceIndex::matches(std::uint32_t place,
                         const std::vector<std::vector<QString>>& tokens) const {
    for (std::uint32_t n = firstName_[place]; n < firstName_[place + 1]; ++n) {
        const NameRef& name = names_[n];
        std::uint32_t next = 0;
        bool all = true;
        for (const auto& alternatives : tokens) {
            // The earliest word that fits leaves the most words for the tokens after it.
            while (next < name.wordCount &&
                   std::none_of(alternatives.begin(), alternatives.end(), [&](const QString& a) {
                       return wordText(nameWords_[name.firstWord + next]).startsWith(a);
                   })) {
                ++next;
            }
            if (next == name.wordCount) {
                all = false;
                break;
            }
            ++next;
        }
        if (all) {
            return true;
        }
    }
    return false;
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

    std::vector<std::vector<QString>> tokens;
    for (const QString& word : folded.words) {
        std::vector<QString> alternatives{word};
        if (const QStringView full = abbreviationExpansion(word); !full.isEmpty()) {
            alternatives.push_back(full.toString());
        }
        tokens.push_back(std::move(alternatives));
    }

    // The places that the rarest word could begin are the only candidates.
    using Range = std::pair<std::vector<Entry>::const_iterator, std::vector<Entry>::const_iterator>;
    std::vector<Range> best;
    std::size_t bestCount = SIZE_MAX;
    for (const auto& alternatives : tokens) {
        std::vector<Range> ranges;
        std::size_t count = 0;
        for (const QString& prefix : alternatives) {
            const std::u16string_view key(reinterpret_cast<const char16_t*>(prefix.constData()),
                                          std::size_t(prefix.size()));
            const auto first = std::lower_bound(
                entries_.cbegin(), entries_.cend(), key,
                [this](const Entry& e, std::u16string_view k) { return wordKey(e.word) < k; });
            const auto last = std::partition_point(first, entries_.cend(), [&](const Entry& e) {
                return wordText(e.word).startsWith(prefix);
            });
            ranges.emplace_back(first, last);
            count += std::size_t(last - first);
        }
        if (count < bestCount) {
            bestCount = count;
            best = std::move(ranges);
        }
        if (bestCount == 0) {
            return found;
        }
    }
    std::vector<bool> candidate(places_.size(), false);
    for (const auto& [first, last] : best) {
        for (auto e = first; e != last; ++e) {
            candidate[e->place] = true;
        }
    }
    // Places are stored most populous first, so the first matches are the answer.
    for (std::uint32_t p = 0; p < places_.size() && found.size() < limit; ++p) {
        if (candidate[p] && matches(p, tokens)) {
            found.append(&places_[p]);
        }
    }
    return found;
}

const Place* PlaceIndex::placeMeantBy(QStringView text) const {
    if (text.size() > longestPlaceText) {
        return nullptr;
    }
    const QList<const Place*> found = search(text, 1);
    if (!found.isEmpty()) {
        return found.first();
    }
    // An entry's whole text, put there without a pick (by a screen reader, or a list entry
    // highlighted and left): the place of that entry.
    const qsizetype separator = text.indexOf(placeLabelSeparator);
    if (separator > 0) {
        for (const Place* place : search(text.left(separator), listLength)) {
            if (place->label() == text) {
                return place;
            }
        }
    }
    return nullptr;
}

qsizetype PlaceIndex::size() const {
    return qsizetype(places_.size());
}

QString placeDataCredit() {
    return QStringLiteral("Lieux : GeoNames (geonames.org), licence CC BY 4.0 "
                          "(creativecommons.org/licenses/by/4.0), données converties");
}

QStringList knownTimeZoneIds() {
    const QByteArray data = readResource(QStringLiteral(":/orvaline/zones.txt"));
    return QString::fromUtf8(data).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace orvaline
