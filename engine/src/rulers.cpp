// The planets of a weekday's hours and the seven ruler texts, all walked from the Chaldean order.
// The texts are joined once, at compile time, so that a table takes them without building any.
#include "orvaline/rulers.h"

#include <cstddef>

namespace orvaline {

namespace {

constexpr std::size_t planetCount = chaldeanOrder.size();

// Room for the longest text: twelve names of at most seven letters, eleven spaces between.
constexpr std::size_t textCapacity = hoursPerSide * 7 + hoursPerSide - 1;

struct JoinedText {
    std::array<char16_t, textCapacity> chars{};
    std::size_t size = 0;
};

constexpr HourRulers walkFrom(Planet first) {
    HourRulers rulers{};
    for (int hour = 0; hour < hoursPerSide; ++hour) {
        rulers[static_cast<std::size_t>(hour)] = planetAfter(first, hour);
    }
    return rulers;
}

constexpr JoinedText joinNames(Planet first) {
    JoinedText text;
    for (const Planet planet : walkFrom(first)) {
        if (text.size > 0) {
            text.chars[text.size++] = u' ';
        }
        for (const char16_t c : planetName(planet)) {
            text.chars[text.size++] = c;
        }
    }
    return text;
}

// Indexed by the first planet, in the Chaldean order.
constexpr std::array<JoinedText, planetCount> joinedTexts = [] {
    std::array<JoinedText, planetCount> texts{};
    for (const Planet planet : chaldeanOrder) {
        texts[static_cast<std::size_t>(planet)] = joinNames(planet);
    }
    return texts;
}();

// Indexed by Weekday, Lundi first: Lune, Mars, Mercure, Jupiter, Vénus, Saturne, Soleil.
constexpr std::array<Planet, 7> weekdayRulers{Planet::Lune,    Planet::Mars,  Planet::Mercure,
                                              Planet::Jupiter, Planet::Venus, Planet::Saturne,
                                              Planet::Soleil};

} // namespace

Planet dayRuler(Weekday weekday) {
    return weekdayRulers[static_cast<std::size_t>(weekday)];
}

FirstRulers firstRulers(Weekday weekday) {
    const Planet first = dayRuler(weekday);
    // The night goes on with the day's walk: hour 13 is twelve places after hour 1.
    return {first, planetAfter(first, hoursPerSide)};
}

Planet hourRuler(Weekday weekday, int hour) {
    return planetAfter(dayRuler(weekday), hour);
}

HourRulers rulerSequence(Planet first) {
    return walkFrom(first);
}

std::u16string_view rulerText(Planet first) {
    const JoinedText& text = joinedTexts[static_cast<std::size_t>(first)];
    return {text.chars.data(), text.size};
}

RulerTexts rulerTexts(Weekday weekday) {
    const FirstRulers first = firstRulers(weekday);
    return {rulerText(first.day), rulerText(first.night)};
}

} // namespace orvaline
