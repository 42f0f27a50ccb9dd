// The place index as one blob (base/place_table_format.h): written by the converter from the
// index it built in memory, and viewed where it lies by the program, which checks every bound
// once at load so that the search may then trust every offset it follows.
#include "base/place_table_format.h"
#include "list/place_index.h"

#include <QFile>
#include <bit>
#include <cstring>
#include <type_traits>

namespace orvaline {

namespace layout = place_index_layout;

struct PlaceIndexLayout {
    using Index = PlaceIndex;
    static_assert(std::endian::native == std::endian::little, "the blob is little-endian");
    static_assert(sizeof(layout::Header) == 40 + 16 * layout::SectionCount);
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
        const auto text = [](std::u16string_view t) {
            return std::pair<const void*, std::size_t>{t.data(), t.size() * sizeof(char16_t)};
        };
        return {bytes(i.places_),         text(i.strings_),           bytes(i.firstName_),
                bytes(i.names_),          bytes(i.nameWords_),        text(i.words_),
                bytes(i.entries_),        bytes(i.qualifiersOf_),     bytes(i.qualifierWordCounts_),
                bytes(i.qualifierTexts_), bytes(i.qualifierEntries_), bytes(i.spellings_)};
    }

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

    static bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
        return offset <= size && length <= size - offset;
    }

    // Whether any record of a section is out of its bounds, by `outside` (1 when it is): one
    // pass that ORs the answers rather than branching on each, so that the compiler vectorises
    // it and checking every offset costs about a dozen instructions for eight records.
    template <typename T, typename Outside>
    static bool anyOutside(std::span<const T> records, Outside outside) {
        std::uint32_t any = 0;
        for (const T& r : records) {
            any |= outside(r);
        }
        return any != 0;
    }
    // A reference of `length` units from `offset` into a section of `size` units: outside when it
    // runs past the end (32-bit terms, whose sum a 64-bit one holds).
    static std::uint32_t outside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
        return std::uint32_t(offset + length > size);
    }

    // A word's reference: its 24-bit offset and 8-bit length add up within 32 bits, which lets
    // the compiler check several at once.
    static std::uint32_t outside(Index::WordRef w, std::uint32_t size) {
        return std::uint32_t(std::uint32_t(w.offset) + std::uint32_t(w.length) > size);
    }

    // The first part whose offsets leave their bounds, or nothing when all are within.
    static const char* outOfBounds(const Index& i) {
        constexpr std::size_t most = UINT32_MAX; // every count and offset is 32 bits
        if (i.strings_.size() > most || i.words_.size() > most || i.nameWords_.size() > most ||
            i.names_.size() > most || i.places_.size() >= most ||
            i.qualifierTexts_.size() >= most) {
            return "parties";
        }
        const auto places = std::uint32_t(i.places_.size());
        const auto qualifiers = std::uint32_t(i.qualifierTexts_.size());
        const auto strings = std::uint32_t(i.strings_.size());
        const auto words = std::uint32_t(i.words_.size());
        if (anyOutside(i.places_, [&](const Index::PlaceRecord& r) {
                return outside(r.name.offset, r.name.length, strings) |
                       outside(r.timeZoneId.offset, r.timeZoneId.length, strings);
            })) {
            return "lieux";
        }
        if (i.firstName_.size() != std::size_t(places) + 1 || i.firstName_.front() != 0 ||
            i.firstName_.back() != i.names_.size() ||
            !std::is_sorted(i.firstName_.begin(), i.firstName_.end())) {
            return "premiers noms";
        }
        const auto nameWords = std::uint32_t(i.nameWords_.size());
        if (anyOutside(i.names_, [&](const Index::NameRef& n) {
                return outside(n.firstWord, n.wordCount, nameWords) |
                       std::uint32_t(n.otherLanguage > 1);
            })) {
            return "noms";
        }
        if (anyOutside(i.nameWords_, [&](const Index::WordRef& w) { return outside(w, words); })) {
            return "mots des noms";
        }
        const auto entryOutside = [&](std::uint32_t owners) {
            return [&, owners](const Index::Entry& e) {
                return outside(e.word, words) | std::uint32_t(e.owner >= owners);
            };
        };
        if (anyOutside(i.entries_, entryOutside(places))) {
            return "entrées";
        }
        if (i.qualifiersOf_.size() != places || i.qualifierWordCounts_.size() != qualifiers) {
            return "précisions";
        }
        // noQualifier, the greatest number, wraps to 0 with the one added.
        if (anyOutside(i.qualifiersOf_, [&](const Index::Qualifiers& ids) {
                std::uint32_t any = 0;
                for (const std::uint32_t id : ids) {
                    any |= std::uint32_t(id + 1 > qualifiers);
                }
                return any;
            })) {
            return "précisions des lieux";
        }
        if (anyOutside(i.qualifierTexts_, [&](const Index::TextRef& t) {
                return outside(t.offset, t.length, strings);
            })) {
            return "textes des précisions";
        }
        if (anyOutside(i.qualifierEntries_, entryOutside(qualifiers))) {
            return "entrées des précisions";
        }
        if (anyOutside(i.spellings_, [&](const Index::Spelling& s) {
                return outside(s.offset, s.length, words) | std::uint32_t(s.place >= places);
            })) {
            return "graphies";
        }
        return nullptr;
    }

    static QString refusal(const QString& why) {
        return QStringLiteral("La liste des lieux intégrée au programme est refusée : %1. "
                              "Le programme a été mal construit.")
            .arg(why);
    }

    static QString bind(Index& i, const char* data, qsizetype size) {
        layout::Header header{};
        if (size < qsizetype(sizeof header)) {
            return refusal(QStringLiteral("elle est tronquée (%1 octets)").arg(size));
        }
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
        if (reinterpret_cast<std::uintptr_t>(data) % layout::alignment != 0) {
            return refusal(QStringLiteral("elle n'est pas alignée en mémoire"));
        }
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
    QByteArray blob(sizeof header, '\0');
    const auto sections = PlaceIndexLayout::sectionsOf(*this);
    for (std::size_t n = 0; n < sections.size(); ++n) {
        const auto align = qsizetype(layout::alignment);
        blob.append(QByteArray((align - blob.size() % align) % align, '\0'));
        header.sections[n] = {std::uint64_t(blob.size()), sections[n].second};
        blob.append(static_cast<const char*>(sections[n].first), qsizetype(sections[n].second));
    }
    header.size = std::uint64_t(blob.size());
    header.headerSum = layout::headerSumOf(header);
    std::memcpy(blob.data(), &header, sizeof header);
    return blob;
}

PlaceIndex PlaceIndex::fromBlob(const char* data, qsizetype size, QString* error) {
    PlaceIndex index;
    const QString refusal = PlaceIndexLayout::bind(index, data, size);
    if (error) {
        *error = refusal;
    }
    if (!refusal.isEmpty()) {
        PlaceIndex refused;
        refused.refusal_ = refusal;
        return refused;
    }
    index.setHomeCountry(index.homeCountryName_);
    return index;
}

QString placeIndexRefusal(const QString& why) {
    return PlaceIndexLayout::refusal(why);
}

void PlaceIndex::setTextsLast() {
    textsLast_ = true;
}

QStringList knownTimeZoneIds() {
    QFile file(QStringLiteral(":/orvaline/zones.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace orvaline
