// What the search offers for a text that no place's name fits: the places whose names are the
// fewest typing slips from it ("Montpelier": Montpellier). These decisions hold whatever the
// index stores its names in: it hands each folded name to ClosestPlaces.
#pragma once

#include <QList>
#include <QtGlobal>
#include <cstdint>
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
    qsizetype shortest() const;
    qsizetype longest() const;
    // A folded name of a place (its words joined by blanks), its letter set and its weight.
    void offer(std::u16string_view name, std::uint32_t letters, qint64 weight, std::uint32_t place);
    // The places kept, heaviest first, each once.
    std::vector<std::uint32_t> places() const;

private:
    struct Offer {
        qint64 weight;
        std::uint32_t place;
    };
    std::u16string_view typed_;
    std::uint32_t letters_;
    qsizetype limit_;
    qsizetype best_; // the least distance met, or the most slips allowed
    std::vector<Offer> offers_;
};

} // namespace orvaline
