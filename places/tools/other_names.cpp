// Chooses which of a place's names in other languages the list keeps for the search.
#include "tools/other_names.h"

#include "base/text_fold.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace orvaline {

namespace {

// Longer than any name a user would type in full, and than the table's strings hold.
constexpr qsizetype longestName = 60;
// Names this close to one of the place's own, once folded, are spellings of it ("Puebo" for
// Pouébo, "Salazi" for Salazie): the user who types the place's name finds it, and they would
// swell the index that the city window builds when it first opens. A name of another language
// differs by more ("München" from "Munich" by 3, "Brussel" from "Bruxelles" by 3). Between two
// other names only the same folded text counts: "Muenchen" and "München" are both typed.
constexpr qsizetype closestVariant = 2;

bool typable(const QString& name) {
    if (name.isEmpty() || name.size() > longestName || !name.front().isUpper()) {
        return false;
    }
    bool lowerCase = false;
    for (const QChar c : name) {
        if (c.isDigit()) {
            return false;
        }
        if (c.isLower()) {
            lowerCase = true;
        }
        const QChar::Script script = c.script();
        if (c.isLetter() && script != QChar::Script_Latin && script != QChar::Script_Common &&
            script != QChar::Script_Inherited) {
            return false;
        }
    }
    return lowerCase;
}

// Levenshtein's distance, stopping at `limit` + 1: only whether two names are that close counts.
qsizetype editDistance(QStringView a, QStringView b, qsizetype limit) {
    if (std::abs(a.size() - b.size()) > limit) {
        return limit + 1;
    }
    std::vector<qsizetype> row(std::size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j) {
        row[std::size_t(j)] = j;
    }
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        qsizetype best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1,
                                            diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[std::size_t(j)]);
        }
        if (best > limit) {
            return limit + 1;
        }
    }
    return row.back();
}

} // namespace

QStringList chooseOtherNames(const QStringList& candidates, const QStringList& ownNames,
                             qsizetype limit) {
    std::vector<QString> own;
    for (const QString& name : ownNames) {
        own.push_back(foldedText(name));
    }
    QSet<QString> seen(own.cbegin(), own.cend());
    QStringList kept;
    for (const QString& candidate : candidates) {
        if (kept.size() >= limit) {
            break;
        }
        const QString name = candidate.trimmed();
        if (!typable(name)) {
            continue;
        }
        const QString key = foldedText(name);
        if (key.isEmpty() || seen.contains(key) ||
            std::any_of(own.cbegin(), own.cend(), [&key](const QString& o) {
                return editDistance(key, o, closestVariant) <= closestVariant;
            })) {
            continue;
        }
        seen.insert(key);
        kept.append(name);
    }
    return kept;
}

} // namespace orvaline
