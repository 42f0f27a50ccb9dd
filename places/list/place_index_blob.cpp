// The place index as one blob (base/place_table_format.h): written by the converter from the
// index it built in memory, and viewed where it lies by the program, which checks every bound
// once at load so that the search may then trust every offset it follows.
#include "base/place_table_format.h"
#include "list/place_index.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

namespace orvaline {

namespace layout = place_index_layout;

// Turns a PlaceIndex into one block of bytes and back. On the way out, serialised() asks
// sectionsOf() for each array's bytes and appends them behind a header that records where each one
// starts. On the way in, fromBlob() has bind() check the header, then point the index's spans into
// the caller's bytes with view(), then pass them to outOfBounds(), which compares the offsets and
// indexes that records hold with the sizes of the arrays they lead into. Nothing is copied except
// the header, so the record types here are the stored format itself: a change to one of them
// changes the blob. A failure travels as a French sentence, and an empty string means success.
struct PlaceIndexLayout {
    using Index = PlaceIndex;
    // The numbers are read in place, with no byte swapping, so a big-endian machine would read
    // every one of them wrongly.
    static_assert(std::endian::native == std::endian::little, "the blob is little-endian");
    static_assert(sizeof(layout::Header) == 40 + 16 * layout::SectionCount);
    // Two 8-byte TextRefs, two 4-byte coordinates and a 4-byte population make 28 with no padding.
    // A field added or widened stops the build here rather than shifting every record after the
    // first.
    static_assert(std::is_trivially_copyable_v<Index::PlaceRecord> &&
                  sizeof(Index::PlaceRecord) == 28);
    static_assert(sizeof(Index::NameRef) == 8 && sizeof(Index::WordRef) == 4 &&
                  sizeof(Index::TextRef) == 8 && sizeof(Index::Entry) == 12 &&
                  sizeof(Index::Spelling) == 16 && sizeof(Index::Qualifiers) == 20);

    // Each section's bytes, in the order of layout::Section.
    static std::array<std::pair<const void*, std::size_t>, layout::SectionCount>
    sectionsOf(const Index& i) {
        const auto bytes = [](auto span) {
            return std::pair<const void*, std::size_t>{span.data(), span.size_bytes()};
        };
        // Sizes are in bytes, not in UTF-16 units: a text of 10 units is 20 bytes long.
        const auto text = [](std::u16string_view t) {
            return std::pair<const void*, std::size_t>{t.data(), t.size() * sizeof(char16_t)};
        };
        // serialised() stores the nth pair as section n, while bind() looks sections up by their
        // layout:: name; two lines swapped here would make each array be read as the other.
        return {bytes(i.places_),         text(i.strings_),           bytes(i.firstName_),
                bytes(i.names_),          bytes(i.nameWords_),        text(i.words_),
                bytes(i.entries_),        bytes(i.qualifiersOf_),     bytes(i.qualifierWordCounts_),
                bytes(i.qualifierTexts_), bytes(i.qualifierEntries_), bytes(i.spellings_)};
    }

    // Points `out` at the section without copying it. A size that is no whole number of records is
    // refused and leaves `out` as it was: for 28-byte records, 56 bytes give two and 60 are
    // refused.
    template <typename T>
    static bool view(const char* data, const layout::Extent& extent, std::span<const T>& out) {
        if (extent.size % sizeof(T) != 0) {
            return false;
        }
        out = {reinterpret_cast<const T*>(data + extent.offset), extent.size / sizeof(T)};
        return true;
    }
    static bool view(const char* data, const layout::Extent& extent, std::u16string_view& out) {
        std::span<const char16_t> units;
        if (!view(data, extent, units)) {
            return false;
        }
        out = {units.data(), units.size()};
        return true;
    }

    // Subtracts rather than adding offset and length, whose sum could wrap past 64 bits and look
    // small. With a size of 100, offset 90 and length 10 fit, length 11 does not; offset 101 fails
    // before the subtraction could wrap.
    static bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
        return offset <= size && length <= size - offset;
    }

    // The greatest of two values over a section's records, four records a step: each bound is
    // then compared once, with the greatest reference into it, rather than once a record, which
    // halves what checking every offset costs. Terms are 32 bits, whose sums a 64-bit one holds.
    template <typename T, typename First, typename Second>
    static std::pair<std::uint64_t, std::uint64_t> greatest(std::span<const T> records, First first,
                                                            Second second) {
        // Each of the four positions in a step keeps its own maximum, so that no comparison waits
        // for the one before it. Starting from zero, an empty section gives {0, 0}, which passes
        // any bound.
        std::array<std::uint64_t, 4> a{};
        std::array<std::uint64_t, 4> b{};
        const std::size_t n = records.size();
        std::size_t i = 0;
        for (; i + 4 <= n; i += 4) {
            for (std::size_t k = 0; k < 4; ++k) {
                a[k] = std::max<std::uint64_t>(a[k], first(records[i + k]));
                b[k] = std::max<std::uint64_t>(b[k], second(records[i + k]));
            }
        }
        // The records left over when the count is no multiple of four: of 10, two steps take 8 and
        // this loop the last 2.
        for (; i < n; ++i) {
            a[0] = std::max<std::uint64_t>(a[0], first(records[i]));
            b[0] = std::max<std::uint64_t>(b[0], second(records[i]));
        }
        return {std::max({a[0], a[1], a[2], a[3]}), std::max({b[0], b[1], b[2], b[3]})};
    }
    // Widened before the addition: in 32 bits, offset 4294967295 with length 2 would wrap to 1 and
    // pass as within bounds.
    static std::uint64_t end(std::uint32_t offset, std::uint32_t length) {
        return std::uint64_t(offset) + length;
    }
    // A word's 24-bit offset and 8-bit length add up within 32 bits.
    static std::uint32_t end(Index::WordRef w) { return std::uint32_t(w.offset) + w.length; }

    // The first part whose offsets leave their bounds, or nothing when all are within. Each count
    // below stands one past the greatest index it bounds.
    static const char* outOfBounds(const Index& i) {
        // For places and qualifiers the limit itself is excluded too: noQualifier is UINT32_MAX,
        // so no real qualifier may have that index.
        constexpr std::size_t most = UINT32_MAX; // every count and offset is 32 bits
        if (i.strings_.size() > most || i.words_.size() > most || i.nameWords_.size() > most ||
            i.names_.size() > most || i.places_.size() >= most ||
            i.qualifierTexts_.size() >= most) {
            return "parties";
        }
        const auto places = std::uint64_t(i.places_.size());
        const auto qualifiers = std::uint64_t(i.qualifierTexts_.size());
        const auto strings = std::uint64_t(i.strings_.size());
        const auto words = std::uint64_t(i.words_.size());
        const auto nameWords = std::uint64_t(i.nameWords_.size());
        // One pass over the places gives both the furthest end of a name and the furthest end of a
        // time zone in the string pool.
        const auto [nameEnd, zoneEnd] = greatest(
            i.places_,
            [](const Index::PlaceRecord& r) { return end(r.name.offset, r.name.length); },
            [](const Index::PlaceRecord& r) {
                return end(r.timeZoneId.offset, r.timeZoneId.length);
            });
        if (nameEnd > strings || zoneEnd > strings) {
            return "lieux";
        }
        // Place p owns the names from firstName_[p] up to firstName_[p + 1]. With 3 places and 5
        // names, {0, 2, 3, 5} gives them 2, 1 and 2. Starting at 0, ending at the count and never
        // decreasing keeps every such range inside names_. The size is compared first, so front()
        // and back() are not called on an empty span.
        if (i.firstName_.size() != std::size_t(places) + 1 || i.firstName_.front() != 0 ||
            i.firstName_.back() != i.names_.size() ||
            !std::is_sorted(i.firstName_.begin(), i.firstName_.end())) {
            return "premiers noms";
        }
        // The second value is a flag, not an end: its greatest must be 0 or 1, checked in the same
        // pass.
        const auto [wordsEnd, language] = greatest(
            i.names_, [](const Index::NameRef& n) { return end(n.firstWord, n.wordCount); },
            [](const Index::NameRef& n) { return n.otherLanguage; });
        if (wordsEnd > nameWords || language > 1) {
            return "noms";
        }
        // Fills the second value of greatest() where a section has only one bound to check.
        const auto none = [](const auto&) { return 0U; };
        if (greatest(
                i.nameWords_, [](const Index::WordRef& w) { return end(w); }, none)
                .first > words) {
            return "mots des noms";
        }
        // An owner's index plus one: at most the count of owners.
        const auto entriesWithin = [&](std::span<const Index::Entry> entries,
                                       std::uint64_t owners) {
            // The owner is widened before the one is added, so an owner of UINT32_MAX becomes
            // 4294967296 and is refused instead of wrapping to 0 as a qualifier slot does.
            const auto [wordEnd, ownerEnd] = greatest(
                entries, [](const Index::Entry& e) { return end(e.word); },
                [](const Index::Entry& e) { return std::uint64_t(e.owner) + 1; });
            return wordEnd <= words && ownerEnd <= owners;
        };
        if (!entriesWithin(i.entries_, places)) {
            return "entrées";
        }
        // These arrays run parallel to the places and to the qualifier texts and are read with the
        // same index, so their lengths must be equal, not merely large enough.
        if (i.qualifiersOf_.size() != places || i.qualifierWordCounts_.size() != qualifiers) {
            return "précisions";
        }
        // noQualifier, the greatest number, wraps to 0 with the one added.
        const auto qualifierEnd = greatest(
            i.qualifiersOf_,
            [](const Index::Qualifiers& ids) {
                std::uint32_t greatestId = 0;
                // With 4 qualifiers, the slots {3, noQualifier, 0, noQualifier, 2} become 4, 0, 1,
                // 0 and 3: the greatest, 4, is within the count. An id of 4 would become 5 and be
                // refused.
                for (const std::uint32_t id : ids) {
                    greatestId = std::max(greatestId, std::uint32_t(id + 1));
                }
                return greatestId;
            },
            none);
        if (qualifierEnd.first > qualifiers) {
            return "précisions des lieux";
        }
        if (greatest(
                i.qualifierTexts_, [](const Index::TextRef& t) { return end(t.offset, t.length); },
                none)
                .first > strings) {
            return "textes des précisions";
        }
        // Here the owner of an entry is a qualifier, not a place, hence the other count.
        if (!entriesWithin(i.qualifierEntries_, qualifiers)) {
            return "entrées des précisions";
        }
        const auto [spellingEnd, placeEnd] = greatest(
            i.spellings_, [](const Index::Spelling& s) { return end(s.offset, s.length); },
            [](const Index::Spelling& s) { return std::uint64_t(s.place) + 1; });
        if (spellingEnd > words || placeEnd > places) {
            return "graphies";
        }
        return nullptr;
    }

    static QString refusal(const QString& why) {
        return QStringLiteral("La liste des lieux intégrée au programme est refusée : %1. "
                              "Le programme a été mal construit.")
            .arg(why);
    }

    // Returns an empty string when the index views the blob, otherwise the reason for refusal.
    // Each check relies on those before it: the size before the header is read, the magic and
    // version before the other fields are given a meaning, the sections' limits before they are
    // viewed, the views before their contents are checked. A late refusal leaves `i` already
    // pointing into the blob, so the caller must discard it.
    static QString bind(Index& i, const char* data, qsizetype size) {
        layout::Header header{};
        if (size < qsizetype(sizeof header)) {
            return refusal(QStringLiteral("elle est tronquée (%1 octets)").arg(size));
        }
        // Copied rather than cast, since the alignment of `data` is checked only further down.
        std::memcpy(&header, data, sizeof header);
        if (std::memcmp(header.magic, layout::magic, sizeof layout::magic) != 0) {
            return refusal(QStringLiteral("ce n'est pas une liste de lieux d'Orvaline"));
        }
        if (header.layoutVersion != layout::layoutVersion ||
            header.sectionCount != layout::SectionCount) {
            return refusal(QStringLiteral("sa disposition est la version %1, le programme lit "
                                          "la version %2")
                               .arg(header.layoutVersion)
                               .arg(layout::layoutVersion));
        }
        if (header.size != std::uint64_t(size)) {
            return refusal(QStringLiteral("elle a %1 octets au lieu de %2 : elle est tronquée "
                                          "ou prolongée")
                               .arg(size)
                               .arg(header.size));
        }
        if (header.headerSum != layout::headerSumOf(header)) {
            return refusal(QStringLiteral("son en-tête est altéré"));
        }
        // A section's address is this one plus its offset. Both must be multiples of the alignment
        // for the records to be read in place.
        if (reinterpret_cast<std::uintptr_t>(data) % layout::alignment != 0) {
            return refusal(QStringLiteral("elle n'est pas alignée en mémoire"));
        }
        // A section may not start inside the header, nor end past the size the header gives, by
        // now known to equal the real one.
        for (const layout::Extent& extent : header.sections) {
            if (extent.offset % layout::alignment != 0 || extent.offset < sizeof header ||
                !within(extent.offset, extent.size, header.size)) {
                return refusal(QStringLiteral("une de ses parties sort de ses limites"));
            }
        }
        const auto* s = header.sections;
        const bool sized = view(data, s[layout::Places], i.places_) &&
                           view(data, s[layout::Strings], i.strings_) &&
                           view(data, s[layout::FirstName], i.firstName_) &&
                           view(data, s[layout::Names], i.names_) &&
                           view(data, s[layout::NameWords], i.nameWords_) &&
                           view(data, s[layout::Words], i.words_) &&
                           view(data, s[layout::Entries], i.entries_) &&
                           view(data, s[layout::QualifiersOf], i.qualifiersOf_) &&
                           view(data, s[layout::QualifierWordCounts], i.qualifierWordCounts_) &&
                           view(data, s[layout::QualifierTexts], i.qualifierTexts_) &&
                           view(data, s[layout::QualifierEntries], i.qualifierEntries_) &&
                           view(data, s[layout::Spellings], i.spellings_);
        if (!sized) {
            return refusal(QStringLiteral("une de ses parties n'a pas la taille de ses fiches"));
        }
        if (const char* part = outOfBounds(i)) {
            return refusal(QStringLiteral("ses %1 renvoient hors de leurs limites")
                               .arg(QString::fromUtf8(part)));
        }
        // Figures worked out when the index was built and carried in the header, so that loading
        // need not scan the words again.
        i.longestWord_ = header.longestWord;
        i.mostWords_ = header.mostWords;
        i.populationOrdered_ = header.populationOrdered != 0;
        return {};
    }
};

QByteArray PlaceIndex::serialised() const {
    layout::Header header{};
    std::memcpy(header.magic, layout::magic, sizeof layout::magic);
    header.layoutVersion = layout::layoutVersion;
    header.sectionCount = layout::SectionCount;
    header.longestWord = std::uint32_t(longestWord_);
    header.mostWords = std::uint32_t(mostWords_);
    header.populationOrdered = populationOrdered_ ? 1 : 0;
    // Zeros hold the header's place: section offsets and the total size are known only once
    // everything is appended, and the finished header is copied over them at the end.
    QByteArray blob(sizeof header, '\0');
    const auto sections = PlaceIndexLayout::sectionsOf(*this);
    for (std::size_t n = 0; n < sections.size(); ++n) {
        const auto align = qsizetype(layout::alignment);
        // The outer remainder gives no padding to a blob that is already aligned. Were the
        // alignment 8, a length of 43 would get 5 bytes, and one of 48 would get 0 rather than 8.
        blob.append(QByteArray((align - blob.size() % align) % align, '\0'));
        // Taken after the padding and before the append, so the offset is where the section's
        // first byte lands.
        header.sections[n] = {std::uint64_t(blob.size()), sections[n].second};
        blob.append(static_cast<const char*>(sections[n].first), qsizetype(sections[n].second));
    }
    header.size = std::uint64_t(blob.size());
    // Computed once the sections and the size are filled in, because bind() recomputes it from the
    // finished header.
    header.headerSum = layout::headerSumOf(header);
    std::memcpy(blob.data(), &header, sizeof header);
    return blob;
}

PlaceIndex PlaceIndex::fromBlob(const char* data, qsizetype size, QString* error) {
    PlaceIndex index;
    const QString refusal = PlaceIndexLayout::bind(index, data, size);
    // Written on success as well, which clears any message the caller's string held.
    if (error) {
        *error = refusal;
    }
    if (!refusal.isEmpty()) {
        // A fresh index, since the one given to bind() may already view part of the refused blob.
        PlaceIndex refused;
        refused.refusal_ = refusal;
        return refused;
    }
    // The constructor ran before there were any places to match a country with, so the name is set
    // again now that the views are in place.
    index.setHomeCountry(index.homeCountryName_);
    return index;
}

// The same sentence for callers outside this source file, where PlaceIndexLayout is only declared.
QString placeIndexRefusal(const QString& why) {
    return PlaceIndexLayout::refusal(why);
}

// fromBlob() does not call this: it cannot know how long its `data` will live, so that is for
// whoever supplies the bytes to say.
void PlaceIndex::setTextsLast() {
    textsLast_ = true;
}

// The ids keep the file's order, as nothing is sorted here: the resource itself must be sorted,
// one id a line. Blank lines, such as the one a final line break would leave, are dropped, and a
// resource that cannot be opened gives an empty list.
QStringList knownTimeZoneIds() {
    QFile file(QStringLiteral(":/orvaline/zones.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace orvaline
