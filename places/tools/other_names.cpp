// Chooses which of a place's names in other languages the list keeps for the search.
#include "tools/other_names.h"

#include "base/text_fold.h"

#include <QSet>

namespace orvaline {

namespace {

// Longer than any name a user would type in full, and than the table's strings hold.
constexpr qsizetype longestName = 60;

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

} // namespace

QStringList chooseOtherNames(const QStringList& candidates, const QStringList& ownNames,
                             qsizetype limit) {
    QSet<QString> seen;
    for (const QString& name : ownNames) {
        seen.insert(foldedText(name));
    }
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
        if (key.isEmpty() || seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        kept.append(name);
    }
    return kept;
}

} // namespace orvaline
