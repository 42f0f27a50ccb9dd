// The seven planets of the planetary hours, their French names, and the order they rule in.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orvaline {

// Declared in the Chaldean order, slowest to fastest as the ancients saw them: the hours follow
// it, and after Lune comes Saturne again.
enum class Planet { Saturne, Jupiter, Mars, Soleil, Venus, Mercure, Lune };

inline constexpr std::array<Planet, 7> chaldeanOrder{
    Planet::Saturne, Planet::Jupiter, Planet::Mars, Planet::Soleil,
    Planet::Venus,   Planet::Mercure, Planet::Lune};

// The French name as the main window shows it; "Vénus" with a precomposed é.
constexpr std::u16string_view planetName(Planet planet) {
    constexpr std::array<std::u16string_view, chaldeanOrder.size()> names{
        u"Saturne", u"Jupiter", u"Mars", u"Soleil", u"V\u00e9nus", u"Mercure", u"Lune"};
    return names[static_cast<std::size_t>(planet)];
}

// The article French gives the name: "le Soleil", "la Lune"; the other five take none.
constexpr std::u16string_view planetArticle(Planet planet) {
    switch (planet) {
    case Planet::Soleil:
        return u"le";
    case Planet::Lune:
        return u"la";
    default:
        return {};
    }
}

// The planet that rules `steps` hours after `planet`, walking the Chaldean order round.
constexpr Planet planetAfter(Planet planet, int steps) {
    constexpr int count = static_cast<int>(chaldeanOrder.size());
    const int at = ((static_cast<int>(planet) + steps) % count + count) % count;
    return chaldeanOrder[static_cast<std::size_t>(at)];
}

} // namespace orvaline
