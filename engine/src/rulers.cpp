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

} // namespace

RulerTexts rulerTexts(Weekday weekday) {
    return table[static_cast<std::size_t>(weekday)];
}

} // namespace orvaline
