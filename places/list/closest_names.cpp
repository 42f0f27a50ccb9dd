// Ranks the names at the fewest typing slips from a text that no place fits.
#include "list/closest_names.h"

#include <algorithm>
#include <cstdlib>

namespace orvaline {

qsizetype mostSlips(qsizetype length) {
    // Division rounds down: 7 characters allow 1 slip, 8 to 15 allow 2, and even an empty text
    // gets 1.
    return 1 + length / 8;
}

std::uint32_t letterSet(std::u16string_view text) {
    std::uint32_t set = 0;
    for (const char16_t c : text) {
        set |= c >= u'a' && c <= u'z' ? std::uint32_t{1} << (c - u'a') : std::uint32_t{1} << 26;
    }
    return set;
}

qsizetype editDistanceWithin(std::u16string_view a, std::u16string_view b, qsizetype limit) {
    const auto m = qsizetype(a.size());
    const auto n = qsizetype(b.size());
    // Past this test the last cell, row[n] after row m, lies within the band, so the final return
    // reads a computed value.
    if (std::abs(m - n) > limit) {
        return limit + 1;
    }
    const qsizetype over = limit + 1;
    // row[j]: the distance between a's first i characters and b's first j; cells farther than
    // `limit` from the diagonal stay at `over`, which no path through them could beat.
    std::vector<qsizetype> row(std::size_t(n) + 1, over);
    for (qsizetype j = 0; j <= std::min(n, limit); ++j) {
        row[std::size_t(j)] = j;
    }
    for (qsizetype i = 1; i <= m; ++i) {
        const qsizetype from = std::max<qsizetype>(1, i - limit);
        const qsizetype to = std::min(n, i + limit);
        qsizetype diagonal = row[std::size_t(from - 1)];
        // The cell left of the band is column 0 while i is within the limit, where dropping a's
        // first i characters costs i. Its old value had to be saved in `diagonal` first.
        row[std::size_t(from - 1)] = from == 1 && i <= limit ? i : over;
        qsizetype best = row[std::size_t(from - 1)];
        for (qsizetype j = from; j <= to; ++j) {
            const qsizetype above = row[std::size_t(j)];
            const qsizetype cell =
                std::min({above + 1, row[std::size_t(j - 1)] + 1,
                          diagonal + (a[std::size_t(i - 1)] == b[std::size_t(j - 1)] ? 0 : 1)});
            row[std::size_t(j)] = std::min(cell, over);
            diagonal = above;
            best = std::min(best, row[std::size_t(j)]);
        }
        // The next row's band may reach one column further and reads this cell as its `above`.
        if (to < n) {
            row[std::size_t(to + 1)] = over;
        }
        // A row's least value never falls below that of the row before, so no later row could come
        // back within the limit.
        if (best > limit) {
            return over;
        }
    }
    return row[std::size_t(n)];
}

// typed_ is only a view: the caller's text must outlive this object.
ClosestPlaces::ClosestPlaces(std::u16string_view typed, qsizetype limit)
    : typed_(typed), letters_(letterSet(typed)), limit_(limit),
      best_(mostSlips(qsizetype(typed.size()))) {}

void ClosestPlaces::offer(std::u16string_view name, std::uint32_t letters, std::uint32_t place) {
    if (typed_.empty() || !mayBeClose(letters)) {
        return;
    }
    // best_ only shrinks, so each closer name narrows the band for those after it. With a
    // 10-letter text it starts at 2; a name at 1 clears the places held at 2, and later ones at 2
    // are turned away.
    const qsizetype distance = editDistanceWithin(typed_, name, best_);
    if (distance > best_) {
        return;
    }
    if (distance < best_) {
        best_ = distance;
        offers_.clear();
    }
    // A place with two names at the same distance enters twice; places() drops the repeat.
    offers_.push_back(place);
}

std::vector<std::uint32_t>
ClosestPlaces::places(const std::function<qint64(std::uint32_t place)>& weightOf) const {
    struct Offer {
        qint64 weight;
        std::uint32_t place;
    };
    std::vector<Offer> sorted;
    sorted.reserve(offers_.size());
    for (const std::uint32_t place : offers_) {
        sorted.push_back({weightOf(place), place});
    }
    // Equal weights fall back on the place number, so the result does not depend on the order of
    // the offers.
    std::sort(sorted.begin(), sorted.end(), [](const Offer& a, const Offer& b) {
        return a.weight != b.weight ? a.weight > b.weight : a.place < b.place;
    });
    constexpr qint64 lightest = 10; // times lighter than the first
    std::vector<std::uint32_t> kept;
    for (const Offer& offer : sorted) {
        // Weights descend, so the first one too light ends the loop: after a first of 250, 25
        // stays and 24 stops it.
        if (qsizetype(kept.size()) == limit_ || offer.weight * lightest < sorted.front().weight) {
            break;
        }
        if (std::find(kept.begin(), kept.end(), offer.place) == kept.end()) {
            kept.push_back(offer.place);
        }
    }
    return kept;
}

} // namespace orvaline
