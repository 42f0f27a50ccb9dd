// What the search offers for a text that no place's name fits: the places whose names are the
// fewest typing slips from it ("Montpelier": Montpellier). These decisions hold whatever the
// index stores its names in: it hands each folded name to ClosestPlaces.
#pragma once

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace orvaline {

// A slip is a few keys: one in a short name, one more for every eight characters (the same
// measure as for a time-zone id).
qsizetype mostSlips(qsizetype length);

// Which of the letters a to z, and of any other character (one bit for all), a text holds. One
// edit changes at most two bits of it, so that two texts whose sets differ in more than twice
// `limit` bits are more than `limit` edits apart: checked before the distance itself.
std::uint32_t letterSet(std::u16string_view text);

// Levenshtein's distance between a and b when it is at most `limit`, else `limit` + 1: only the
// cells within `limit` of the diagonal are computed, and the computation stops once every cell
// of a row is over.
qsizetype editDistanceWithin(std::u16string_view a, std::u16string_view b, qsizetype limit);

// Collects, for one folded text, the places whose names are at the fewest slips from it: only
// those at the least distance met, the heaviest first (population, the user's country
// counting as in the search), at most `limit` places, and none less than a tenth as heavy as
// the first: for "Montpelier" the user meant Montpellier, not Montélier, a village one slip
// away too.
class ClosestPlaces {
public:
    ClosestPlaces(std::u16string_view typed, qsizetype limit);

    // The lengths of names worth offering: no name is closer than its difference in length.
    qsizetype shortest() const { return std::max<qsizetype>(1, qsizetype(typed_.size()) - best_); }
    qsizetype longest() const { return qsizetype(typed_.size()) + best_; }
    // Whether a name of that letter set may be close enough to be offered: a test far cheaper
    // than the distance, which rules out most names. Inline, as it runs for every name.
    bool mayBeClose(std::uint32_t letters) const {
        // The bits set in the difference, counted without a library call.
        std::uint32_t x = letters ^ letters_;
        x -= (x >> 1) & 0x55555555U;
        x = (x & 0x33333333U) + ((x >> 2) & 0x33333333U);
        const std::uint32_t differing = (((x + (x >> 4)) & 0x0f0f0f0fU) * 0x01010101U) >> 24;
        return qsizetype(differing) <= 2 * best_;
    }
    // A folded name of a place (its words joined by blanks) and its letter set.
    void offer(std::u16string_view name, std::uint32_t letters, std::uint32_t place);
    // The places kept, heaviest first by `weightOf`, each once.
    std::vector<std::uint32_t>
    places(const std::function<qint64(std::uint32_t place)>& weightOf) const;

private:
    std::u16string_view typed_;
    std::uint32_t letters_;
    qsizetype limit_;
    qsizetype best_; // the least distance met, or the most slips allowed
    std::vector<std::uint32_t> offers_;
};

} // namespace orvaline
