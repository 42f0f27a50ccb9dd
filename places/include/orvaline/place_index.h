// The built-in list of places (GeoNames' towns of 15 000 inhabitants or more, and the villages of
// 500 or more of the French-speaking countries) and the search that the "Ville" field runs at
// each keystroke.
#pragma once

#include "orvaline/place.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvaline {

// The search reads a text to its end, some 20 ms for a pasted page of a million characters: ten
// times a keystroke's share. No entry of the list is this long (the longest, about 80), so a
// longer text names no place and is not searched.
inline constexpr qsizetype longestPlaceText = 200;

class PlaceIndex {
public:
    static PlaceIndex loadBuiltIn(); // reads the table compiled into the program; call only
                                     // when the city window first opens (never at start-up).
                                     // Empty if the table does not read: a broken build.
    // Up to `limit` places for a typed text, most populous first; empty for an empty text.
    // Every word of the text must begin a word of one of the place's names, in order; case,
    // accents and punctuation do not count, and "st", "ste", "mt" also stand for saint,
    // sainte, mont.
    QList<const Place*> search(QStringView text, qsizetype limit = 10) const;
    // The place a typed text means when the user picked none: the first found, else the entry
    // whose whole label is the text; none for a text too long to name any place.
    const Place* placeMeantBy(QStringView text) const;
    qsizetype size() const;

private:
    struct WordRef {
        std::uint32_t offset; // into words_
        std::uint32_t length;
    };
    struct NameRef { // the words of one of a place's names, in order
        std::uint32_t firstWord;
        std::uint32_t wordCount;
    };
    struct Entry { // one word of one place, for the sorted prefix lookup
        WordRef word;
        std::uint32_t place;
    };

    void addName(std::uint32_t place, const QString& name);
    // A name of the place in another language (München, Wien).
    void addOtherName(std::uint32_t place, const QString& name);
    void finishIndex();
    bool matches(std::uint32_t place, const std::vector<std::vector<QString>>& tokens) const;
    // For sorting and lookup: the standard comparison is inlined, Qt's is a library call.
    std::u16string_view wordKey(WordRef word) const {
        return {reinterpret_cast<const char16_t*>(words_.constData()) + word.offset, word.length};
    }
    QStringView wordText(WordRef word) const {
        return QStringView(words_).mid(word.offset, word.length);
    }

    std::vector<Place> places_;
    std::vector<std::uint32_t> firstName_; // per place, its first NameRef; one past the end last
    std::vector<NameRef> names_;
    std::vector<WordRef> nameWords_;
    QString words_;              // every folded word, back to back
    std::vector<Entry> entries_; // sorted by word
    qsizetype longestWord_ = 0;
    qsizetype mostWords_ = 0;
};

QString placeDataCredit();      // the short credit line the window shows (CC BY 4.0)
QStringList knownTimeZoneIds(); // sorted ids for the time-zone completer

} // namespace orvaline
