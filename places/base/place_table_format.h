// The layout of the place table, the rows that the converter writes at build time and builds the
// place index from (the suites read it too, to build the index as it once was built at run time):
// little-endian, strings as one length byte and UTF-8. Places come most populous first.
//
//   magic (8 bytes)
//   u32 n, n region names;  u32 n, n country names;  u32 n, n time-zone ids
//   u32 n, n departments: code ("38", "2A", "974"), then name ("Isère")
//   u32 n, n places: name, GeoNames' name (empty: same as name), ASCII name (empty: same as
//   GeoNames' name), i32 latitude and i32 longitude in 1/coordinateScale degrees, u16 region
//   (none: no region), u16 country, u16 time zone, u16 department (none: not in France), the
//   postal codes (separated by blanks; empty outside France), u32 population, u8 n, n names in
//   other languages
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvaline::place_table {

inline constexpr char magic[8] = {'O', 'R', 'V', 'P', 'L', 'C', '0', '3'};
inline constexpr std::uint16_t none = 0xffff;
inline constexpr double coordinateScale = 1e5;

} // namespace orvaline::place_table

// The place index that the converter builds from that table and the program uses where it lies,
// compiled in uncompressed: one read-only blob, little-endian, of a header and sections, each
// section an array of fixed-size records (or of UTF-16 code units) starting on an 8-byte
// boundary. The program refuses a blob whose magic, layout version, size, header sum or any
// offset into another section does not fit, rather than read it wrongly. Any change to a record
// of a section, to the sections or to what they mean takes a new layoutVersion.
namespace orvaline::place_index_layout {

inline constexpr char magic[8] = {'O', 'R', 'V', 'I', 'N', 'D', 'E', 'X'};
inline constexpr std::uint32_t layoutVersion = 1;
inline constexpr std::size_t alignment = 8;

enum Section : std::uint32_t {
    Places,              // place records, most populous first: name and zone in Strings
    Strings,             // every text of a place, each once (UTF-16)
    FirstName,           // per place, its first name in Names; one past the last name at the end
    Names,               // per name, its first word in NameWords and its count of words
    NameWords,           // per word of a name, its folded text in Words
    Words,               // every folded word and name folded whole, each once (UTF-16)
    Entries,             // (word, place, position in name, words in name), sorted by word
    QualifiersOf,        // per place, its region, country, department, number, postal codes
    QualifierWordCounts, // per qualifier, its count of folded words
    QualifierTexts,      // per qualifier, its text in Strings
    QualifierEntries,    // (word, qualifier), sorted by word
    Spellings,           // per name folded whole, its text and letters, sorted by length
    SectionCount
};

struct Extent {
    std::uint64_t offset; // bytes from the blob's start
    std::uint64_t size;   // bytes
};

struct Header {
    char magic[8];
    std::uint32_t layoutVersion;
    std::uint32_t sectionCount;
    std::uint64_t size; // the whole blob's, in bytes
    std::uint32_t longestWord;
    std::uint32_t mostWords;
    std::uint32_t populationOrdered;
    std::uint32_t headerSum; // headerSumOf() of this header with this field zero
    Extent sections[SectionCount];
};

// FNV-1a over the header's bytes with its sum taken as zero: a header changed in place (a
// section's bounds, the version) is caught before any bound it gives is used.
inline std::uint32_t headerSumOf(Header header) {
    header.headerSum = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&header);
    std::uint32_t sum = 2166136261U;
    for (std::size_t i = 0; i < sizeof header; ++i) {
        sum = (sum ^ bytes[i]) * 16777619U;
    }
    return sum;
}

} // namespace orvaline::place_index_layout
