// Folds a name or a typed text for the place search, one word at a time: lower case, accents and
// ligatures undone, everything but letters and digits a separator.
#include "base/text_fold.h"

#include "base/engine_text.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <string>

namespace orvaline {

namespace {

// Letters that no Unicode decomposition takes apart but that French readers type without
// their stroke or as two letters.
QStringView ligature(char32_t c) {
    switch (c) {
    case U'ß':
        return u"ss";
    case U'æ':
    case U'Æ':
        return u"ae";
    case U'œ':
    case U'Œ':
        return u"oe";
    case U'ø':
    case U'Ø':
        return u"o";
    case U'đ':
    case U'Đ':
    case U'ð':
    case U'Ð':
        return u"d";
    case U'ł':
    case U'Ł':
        return u"l";
    case U'ı':
        return u"i";
    case U'þ':
    case U'Þ':
        return u"th";
    default:
        return {};
    }
}

// The accented letters of Latin-1 and Latin Extended-A and B, which hold nearly every accented
// letter of the place names, with their accents already taken off (0: not one letter and
// accents). Decomposing each of them anew in every name would make up most of the loading time.
constexpr char32_t latinEnd = 0x250;

const std::array<char16_t, latinEnd>& latinBaseLetters() {
    static const std::array<char16_t, latinEnd> bases = [] {
        std::array<char16_t, latinEnd> table{};
        for (char32_t c = 0x80; c < latinEnd; ++c) {
            const QString parts =
                QString(QChar(char16_t(c))).normalized(QString::NormalizationForm_KD);
            const char16_t base = parts.isEmpty() ? 0 : parts[0].toLower().unicode();
            const bool letterAndMarks =
                parts.size() > 1 && base >= u'a' && base <= u'z' &&
                std::all_of(parts.cbegin() + 1, parts.cend(),
                            [](QChar part) { return part.category() == QChar::Mark_NonSpacing; });
            table[c] = letterAndMarks ? base : 0;
        }
        return table;
    }();
    return bases;
}

class Folder {
public:
    Folder(qsizetype maxWordLength, qsizetype maxWords)
        : maxWordLength_(maxWordLength), maxWords_(maxWords) {}

    // False once a limit is passed.
    bool add(char32_t c) {
        if (c >= 0x80 && c < latinEnd) {
            if (const char16_t base = latinBases_[c]; base != 0) {
                return letter(QChar(base));
            }
        }
        if (c >= 0x80 && QChar::decompositionTag(c) != QChar::NoDecomposition) {
            // The full decomposition at once: one level of it may still hold letters that
            // decompose ("ǖ" gives "ü" and a macron).
            const QString parts =
                QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
            for (char32_t part : parts.toUcs4()) {
                if (!addDecomposed(part)) {
                    return false;
                }
            }
            return true;
        }
        return addDecomposed(c);
    }

    bool separator() {
        if (current_.empty()) {
            return true;
        }
        words_.append(toQString(current_));
        current_.clear();
        return maxWords_ < 0 || words_.size() <= maxWords_;
    }

    FoldedWords finish(bool overLimit) {
        if (!overLimit) {
            overLimit = !separator();
        }
        return {overLimit ? QStringList() : words_, overLimit};
    }

private:
    bool addDecomposed(char32_t c) {
        if (c < 0x80) {
            if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
                return letter(QChar(char16_t(c)));
            }
            if (c >= u'A' && c <= u'Z') {
                return letter(QChar(char16_t(c - u'A' + u'a')));
            }
            return separator();
        }
        const auto category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing) {
            return true;
        }
        if (!QChar::isLetterOrNumber(c)) {
            return separator();
        }
        if (const QStringView two = ligature(c); !two.isEmpty()) {
            for (QChar part : two) {
                if (!letter(part)) {
                    return false;
                }
            }
            return true;
        }
        const char32_t folded = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(folded)) {
            return letter(QChar(QChar::highSurrogate(folded))) &&
                   letter(QChar(QChar::lowSurrogate(folded)));
        }
        return letter(QChar(char16_t(folded)));
    }

    bool letter(QChar c) {
        current_.push_back(c.unicode());
        return maxWordLength_ < 0 || static_cast<qsizetype>(current_.size()) <= maxWordLength_;
    }

    const std::array<char16_t, latinEnd>& latinBases_ = latinBaseLetters();
    qsizetype maxWordLength_;
    qsizetype maxWords_;
    QStringList words_;
    // The word being folded: one buffer that keeps its room from word to word, where a QString
    // handed to the list would be given up and grown again letter by letter for each word.
    std::u16string current_;
};

} // namespace

QString foldedText(QStringView text) {
    return foldWords(text).words.join(u' ');
}

QStringView abbreviationExpansion(QStringView word) {
    if (word == u"st") {
        return u"saint";
    }
    if (word == u"ste") {
        return u"sainte";
    }
    if (word == u"mt") {
        return u"mont";
    }
    return {};
}

FoldedWords foldWords(QStringView text, qsizetype maxWordLength, qsizetype maxWords) {
    Folder folder(maxWordLength, maxWords);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (!folder.add(c)) {
            return folder.finish(true);
        }
    }
    return folder.finish(false);
}

} // namespace orvaline
