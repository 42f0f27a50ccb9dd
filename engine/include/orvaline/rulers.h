// Which planet rules each of the 24 planetary hours of a weekday.
#pragma once

#include "orvaline/weekday.h"

#include <array>
#include <string_view>

namespace orvaline {

struct RulerTexts {
    std::u16string_view day;   // hours 1 to 12, one name per hour, single spaces between
    std::u16string_view night; // hours 13 to 24
};

RulerTexts rulerTexts(Weekday weekday);

inline constexpr int planetCount = 7;

// The seven planet names in the planetary sequence, Saturne first, spelt as the ruler texts
// spell them: the order in which a list of the planets shows them.
std::array<std::u16string_view, planetCount> planetSequence();

// The name of the planet that rules an hour of the weekday: hour 0..11 the day's, 12..23 the
// night's. A view into the ruler texts, so that a search and the table never name it apart.
std::u16string_view hourRuler(Weekday weekday, int hour);

} // namespace orvaline
