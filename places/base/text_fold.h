// Folds a name or a typed text into the words that the place search compares: lower case,
// accents and ligatures undone ("Œ" -> "oe"), everything but letters and digits a separator.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvaline {

struct FoldedWords {
    QStringList words;
    bool overLimit = false; // a word or the number of words went past the limits given
};

// Stops as soon as a word grows longer than maxWordLength or the words outnumber maxWords, so
// that a pasted text of any length costs no more than the longest name it could match.
FoldedWords foldWords(QStringView text, qsizetype maxWordLength = -1, qsizetype maxWords = -1);

// The folded words joined by single blanks: one key for names that fold alike.
QString foldedText(QStringView text);

// "saint" for "st", "sainte" for "ste", "mont" for "mt"; an empty view for any other word.
QStringView abbreviationExpansion(QStringView word);

} // namespace orvaline
