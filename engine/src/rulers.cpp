// The seven ruler texts and which of them a weekday shows by day and by night. Each text walks
// the planetary sequence for twelve hours; the night continues the day's walk without a break.
#include "orvaline/rulers.h"

#include <array>
#include <cstddef>

namespace orvaline {

namespace {

constexpr std::u16string_view saturne =
    u"Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus";
constexpr std::u16string_view jupiter =
    u"Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure";
constexpr std::u16string_view mars =
    u"Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune";
constexpr std::u16string_view soleil =
    u"Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne";
constexpr std::u16string_view venus =
    u"V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter";
constexpr std::u16string_view mercure =
    u"Mercure Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars";
constexpr std::u16string_view lune =
    u"Lune Saturne Jupiter Mars Soleil V\u00e9nus Mercure Lune Saturne Jupiter Mars Soleil";

// Indexed by Weekday, Lundi first. The day starts with the planet the day is named after; twelve
// hours later the walk has moved five places on, which is where the night starts.
constexpr std::array<RulerTexts, 7> table{{
    {lune, venus},
    {mars, saturne},
    {mercure, soleil},
    {jupiter, lune},
    {venus, mars},
    {saturne, mercure},
    {soleil, jupiter},
}};

// The name at a place in a ruler text, counted from 0.
constexpr std::u16string_view nameAt(std::u16string_view text, int place) {
    for (; place > 0; --place) {
        text.remove_prefix(text.find(u' ') + 1);
    }
    return text.substr(0, text.find(u' '));
}

} // namespace

RulerTexts rulerTexts(Weekday weekday) {
    return table[static_cast<std::size_t>(weekday)];
}

std::array<std::u16string_view, planetCount> planetSequence() {
    std::array<std::u16string_view, planetCount> names;
    for (int k = 0; k < planetCount; ++k) {
        names[static_cast<std::size_t>(k)] = nameAt(saturne, k);
    }
    return names;
}

std::u16string_view hourRuler(Weekday weekday, int hour) {
    constexpr int hoursPerSide = 12;
    const RulerTexts texts = rulerTexts(weekday);
    return nameAt(hour < hoursPerSide ? texts.day : texts.night, hour % hoursPerSide);
}

} // namespace orvaline
